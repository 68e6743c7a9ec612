// Window objects: who owns them, how a window leads to its object, class registration and
// which messages reach the handlers.
#include <gtest/gtest.h>

#include <memory>

#include "dialog_ids.h"
#include "framework/swApplication.h"
#include "framework/swDialog.h"
#include "framework/swControl.h"
#include "framework/swFrameWindow.h"
#include "framework/swSubclassWindow.h"
#include "test_windows.h"

namespace {
class CountedWindow : public RecordingWindow {
public:
    using RecordingWindow::RecordingWindow;
    ~CountedWindow() override { ++destroyedObjects; }
};

// A holder with the window class as a member, as the programs' panels hold their parts.
struct Holder {
    int before = 0;
    CountedWindow member;
};

TEST(WindowOwnership, ObjectMadeWithNewIsDeletedWithItsWindow) {
    destroyedObjects = 0;
    auto* window = new CountedWindow();
    EXPECT_TRUE(window->IsSelfOwned());
    ASSERT_TRUE(window->Create());
    HWND handle = window->hwnd;
    EXPECT_EQ(swCWindow::FromHandle(handle), window);
    EXPECT_TRUE(DestroyWindow(handle));
    EXPECT_EQ(destroyedObjects, 1);
    EXPECT_FALSE(IsWindow(handle));
}

TEST(WindowOwnership, MemberAndLocalAreOnlyDetached) {
    destroyedObjects = 0;
    auto holder = std::make_unique<Holder>();  // plain new: the member is not self-owned
    CountedWindow local;
    for (CountedWindow* window : {&holder->member, &local}) {
        EXPECT_FALSE(window->IsSelfOwned());
        ASSERT_TRUE(window->Create());
        HWND handle = window->hwnd;
        DestroyWindow(handle);
        EXPECT_EQ(destroyedObjects, 0);
        EXPECT_EQ(window->hwnd, nullptr);
        EXPECT_TRUE(window->Saw(WM_DESTROY)) << "the object still sees its window's end";
    }
}

// A self-owned window object with a window object as a part.
struct Panel : RecordingWindow {
    CountedWindow part{"HexfrontTestPanelPart"};
};

TEST(WindowOwnership, PartsOfASelfOwnedObjectAreNotSelfOwned) {
    destroyedObjects = 0;
    auto* panel = new Panel();
    EXPECT_TRUE(panel->IsSelfOwned());
    EXPECT_FALSE(panel->part.IsSelfOwned());
    ASSERT_TRUE(panel->Create());
    ASSERT_TRUE(panel->part.Create());
    DestroyWindow(panel->part.hwnd);
    EXPECT_EQ(destroyedObjects, 0) << "the part belongs to the panel";
    DestroyWindow(panel->hwnd);
    EXPECT_EQ(destroyedObjects, 1) << "deleting the panel destroys its part once";
}

TEST(WindowOwnership, DestroyingTheObjectLeavesTheWindowWithItsOwnProcedure) {
    HWND handle;
    WNDPROC classProc;
    {
        RecordingWindow window("Static", WS_POPUP);
        ASSERT_TRUE(window.Create());
        handle = window.hwnd;
        classProc = window.previousProc;
        EXPECT_EQ(GetWindowLongPtrA(handle, GWLP_WNDPROC),
                  reinterpret_cast<LONG_PTR>(&swCWindow::WindowProc));
    }
    ASSERT_TRUE(IsWindow(handle));
    EXPECT_EQ(GetWindowLongPtrA(handle, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(classProc));
    EXPECT_EQ(GetPropA(handle, "w+"), nullptr);
    EXPECT_EQ(swCWindow::FromHandle(handle), nullptr);
    SetWindowTextA(handle, "still works");
    char text[32] = {};
    GetWindowTextA(handle, text, sizeof text);
    EXPECT_STREQ(text, "still works");
    DestroyWindow(handle);
}

TEST(WindowLookup, FindsObjectsThroughTheirPropertyOnly) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(GetPropA(window.hwnd, "w+"), &window);
    EXPECT_EQ(swCWindow::FromHandle(window.hwnd), &window);

    HWND foreign = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(swCWindow::FromHandle(foreign), nullptr);
    EXPECT_EQ(swCWindow::FromHandle(nullptr), nullptr);

    // An object bound to an existing window is found, but gets none of its messages.
    swCSubclassWindow bound(foreign);
    EXPECT_EQ(swCWindow::FromHandle(foreign), &bound);
    EXPECT_NE(GetWindowLongPtrA(foreign, GWLP_WNDPROC),
              reinterpret_cast<LONG_PTR>(&swCWindow::WindowProc));
    EXPECT_NE(bound.previousProc, nullptr);
    DestroyWindow(foreign);
    DestroyWindow(window.hwnd);
}

struct Lookup {
    HWND window;
    swCWindow* found;
};

DWORD WINAPI LookUpOnThread(void* p) {
    auto* lookup = static_cast<Lookup*>(p);
    lookup->found = swCWindow::FromHandle(lookup->window);
    return 0;
}

TEST(WindowLookup, WaitsForTheNamedLookupMutex) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    HANDLE mutex = OpenMutexA(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, swWindowLookupMutexName);
    ASSERT_NE(mutex, nullptr);
    ASSERT_EQ(WaitForSingleObject(mutex, 1000), WAIT_OBJECT_0);

