// The editor's map window over a new document of the bundled master data, in a plain
// parent window, with land everywhere so that troops may stand. Mouse strokes arrive
// through the window's tool entry points at the cells' centres.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "gamedata/LandRecord.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"

namespace EditorLands {
const int kPlain = 1;
const int kForest = 4;
const int kRoad = 27;
const int kSea = 30;
}  // namespace EditorLands

const int kTank = 191;
const int kInfantry = 371;

class EditorParentWindow {
public:
    EditorParentWindow(int width, int height) {
        window.style = WS_POPUP | WS_VISIBLE;
        window.x = 0, window.y = 0, window.width = width, window.height = height;
        window.Create();
        UpdateWindow(window.hwnd);
    }
    ~EditorParentWindow() { window.Destroy(); }
    swCWindow window{"HexfrontEditorMapTest", nullptr, 0};
};

class EditorMapTest : public testing::Test {
protected:
    static const int kWidth = 640, kHeight = 480;

    void SetUp() override {
        swCSettings("SimpleMode").WriteInt(0);
        theApp.document = state.get();
        SetDataFolderOverride(GameFolder().c_str());
        state->Initialize();
        pictures.reset(new QMRCGamePictures(*state));
        pictures->Load();
        doc.reset(new QMRMECDocument(*state));
        doc->NewMap();
        doc->rules.Set(RuleSwitchId::Stacking, 0);
        FillLand(EditorLands::kPlain);
        parent.reset(new EditorParentWindow(kWidth, kHeight));
        const RECT area = {0, 0, kWidth, kHeight};
        map = new QMRMECMapWindow(parent->window.hwnd, area, *doc);  // goes with its parent
        ASSERT_NE(map->hwnd, nullptr);
        map->CreateSurface(kWidth, kHeight);
        ShowWindow(map->hwnd, SW_SHOW);
        map->Resize(kWidth, kHeight);
        map->NewMap();
        doc->changesSaved = 1;
    }
    void TearDown() override {
        parent.reset();
        doc.reset();
        theApp.document = nullptr;
        SetDataFolderOverride(nullptr);
    }

    void FillLand(int land) {
        for (int row = 0; row < doc->Height(); ++row)
            for (int col = 0; col < doc->Width(); ++col) {
                ScenarioCellRecord* cell = doc->CellA(col, row);
                cell->land = static_cast<uint8_t>(land);
                cell->image = state->FindLand(land)->image;
            }
        if (doc->redrawGrid) doc->redrawGrid->SetAll();
    }
    void SelectLand(int land) {
        doc->tool.placementMode = kPlaceTerrain;
        doc->tool.land = static_cast<uint16_t>(land);
        doc->tool.value = state->FindLand(land)->image;
        doc->tool.owner = 0;
        doc->tool.destroyed = 0;
    }
    // The centre of a cell in the window's client area.
    POINT Centre(int col, int row) const {
        POINT p = map->CellToClient(col, row);
        const int c = map->View().Cell();
        return POINT{p.x + c / 2, p.y + c / 2};
    }
    void Press(int col, int row) {
        const POINT p = Centre(col, row);
        map->OnLeftButtonDown(p.x, p.y);
    }
    void Drag(int col, int row) {
        const POINT p = Centre(col, row);
        map->OnMouseMove(p.x, p.y, MK_LBUTTON);
    }
    void Release() { map->OnLeftButtonUp(); }
    int Land(int col, int row) const { return doc->CellA(col, row)->land; }

    PromptAnswers prompts;  // an unexpected message box fails the test
    std::unique_ptr<QMRCGameState> state{new QMRCGameState};
    std::unique_ptr<QMRCGamePictures> pictures;  // the state's, made in SetUp
    std::unique_ptr<QMRMECDocument> doc;
    std::unique_ptr<EditorParentWindow> parent;
    QMRMECMapWindow* map = nullptr;
};

// The client pixels of one hex (its bounding square) as drawn now.
inline std::vector<uint32_t> HexPixels(QMRMECMapWindow* map, int col, int row) {
    map->RedrawAll();
    const int s = map->View().Cell();
    const POINT p = map->CellToClient(col, row);
    const std::vector<uint32_t> all = map->View().ReadPixels();
    const int w = map->View().Geometry().clientWidth;
    std::vector<uint32_t> hex;
    for (int y = p.y; y < p.y + s; ++y)
        for (int x = p.x; x < p.x + s; ++x) hex.push_back(all[y * w + x]);
    return hex;
}
