// The editor's side of the rule setting dialog: switching stacking off keeps one troop per
// cell after asking, switching it on re-seats troops by altitude, and the storage switch
// stays locked while troops are stored.
#include "editor/scenario_dialogs/QMRMECEditorRuleOwner.h"
#include "editor_document/document_fixture.h"

namespace {

class EditorRulesTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        FillLand(TestLands::kPlain);
        doc->rules.Set(RuleSwitchId::Stacking, 1);
        TakePart(0);
    }
    RuleRecord With(bool stacking) const {
        RuleRecord r = doc->rules;
        r.Set(RuleSwitchId::Stacking, stacking ? 1 : 0);
        return r;
    }
    int Count() const {
        int n = 0;
        for (int s = 0; s < QMRMECDocument::kSides; ++s)
            for (int i = 0; i < doc->troopCounts[s]; ++i) n += doc->troopTables[s][i].IsEmpty() ? 0 : 1;
        return n;
    }
};

TEST_F(EditorRulesTest, StackingOffKeepsTheFirstTroopOfEachCellAfterAsking) {
    const int tank = Place(4, 4, 0, TestWeapons::kTank);
    const int fighter = Place(4, 4, 0, TestWeapons::kFighter);
    ASSERT_GE(tank, 0);
    ASSERT_GE(fighter, 0);
    Place(7, 7, 0, TestWeapons::kInfantry);
    ASSERT_EQ(Count(), 3);
    // The troop of the cell's first occupied slot is the one that stays.
    const bool fighterFirst = doc->AltitudeSlot(TestWeapons::kFighter) < doc->AltitudeSlot(TestWeapons::kTank);
    const int keptWeapon = fighterFirst ? TestWeapons::kFighter : TestWeapons::kTank;
    QMRMECEditorRuleOwner owner(*doc, nullptr);

    prompts.Push(IDNO);
    EXPECT_FALSE(owner.Confirm(With(true), With(false)));
    EXPECT_EQ(Count(), 3);
    EXPECT_TRUE(doc->StackingOn());

    prompts.Push(IDYES);
    EXPECT_TRUE(owner.Confirm(With(true), With(false)));
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[1].caption, "確認");
    EXPECT_FALSE(doc->StackingOn());
    EXPECT_EQ(Count(), 2);
    TroopRef kept;
    ASSERT_TRUE(doc->GetCellTroopRef(4, 4, 0, kept));
    EXPECT_TRUE(doc->TroopExists(kept.code, kept.index));
    EXPECT_EQ(doc->Troop(kept.code, kept.index)->weaponId, keptWeapon);
    EXPECT_TRUE(doc->GetCellTroopRef(7, 7, 0, kept));

    // Back on: each troop goes to its altitude's slot; nothing is asked.
    EXPECT_TRUE(owner.Confirm(With(false), With(true)));
    EXPECT_TRUE(doc->StackingOn());
    EXPECT_EQ(prompts.Prompts().size(), 2u);
    const int layer = doc->AltitudeSlot(keptWeapon);
    ASSERT_NE(layer, 0) << "a troop that stacking-off does not seat in slot 0 shows the re-seating";
    EXPECT_TRUE(doc->IsCellSlotOccupied(4, 4, layer));
    EXPECT_FALSE(doc->IsCellSlotOccupied(4, 4, 0));
}

TEST_F(EditorRulesTest, ShownReinforcementsKeepOneTroopPerCellToo) {
    doc->mapHeader.turnLimit = 20;
    doc->SetPlacementMode(kPlaceReinforcement);
    doc->SetReinforcementTurn(3);
    ASSERT_GE(Place(5, 5, 0, TestWeapons::kTank), 0);
    ASSERT_GE(Place(5, 5, 0, TestWeapons::kFighter), 0);
    ASSERT_GE(Place(6, 5, 0, TestWeapons::kTank), 0);
    ASSERT_EQ(Count(), 3);
    QMRMECEditorRuleOwner owner(*doc, nullptr);
    // Reinforcements do not stand on the map yet: nothing is asked.
    EXPECT_TRUE(owner.Confirm(With(true), With(false)));
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(doc->HasReinforcementAt(3, 5, 5, 0));
    EXPECT_TRUE(doc->HasReinforcementAt(3, 6, 5, 0));
}

TEST_F(EditorRulesTest, StackingOffOnAMapWithoutTroopsAsksNothing) {
    QMRMECEditorRuleOwner owner(*doc, nullptr);
    EXPECT_TRUE(owner.Confirm(With(true), With(false)));
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_FALSE(owner.Locks().troopOnMap);
    EXPECT_FALSE(owner.Locks().troopStored);
}

}  // namespace