    Lookup lookup{window.hwnd, nullptr};
    HANDLE thread = CreateThread(nullptr, 0, &LookUpOnThread, &lookup, 0, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 300), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the lookup must wait while another holds the mutex";
    ReleaseMutex(mutex);
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(lookup.found, &window);
    CloseHandle(thread);
    CloseHandle(mutex);
    DestroyWindow(window.hwnd);
}

TEST(WindowClass, FirstRegistrationOfANameWins) {
    HBRUSH firstBrush = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    HBRUSH secondBrush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    RecordingWindow first("HexfrontTestFirstWins");
    first.windowClass.hbrBackground = firstBrush;
    RecordingWindow second("HexfrontTestFirstWins");
    second.windowClass.hbrBackground = secondBrush;
    second.windowClass.hIcon = LoadIconA(nullptr, IDI_WARNING);
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(second.Create());
    EXPECT_EQ(GetClassLongPtrA(second.hwnd, GCLP_HBRBACKGROUND), reinterpret_cast<LONG_PTR>(firstBrush));
    EXPECT_EQ(GetClassLongPtrA(second.hwnd, GCLP_HICON), 0);
    DestroyWindow(first.hwnd);
    DestroyWindow(second.hwnd);
}

TEST(WindowClass, SystemClassesAreUsedNotReplaced) {
    RecordingWindow button("Button", WS_POPUP | BS_PUSHBUTTON);
    ASSERT_TRUE(button.Create());
    // The real button procedure answers BM_GETCHECK style queries; DefWindowProc would not.
    SendMessageA(button.hwnd, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(SendMessageA(button.hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED);
    DestroyWindow(button.hwnd);
}

int creationMessagesAtClass = 0;
LRESULT CALLBACK CountingClassProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE || msg == WM_CREATE) ++creationMessagesAtClass;
    return DefWindowProcA(w, msg, wp, lp);
}

