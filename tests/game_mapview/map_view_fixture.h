// A map view on a bundled scenario in a plain window of its own, with a board whose fog
// and night the test sets.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "framework/swDirectDraw.h"
#include "framework/swWindow.h"
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "gamedata/QMRCForwardingBoard.h"
#include "support/game_state_fixture.h"

// Answers the board's questions from the game, but for the viewer and the fog switch.
class TestBoard : public QMRCMapViewBoard, public QMRCForwardingBoard {
public:
    const QMRCBoardQueries& Queries() const override { return *this; }
    int GetViewingCountry() const override { return viewer; }
    bool IsTroopSeen(int, int, int column, int row) const override { return !IsHexHidden(column, row); }
    bool IsHexHidden(int column, int row) const override { return hidden.count({column, row}) != 0; }
    bool GetActingUnit(int& code, int& index) const override {
        code = actingCode, index = actingIndex;
        return actingCode >= 0;
    }
    bool IsNight() const override { return false; }
    int GetRuleOption(RuleSwitchId id) const override {
        if (id == RuleSwitchId::Search) return fog;
        return state->GetRuleOption(id);
    }
    bool NamesCapitals() const override { return namesCapitals; }

    std::set<std::pair<int, int>> hidden;
    int viewer = 0;
    int fog = 0;
    bool namesCapitals = true;  // as a game in play; the editor's map names none
    int actingCode = -1, actingIndex = -1;  // the acting troop; none when negative
    const QMRCGameState* state = nullptr;  // the other answers come from the game

protected:
    const QMRCBoardQueries& Base() const override { return state->Board(); }
};

// A visible top-level window of the view's client size.
class PlainWindow {
public:
    PlainWindow(int width, int height) {
        window.style = WS_POPUP | WS_VISIBLE;
        window.x = 0;
        window.y = 0;
        window.width = width;
        window.height = height;
        window.Create();
        UpdateWindow(window.hwnd);
    }
    ~PlainWindow() { window.Destroy(); }
    swCWindow window{"HexfrontMapViewTest", nullptr, 0};
};

class MapViewTest : public LoadedGameTest, public testing::WithParamInterface<bool> {
protected:
    static const int kWidth = 480, kHeight = 360;

    void SetUp() override {
        LoadedGameTest::SetUp();
        LoadMap("map\\strait_crisis.v2s");
        state->CreateMapLayers();
        board.state = state.get();
        swCDirectDraw::ForceFallback(GetParam());
        MakeView(1);
    }
    void TearDown() override {
        view.reset();
        swCDirectDraw::ForceFallback(false);
        LoadedGameTest::TearDown();
    }

    void MakeView(int zoom) {
        view.reset();
        view.reset(new QMRCMapView(*state, board));
        view->Settings().zoom = zoom;
        view->CreateDevice(&window.window, kWidth, kHeight);
        view->SetClientSize(kWidth, kHeight);
        ASSERT_EQ(!GetParam(), view->UsesDirectDraw());
    }

    // The whole view drawn afresh.
    std::vector<uint32_t> FullPicture() {
        view->MarkAllStale();
        view->ResetDrawnHexCount();
        view->DrawAll();
        return view->ReadPixels();
    }

    uint32_t PixelAt(const std::vector<uint32_t>& pixels, int x, int y) const { return pixels[y * kWidth + x]; }

    TestBoard board;
    PlainWindow window{kWidth, kHeight};
    std::unique_ptr<QMRCMapView> view;
};
