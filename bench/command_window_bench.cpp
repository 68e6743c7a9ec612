// The troop command window's opening, timed: the whole open (buttons, region, show, paint of the
// palette and every button), then repaints of an open palette with its shadow region, without a
// region and with a one-rectangle region, so the share of the region shows as a ratio.
//
//     build/wine-run.sh build/bench/command_window_bench.exe [game folder] [repetitions]
//     build/wine-run.sh build/bench/command_window_bench.exe [game folder] show [seconds]
//
// `show` opens the palette once at (100, 100) and keeps it on the screen, for looking at it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_game_folder.h"
#include "bench_times.h"
#include "framework/swStripButton.h"
#include "game/panels/QMRCTroopCommandWindow.h"

namespace {

std::string bitmapFolder;

void BitmapPath(std::string& path, const char* fileName) { path = bitmapFolder + fileName; }

class IdleSink : public QMRCTroopCommandSink {
public:
    void SendTroopCommand(CommandKind) override {}
    void EndTroopAction() override {}
};

void TakeMessages() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

double Repaint(HWND window, UINT children = RDW_ALLCHILDREN) {
    const double start = BenchNow();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | children | RDW_UPDATENOW);
    GdiFlush();
    return BenchNow() - start;
}

void Report(const char* what, const BenchTimes& times, double base) {
    std::printf("%-44s min %8.2f ms  median %8.2f ms  x%.2f\n", what, times.Min(), times.Median(),
                base > 0 ? times.Median() / base : 1.0);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = DefaultGameFolder();
    int repetitions = 5;
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "show"))
            show = true;
        else if (std::atoi(argv[i]) > 0)
            repetitions = std::atoi(argv[i]);
        else
            folder = argv[i];
    }
    bitmapFolder = folder + "bmp\\";
    swSetStripPathMaker(&BitmapPath);
    const std::string background = bitmapFolder + "com_bg.bmp";

    QMRCTroopCommandOffer offer;
    offer.rules.bombing = offer.rules.reinforce = offer.rules.store = true;
    offer.rules.merge = offer.rules.split = true;
    offer.mask = (CommandMask(1) << 26) - 1;
    IdleSink sink;
    if (show) {
        QMRCTroopCommandWindow* palette =
            QMRCTroopCommandWindow::Open(nullptr, sink, POINT{100, 100}, offer, false, background.c_str());
        std::printf("open\n");
        std::fflush(stdout);
        for (const double start = BenchNow(); palette && BenchNow() - start < 1000.0 * repetitions;) {
            TakeMessages();
            Sleep(20);
        }
        return 0;
    }

    BenchTimes open, shadow, none, plain, setRegion, shadowFace, noneFace;
    size_t buttons = 0;
    for (int i = 0; i < repetitions; ++i) {
        double start = BenchNow();
        QMRCTroopCommandWindow* palette =
            QMRCTroopCommandWindow::Open(nullptr, sink, POINT{100, 100}, offer, false, background.c_str());
        GdiFlush();
        open.Add(BenchNow() - start);
        if (!palette) {
            std::printf("the palette did not open\n");
            return 1;
        }
        buttons = palette->Buttons().size();
        HWND window = palette->hwnd;
        TakeMessages();
        shadow.Add(Repaint(window));
        shadowFace.Add(Repaint(window, RDW_NOCHILDREN));
        SetWindowRgn(window, nullptr, TRUE);
        TakeMessages();
        none.Add(Repaint(window));
        noneFace.Add(Repaint(window, RDW_NOCHILDREN));
        SetWindowRgn(window, CreateRectRgn(0, 0, kCommandPaletteWidth, kCommandPaletteHeight), TRUE);
        TakeMessages();
        plain.Add(Repaint(window));
        start = BenchNow();
        SetWindowRgn(window, QMRCTroopCommandWindow::CreateShadowRegion(kCommandPaletteWidth, kCommandPaletteHeight),
                     FALSE);
        setRegion.Add(BenchNow() - start);
        TakeMessages();
        DestroyWindow(window);
        TakeMessages();
    }
    std::printf("troop command window, %u buttons, %d repetitions\n", static_cast<unsigned>(buttons), repetitions);
    Report("open (buttons, region, show, paint)", open, open.Median());
    Report("repaint with the shadow region", shadow, open.Median());
    Report("repaint without a region", none, open.Median());
    Report("repaint of the face alone, shadow region", shadowFace, open.Median());
    Report("repaint of the face alone, no region", noneFace, open.Median());
    Report("repaint with a one-rectangle region", plain, open.Median());
    Report("setting the shadow region", setRegion, open.Median());
    return 0;
}