TEST(WindowMessages, CreationMessagesReachOnlyTheClassProcedure) {
    creationMessagesAtClass = 0;
    RecordingWindow window("HexfrontTestCreationMessages", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    window.windowClass.lpfnWndProc = &CountingClassProc;
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(creationMessagesAtClass, 2);
    EXPECT_FALSE(window.Saw(WM_NCCREATE));
    EXPECT_FALSE(window.Saw(WM_CREATE));

    SendMessageA(window.hwnd, WM_SIZE, 0, MAKELPARAM(10, 20));
    ASSERT_TRUE(window.Saw(WM_SIZE)) << "after Create every message reaches the object";
    EXPECT_EQ(window.Only(WM_SIZE).back().lParam, MAKELPARAM(10, 20));
    DestroyWindow(window.hwnd);
}

class HandledWindow : public RecordingWindow {
public:
    int OnMessage(swCMessage& m) override {
        RecordingWindow::OnMessage(m);
        if (m.msg != WM_APP) return 0;
        m.result = 77;
        return answer;
    }
    int OnNotify(swCMessage& m, int id, NMHDR* header) override {
        notifiedId = id;
        notifiedCode = header->code;
        m.result = 5;
        return 1;
    }
    int answer = 0;
    int notifiedId = 0;
    UINT notifiedCode = 0;
};

TEST(WindowMessages, HandlerResultsAndRouting) {
    HandledWindow window;
    ASSERT_TRUE(window.Create());
    // Any nonzero value is handled for a window; zero goes to the previous procedure.
    const struct {
        int answer;
        LRESULT expected;
    } cases[] = {{1, 77}, {2, 77}, {-1, 77}, {0, 0}};
    for (const auto& c : cases) {
        window.answer = c.answer;
        EXPECT_EQ(SendMessageA(window.hwnd, WM_APP, 0, 0), c.expected) << c.answer;
    }
    SendMessageA(window.hwnd, WM_COMMAND, MAKEWPARAM(321, BN_CLICKED), 0);
    ASSERT_EQ(window.commands.size(), 1u);
    EXPECT_EQ(window.commands[0], 321);

    NMHDR header{window.hwnd, 17, 42u};
    EXPECT_EQ(SendMessageA(window.hwnd, WM_NOTIFY, 17, reinterpret_cast<LPARAM>(&header)), 5);
    EXPECT_EQ(window.notifiedId, 17);
    EXPECT_EQ(window.notifiedCode, 42u);
    EXPECT_FALSE(window.Saw(WM_NOTIFY)) << "notifications go to their own handler";
    DestroyWindow(window.hwnd);
}

class DrawnControl : public swCControl {
public:
    DrawnControl(swCWindow* parent, int id) : swCControl("Button", parent, id, BS_OWNERDRAW) {}
    void DrawItem(DRAWITEMSTRUCT* item) override { drawnIds.push_back(item->CtlID); }
    std::vector<UINT> drawnIds;
};

TEST(WindowMessages, DrawItemReachesTheChildControl) {
    RecordingWindow parent;
    ASSERT_TRUE(parent.Create());
    DrawnControl control(&parent, 55);
    ASSERT_TRUE(control.CreateAt(5, 5, 40, 20));
    // A child with an object that is no control, and a child without object.
    RecordingWindow plainChild("Static", WS_CHILD | WS_VISIBLE);
    plainChild.parent = &parent;
    plainChild.menuOrId = reinterpret_cast<HMENU>(56);
    ASSERT_TRUE(plainChild.Create());
    HWND bare = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 5, 5, parent.hwnd,
                                reinterpret_cast<HMENU>(57), nullptr, nullptr);

    control.drawnIds.clear();  // the button may have drawn itself on creation
    parent.seen.clear();
    const struct {
        UINT id;
        bool toControl;
    } cases[] = {{55, true}, {56, false}, {57, false}, {99, false}};
    for (const auto& c : cases) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = c.id;
        item.hwndItem = GetDlgItem(parent.hwnd, c.id);
        size_t before = control.drawnIds.size();
        LRESULT r = SendMessageA(parent.hwnd, WM_DRAWITEM, c.id, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(control.drawnIds.size(), before + (c.toControl ? 1 : 0)) << c.id;
        EXPECT_EQ(r, c.toControl ? 1 : 0) << c.id;
        EXPECT_EQ(parent.Saw(WM_DRAWITEM), !c.toControl) << "others reach the parent's handler";
        parent.seen.clear();
    }
    EXPECT_EQ(control.drawnIds, std::vector<UINT>{55});
    DestroyWindow(bare);
    DestroyWindow(parent.hwnd);
}

