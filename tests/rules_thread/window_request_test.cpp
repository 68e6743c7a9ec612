// The requests a window holds while it answers (announcement, production question, progress
// close, fill and supply windows): the answer reaches a waiting game thread, and whether the
// window answers before a stop, after it or never, every request is freed exactly once.
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <windows.h>

#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/services/QMRCThreadRequests.h"
#include "game/rules/turn/QMRCPhaseWindows.h"

namespace {

using Meanwhile = std::function<void()>;

struct RequestKind {
    const char* name;
    UINT message;
    // The game thread's request; true when the window's answer reached it (always true for
    // a request whose answer carries nothing: `carriesAnswer` false).
    std::function<bool(QMRCGameWindows&, const std::atomic<bool>&)> ask;
    bool carriesAnswer;
    // The window's answer: claims the request, runs `meanwhile` holding it, then answers.
    std::function<void(QMRCGameWindows&, const Meanwhile&)> answer;
};

template <class Record>
void Hold(QMRCRequestSlot<Record>& slot, const Meanwhile& meanwhile, const std::function<void(Record&)>& fill) {
    if (auto request = slot.Take()) {
        meanwhile();
        fill(*request);
    }
}

const RequestKind kKinds[] = {
    {"phase announcement", MainPhaseAnnouncement,
     [](QMRCGameWindows& w, const std::atomic<bool>& stop) {
         PostPhaseAnnouncement(w, stop);
         return true;
     },
     false,
     [](QMRCGameWindows& w, const Meanwhile& m) { Hold<QMRCNoRecord>(w.phaseAnnouncement, m, [](QMRCNoRecord&) {}); }},
    {"production question", MainProductionQuestion,
     [](QMRCGameWindows& w, const std::atomic<bool>& stop) {
         return PostProductionQuestion(w, stop) == QMRCProductionAnswer::ByUser;
     },
     true,
     [](QMRCGameWindows& w, const Meanwhile& m) { Hold<int>(w.productionQuestion, m, [](int& a) { a = IDYES; }); }},
    {"progress close", MainThinkClose,
     [](QMRCGameWindows& w, const std::atomic<bool>& stop) {
         PostThinkClose(w, true, stop);
         return true;
     },
     false,
     [](QMRCGameWindows& w, const Meanwhile& m) { Hold<QMRCNoRecord>(w.thinkClose, m, [](QMRCNoRecord&) {}); }},
    {"fill window", MainFillWindow,
     [](QMRCGameWindows& w, const std::atomic<bool>& stop) {
         QMRCFillRequest request;
         return AskFillWindow(w, request, stop) && request.doRepair == 1;
     },
     true,
     [](QMRCGameWindows& w, const Meanwhile& m) {
         Hold<QMRCFillRequest>(w.fillRequest, m, [](QMRCFillRequest& r) { r.doRepair = 1; });
     }},
    {"supply window", MainSupplyWindow,
     [](QMRCGameWindows& w, const std::atomic<bool>& stop) {
         SupplyRequest request;
         return AskSupplyWindow(w, request, stop) && request.fuel.chosen;
     },
     true,
     [](QMRCGameWindows& w, const Meanwhile& m) {
         Hold<SupplyRequest>(w.supplyRequest, m, [](SupplyRequest& r) { r.fuel.chosen = true; });
     }},
};

// When the window gets to the request, measured against the stop of the game thread.
enum class Timing { AnsweredBeforeStop, StoppedWhileHeld, ArrivesAfterStop, NeverAnswered };

struct Case {
    RequestKind kind;
    Timing timing;
};

std::function<void()> onRequest;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER && onRequest) {
        onRequest();
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "WindowRequestTest";
    RegisterClassA(&wc);  // fails harmlessly when already registered
    return CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

bool PumpUntil(const std::function<bool()>& done, DWORD ms = 10000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) return false;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(1);
    }
    return true;
}

// Waits, without taking it, until the request is in the window's queue.
bool WaitQueued(HWND window, UINT message) {
    const DWORD start = GetTickCount();
    MSG queued;
    while (!PeekMessageA(&queued, window, message, message, PM_NOREMOVE)) {
        if (GetTickCount() - start > 10000) return false;
        Sleep(1);
    }
    return true;
}

class WindowRequest : public testing::TestWithParam<Case> {};

TEST_P(WindowRequest, IsAnsweredOrStoppedAndFreedOnce) {
    const RequestKind& kind = GetParam().kind;
    const Timing timing = GetParam().timing;
    const int liveBefore = QMRCRequestBox::Live();
    HWND window = MakeWindow();
    ASSERT_NE(nullptr, window);
    QMRCGameWindows windows;
    windows.mainWindow = window;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    bool reached = false;
    std::thread gameThread([&] {
        reached = kind.ask(windows, stop);
        done = true;
    });
    auto stopGame = [&] {
        stop = true;
        gameThread.join();
    };
    EXPECT_TRUE(WaitQueued(window, kind.message)) << kind.name;
    int handled = 0;
    bool heldThroughStop = false;
    switch (timing) {
    case Timing::AnsweredBeforeStop:
        onRequest = [&] { ++handled, kind.answer(windows, [] {}); };
        EXPECT_TRUE(PumpUntil([&] { return done.load(); })) << kind.name;
        EXPECT_TRUE(done) << kind.name << ": the answer ended the wait";
        EXPECT_TRUE(reached) << kind.name << ": the answer reached the game thread";
        break;
    case Timing::StoppedWhileHeld:
        // The window holds the request (a dialog is open) when the game stops; it answers
        // after the game thread has gone.
        onRequest = [&] {
            ++handled;
            kind.answer(windows, [&] {
                stopGame();
                heldThroughStop = true;
            });
        };
        EXPECT_TRUE(PumpUntil([&] { return handled > 0; })) << kind.name;
        EXPECT_TRUE(heldThroughStop) << kind.name;
        EXPECT_FALSE(reached && kind.carriesAnswer) << kind.name;
        break;
    case Timing::ArrivesAfterStop:
        stopGame();
        onRequest = [&] { ++handled, kind.answer(windows, [&] { heldThroughStop = true; }); };
        EXPECT_TRUE(PumpUntil([&] { return handled > 0; })) << kind.name;
        EXPECT_FALSE(heldThroughStop) << kind.name << ": a late message finds no request";
        EXPECT_FALSE(reached && kind.carriesAnswer) << kind.name;
        break;
    case Timing::NeverAnswered:
        // The window goes away with the request still in its queue.
        stopGame();
        DestroyWindow(window);
        window = nullptr;
        EXPECT_FALSE(reached && kind.carriesAnswer) << kind.name;
        break;
    }
    if (gameThread.joinable()) stopGame();
    onRequest = nullptr;
    if (window) DestroyWindow(window);
    EXPECT_EQ(liveBefore, QMRCRequestBox::Live()) << kind.name << ": every request freed once";
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const RequestKind& kind : kKinds)
        for (Timing timing : {Timing::AnsweredBeforeStop, Timing::StoppedWhileHeld, Timing::ArrivesAfterStop,
                              Timing::NeverAnswered})
            cases.push_back({kind, timing});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowRequest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

}  // namespace
