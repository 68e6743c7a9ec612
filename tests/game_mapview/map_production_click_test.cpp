// A user's production phase: a click on his building opens the production dialog, and a
// troop produced there reaches every open list and makes the game unsaved; a dialog left
// without producing changes nothing.
#include "game/dialogs/QMRCProductionDialog.h"
#include "map_window_fixture.h"

namespace {

class ProductionClickTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        // A building that produces and stores ground troops, and a ground weapon it offers.
        for (int t = 0; t < state->GetLandCount() && buildingLand < 0; ++t) {
            const LandRecord* land = state->FindLand(t);
            if (land && land->IsBuilding() && land->kind != 12 && (land->productionMask & 0x08) && land->storage >= 2 &&
                land->moveCost[0] != 0)
                buildingLand = t;
        }
        ASSERT_GE(buildingLand, 0);
        const LandRecord* land = state->FindLand(buildingLand);
        for (int i = 0; i < state->GetWeaponCount() && weaponId < 0; ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (w.available == 1 && (w.flags & WeaponProducible) && w.GetAltitude() == 3 && w.price > 0 &&
                land->moveCost[w.moveType] != 0)
                weaponId = w.id;
        }
        ASSERT_GE(weaponId, 0);
        const int building = AddBuilding(buildingLand, 0, kColumn, kRow);
        state->mapContents.buildings[building].flags |= BuildingRecord::kOnOwnersSupplyLine;
        ProductionTypeRecord type = {};
        type.Set(weaponId);
        state->SetCountryProductionType(0, type);
        state->GetCountry(0).funds = 100000;
        state->GetCountry(0).productionLimit = 10;
        state->activeRules.Set(RuleSwitchId::UnlimitedProductionDistance, 1);
        state->activeRules.Set(RuleSwitchId::Stacking, 1);
    }
    void ProductionPhase() {
        ActionPhase();
        starter->Host().Turn().phase = PhaseProduction;
        state->currentSide = 0;
    }
    // The dialog's answer: produce the first weapon of its list, or close it untouched. With
    // the storage rule the troop is first put on the building's list, and OK produces it.
    void AnswerDialog(bool produce, bool storage) {
        prompts.Push([produce, storage](const swCPromptRequest& request) {
            HWND d = request.dialog;
            if (!produce) return 0;
            SendDlgItemMessageA(d, QMRCProductionDialog::WeaponList, LB_SETCURSEL, 0, 0);
            for (int button : {int(QMRCProductionDialog::ProduceButton), int(QMRCProductionDialog::OkButton)}) {
                if (button == QMRCProductionDialog::OkButton && !storage) break;
                SendMessageA(d, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, button)));
            }
            return 1;
        });
    }

    const int kColumn = 6, kRow = 5;
    int buildingLand = -1;
    int weaponId = -1;
};

TEST_F(ProductionClickTest, AProducedTroopIsToldToTheWindowsAndADeclinedDialogIsNot) {
    struct Case {
        const char* what;
        bool storage, produce;
    };
    const Case cases[] = {
        {"produced onto the map", false, true},
        {"produced into the building", true, true},
        {"dialog closed without producing", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) {
            peers.productions = 0;
            Restart();
        }
        state->activeRules.Set(RuleSwitchId::Storage, c.storage ? 1 : 0);
        ProductionPhase();
        AnswerDialog(c.produce, c.storage);
        Click(kColumn, kRow);
        EXPECT_EQ(0u, prompts.Pending()) << "the dialog opened";
        EXPECT_EQ(c.produce ? 1 : 0, state->mapContents.troops.CountTroops(0));
        EXPECT_EQ(c.produce ? 1 : 0, peers.productions) << "the windows hear of it";
    }
}

}  // namespace