TEST(FrameWindow, DestroyingTheFrameEndsTheMessageLoop) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
    auto* frame = new swCFrameWindow("HexfrontTestFrame");
    EXPECT_EQ(frame->style, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    ASSERT_TRUE(frame->Create());
    EXPECT_NE(GetClassLongPtrA(frame->hwnd, GCLP_HICON), 0) << "the application icon";
    DestroyWindow(frame->hwnd);  // self-owned: deleted, and the quit message posted
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
}

TEST(WindowChildren, ListsAndFindsDescendants) {
    RecordingWindow parent;
    ASSERT_TRUE(parent.Create());
    HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, 5, 5, parent.hwnd, nullptr, nullptr, nullptr);
    HWND inner = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 5, 5, edit, nullptr, nullptr, nullptr);
    std::vector<HWND> children;
    parent.ListChildren(children);
    EXPECT_EQ(children.size(), 2u);
    EXPECT_EQ(parent.FindChildByClass("Static"), inner) << "descendants, not only children";
    EXPECT_EQ(parent.FindChildByClass("Edit"), edit);
    EXPECT_EQ(parent.FindChildByClass("Stati"), nullptr) << "the whole name must match";
    EXPECT_EQ(parent.FindChildByClass("Button"), nullptr);
    DestroyWindow(parent.hwnd);
}
}  // namespace

namespace {
class CursorProbeDialog : public swCDialog {
public:
    CursorProbeDialog() : swCDialog(IDD_NUMBER, nullptr, nullptr) {}
    int OnMessage(swCMessage& m) override {
        if (m.msg == WM_SETCURSOR) ++cursorQueries;
        if (m.msg == WM_ACTIVATEAPP) ++activations;
        return 0;
    }
    int cursorQueries = 0;
    int activations = 0;
};

TEST(WindowMessages, CustomCursorAndActiveFlagInWindowsAndDialogs) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    CursorProbeDialog dialog;
    ASSERT_TRUE(dialog.ShowModeless());
    HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    const LPARAM inClient = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);

    theApp.cursor = cross;
    EXPECT_EQ(SendMessageA(window.hwnd, WM_SETCURSOR, (WPARAM)window.hwnd, inClient), 1);
    SetCursor(nullptr);
    SendMessageA(dialog.hwnd, WM_SETCURSOR, (WPARAM)dialog.hwnd, inClient);
    EXPECT_EQ(GetCursor(), cross) << "over the dialog itself the application's cursor shows";
    EXPECT_FALSE(window.Saw(WM_SETCURSOR)) << "the application's cursor answers for the handler";
    EXPECT_EQ(dialog.cursorQueries, 0);
    // Over a control the dialog sets its cursor but leaves the control's answer alone, so the
    // control's own cursor (an edit's caret bar) is the one that shows.
    HWND edit = GetDlgItem(dialog.hwnd, IDC_FIRST);
    ASSERT_NE(edit, nullptr);
    SendMessageA(edit, WM_SETCURSOR, (WPARAM)edit, inClient);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
    EXPECT_EQ(dialog.cursorQueries, 0);
    theApp.cursor = nullptr;
    SendMessageA(window.hwnd, WM_SETCURSOR, (WPARAM)window.hwnd, inClient);
    SendMessageA(dialog.hwnd, WM_SETCURSOR, (WPARAM)dialog.hwnd, inClient);
    EXPECT_TRUE(window.Saw(WM_SETCURSOR));
    EXPECT_EQ(dialog.cursorQueries, 1);

    const bool wasActive = theApp.active;
    for (HWND target : {window.hwnd, dialog.hwnd}) {
        SendMessageA(target, WM_ACTIVATEAPP, 1, 0);
        EXPECT_TRUE(theApp.active);
        SendMessageA(target, WM_ACTIVATEAPP, 0, 0);
        EXPECT_FALSE(theApp.active);
    }
    EXPECT_TRUE(window.Saw(WM_ACTIVATEAPP)) << "the handler still sees it";
    EXPECT_EQ(dialog.activations, 2);
    theApp.active = wasActive;
    DestroyWindow(dialog.hwnd);
    DestroyWindow(window.hwnd);
}
}  // namespace
