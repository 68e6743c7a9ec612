// A small game for the detail windows: two countries on a plain map, the bundled master
// data, and a host that stands in for the main window.
#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "game/info/QMRCDetailPicture.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "gamedata/QMRCForwardingBoard.h"
#include "support/game_state_fixture.h"
#include "support/info_host.h"

// Records the texts a painter draws, by their rectangle's top-left corner.
class RecordingCanvas : public QMRCPanelCanvas {
public:
    struct Item {
        RECT box;
        std::string text;
    };
    void Text(const RECT& box, const std::string& text, COLORREF, QMRCTextAlign) override { texts.push_back({box, text}); }
    struct DrawnCell {
        RECT source;
        int x, y;
    };
    void Cell(QMRCPanelSheet, const RECT& source, int x, int y, bool) override { cells.push_back({source, x, y}); }
    void UnitIcon(int, int, int, int) override {}
    void HexPicture(int, int, int, int) override {}
    void Picture(const std::string&, const RECT&) override {}
    void FolderPicture(const char*, const RECT&, int, int) override {}
    // The texts whose rectangle starts at (x, y).
    std::vector<std::string> At(int x, int y) const {
        std::vector<std::string> out;
        for (const Item& i : texts)
            if (i.box.left == x && i.box.top == y) out.push_back(i.text);
        return out;
    }
    // The sources of the sheet cells drawn with their top-left corner at (x, y).
    std::vector<RECT> CellsAt(int x, int y) const {
        std::vector<RECT> out;
        for (const DrawnCell& c : cells)
            if (c.x == x && c.y == y) out.push_back(c.source);
        return out;
    }
    std::vector<Item> texts;
    std::vector<DrawnCell> cells;
};

class DetailsTest : public LoadedGameTest {
protected:
    DetailsTest() { restoreOptions = true; }
    void SetUp() override {
        LoadedGameTest::SetUp();
        ResetMissingPictureReports();
        MakePlainMap(12, 12);
        SetUpCountry(0);
        SetUpCountry(1);
        state->gameRunning = true;
    }
    void TearDown() override {
        state->gameRunning = false;
        LoadedGameTest::TearDown();
    }

    int AddTroop(int side, int weaponId, int column, int row) {
        return state->mapContents.troops.AddTroop(side, MakeTroop(weaponId, column, row));
    }
    // The first available weapon that passes the test; -1 when none.
    template <typename Test>
    int FindWeapon(Test test) const {
        for (int i = 0; i < state->GetWeaponCount(); ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (w.available == 1 && test(w)) return w.id;
        }
        return -1;
    }
    void SetRule(RuleSwitchId rule, bool on) { state->activeRules.Set(rule, on ? 1 : 0); }
    void Ally(int a, int b) {
        state->GetCountry(a).allianceMask |= 1 << b;
        state->GetCountry(b).allianceMask |= 1 << a;
    }

    TestInfoHost host{*state};
};

namespace drive {

// Runs the messages waiting for this thread.
inline void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
// A button's command, as its click sends it.
inline void Press(HWND window, int id) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
    Pump();
}
inline bool Shown(HWND window, int id) {
    HWND control = GetDlgItem(window, id);
    return control && IsWindowVisible(control);
}

}  // namespace drive
