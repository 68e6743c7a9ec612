// The attack selection dialog's figures: the attack and defence lines of each side with their
// bonuses and reductions, and the predicted losses, where the first-strike rule lets an
// attacker firing from afar knock out members of the defender before they fire back.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/QMRCAttackSelectDialog.h"
#include "rules_commands/command_world.h"
#include "support/game_state_fixture.h"

namespace {

const COLORREF kWhite = 0x2FFFFFF, kLightBlue = 0x2FFC896, kRed = 0x20000FF;

// Two tanks that can fire at each other up to three hexes apart.
std::unique_ptr<CommandWorld> TwoTanks(int distance, int defenderMembers = 10) {
    std::unique_ptr<CommandWorld> v = MakeWorld();
    v->W(kTank).slots[0].range = 3;
    v->W(kTank).slots[0].flags |= 0x02;  // fires beyond the next hex too
    const int a = v->Add(0, kTank, 2, 2);
    const int t = v->Add(1, kTank, 2 + distance, 2, defenderMembers);
    v->PrepareAttack(0, a, 1, t);
    return v;
}

const QMRCAttackSelectCell* CellAt(const std::vector<QMRCAttackSelectCell>& cells, int x, int y) {
    for (const QMRCAttackSelectCell& c : cells)
        if (c.x == x && c.y == y) return &c;
    return nullptr;
}

TEST(AttackSelectCells, BonusesReductionsAndTheirColours) {
    const int A = QMRCAttackSelectDialog::kAttackLineY, D = QMRCAttackSelectDialog::kDefenceLineY;
    struct Case {
        const char* name;
        int encirclementRule;
        int x, y;
        std::function<void(QMRCCombatantPair&)> set;  // on the estimated pair, side 0 shown
        const char* text;
        COLORREF colour;
    };
    const Case cases[] = {
        {"attack experience bonus", 0, 144, A, [](QMRCCombatantPair& p) { p.side[0].prediction[kPredictAttackBonus] = 10; },
         "+10%", kLightBlue},
        {"the other side's countermeasures", 0, 192, A,
         [](QMRCCombatantPair& p) { p.side[1].prediction[kPredictEcmEvasion] = 15; }, "-15%", kRed},
        {"the other side's cover", 0, 240, A, [](QMRCCombatantPair& p) { p.side[1].prediction[kPredictCover] = 30; },
         "-30%", kRed},
        {"no cover", 0, 240, A, [](QMRCCombatantPair& p) { p.side[1].prediction[kPredictCover] = 0; }, "  0", kWhite},
        {"a negative bonus", 0, 144, D, [](QMRCCombatantPair& p) { p.side[0].prediction[kPredictDefenceBonus] = -5; },
         "  0", kWhite},
        {"terrain defence", 0, 192, D, [](QMRCCombatantPair& p) { p.side[0].prediction[kPredictTerrain] = 25; },
         "+25%", kLightBlue},
        {"encirclement with the rule off", 0, 240, D,
         [](QMRCCombatantPair& p) { p.side[1].prediction[kPredictEncirclement] = 20; }, " --", kWhite},
        {"encirclement with the rule on", 1, 240, D,
         [](QMRCCombatantPair& p) { p.side[1].prediction[kPredictEncirclement] = 20; }, "-20%", kRed},
        {"a defence of 100 or more leaves no hit chance", 0, 52, A,
         [](QMRCCombatantPair& p) {
             p.side[0].attack = 80;
             p.side[1].defence = 150;
             p.side[0].prediction[kPredictAttackValue] = 80;
         },
         "  0", kWhite},
        {"hit chance above the attack value", 0, 52, A,
         [](QMRCCombatantPair& p) {
             p.side[0].attack = 80;
             p.side[1].defence = 50;
             p.side[0].prediction[kPredictAttackValue] = 70;
         },
         " 40", kLightBlue},
        {"hit chance below the attack value", 0, 52, A,
         [](QMRCCombatantPair& p) {
             p.side[0].attack = 80;
             p.side[1].defence = 0;
             p.side[0].prediction[kPredictAttackValue] = 90;
         },
         " 80", kRed},
        {"the attack value", 0, 100, A, [](QMRCCombatantPair& p) { p.side[0].prediction[kPredictAttackValue] = 123; },
         " 123", kWhite},
        {"defence percent above the weapon's defence", 0, 52, D,
         [](QMRCCombatantPair& p) {
             p.side[0].defence = 40;
             p.side[0].prediction[kPredictDefenceValue] = 30;
         },
         " 40", kLightBlue},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> v = TwoTanks(1);
        v->game.rules.Set(RuleSwitchId::Encirclement, c.encirclementRule);
        QMRCCombatantPair& pair = v->state.pair;
        c.set(pair);
        QMRCAttackSelectDialog dialog(nullptr, pair, v->values, false, AttackSelectCommand);
        const std::vector<QMRCAttackSelectCell> cells = dialog.SideValueCells(0);
        EXPECT_EQ(10u, cells.size()) << c.name;
        const QMRCAttackSelectCell* cell = CellAt(cells, c.x, c.y);
        ASSERT_TRUE(cell != nullptr) << c.name;
        EXPECT_EQ(c.text, cell->text) << c.name;
        EXPECT_EQ(c.colour, cell->colour) << c.name;
    }
}

// The dialog over a loaded game folder (its panel pictures and buttons), run on a world's pair.
class AttackSelectLosses : public LoadedGameTest {
protected:
    // The predicted losses of both sides, as the opened dialog shows them.
    std::pair<int, int> PredictedLosses(CommandWorld& v) {
        QMRCAttackSelectDialog dialog(nullptr, v.state.pair, v.values, false, AttackSelectCommand);
        std::pair<int, int> losses{-1, -1};
        prompts.Push([&](const swCPromptRequest&) {
            losses = {dialog.PredictedLosses(0), dialog.PredictedLosses(1)};
            return 0;
        });
        dialog.ShowModal();
        EXPECT_EQ(0u, prompts.Pending());
        return losses;
    }
};

TEST_F(AttackSelectLosses, FirstStrikeSparesTheAttackerWhatItDestroysFirst) {
    // What the defender does to the attacker when it fires back whole, and the attacker's
    // expected kills.
    std::unique_ptr<CommandWorld> plain = TwoTanks(3);
    const std::pair<int, int> whole = PredictedLosses(*plain);
    ASSERT_GE(whole.second, 1) << "the attacker is expected to destroy members; slots " << plain->state.pair.side[0].slot
                               << " " << plain->state.pair.side[1].slot << " attack " << plain->state.pair.side[0].attack
                               << " shots " << plain->state.pair.side[0].shots << " defence " << plain->state.pair.side[1].defence;
    ASSERT_LT(whole.second, 10);
    ASSERT_GE(whole.first, 1) << "the defender fires back";
    // The same defender without the members the attacker destroys first.
    std::unique_ptr<CommandWorld> weakened = TwoTanks(3, 10 - whole.second);
    const int reducedHits = PredictedLosses(*weakened).first;
    ASSERT_LT(reducedHits, whole.first) << "the case must tell the two apart";

    struct Case {
        const char* name;
        int rule, distance;
        int expected;
    };
    const Case cases[] = {
        {"rule off", 0, 3, whole.first},
        {"rule on, adjacent", 1, 1, -1},  // compared with the same fight with the rule off
        {"rule on, from afar", 1, 3, reducedHits},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> v = TwoTanks(c.distance);
        v->game.rules.Set(RuleSwitchId::FirstStrike, c.rule);
        uint8_t before[10];
        std::memcpy(before, v->T(1, 0).members, sizeof before);
        const int losses = PredictedLosses(*v).first;
        int expected = c.expected;
        if (expected < 0) {
            std::unique_ptr<CommandWorld> off = TwoTanks(c.distance);
            expected = PredictedLosses(*off).first;
        }
        EXPECT_EQ(expected, losses) << c.name;
        EXPECT_EQ(0, std::memcmp(before, v->T(1, 0).members, sizeof before)) << c.name << ": the defender is put back";
    }
}

TEST_F(AttackSelectLosses, ADefenderDestroyedFirstDoesNotFireBack) {
    // An attacker whose fire is expected to destroy the whole defender first takes no losses.
    std::unique_ptr<CommandWorld> v = TwoTanks(3, 2);
    v->W(kTank).slots[0].shots = 5;
    v->PrepareAttack(0, 0, 1, 0);
    std::pair<int, int> off = PredictedLosses(*v);
    ASSERT_EQ(2, off.second) << "the attacker destroys both members";
    ASSERT_GE(off.first, 1);
    v->game.rules.Set(RuleSwitchId::FirstStrike, 1);
    EXPECT_EQ(0, PredictedLosses(*v).first);
}

// An armament row shows the troop's attack value against the other side, scaled down at
// night as the combat scales it.
TEST(AttackSelectRows, TheAttackValueIsScaledAtNight) {
    const struct {
        const char* name;
        bool night;
        int nightPercent, value, shown;
    } cases[] = {
        {"by day", false, 50, 40, 40},
        {"at night", true, 50, 40, 20},
        {"at night, a weak value keeps one point", true, 10, 5, 1},
        {"at night, no value stays none", true, 50, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CommandWorld> v = TwoTanks(1);
        v->W(kTank).nightPercent = static_cast<uint8_t>(c.nightPercent);
        v->W(kTank).slots[0].targetValue[v->W(kTank).targetClass] = static_cast<uint8_t>(c.value);
        v->game.night = c.night;
        QMRCAttackSelectDialog dialog(nullptr, v->state.pair, v->values, false, AttackSelectCommand);
        EXPECT_EQ(c.shown, dialog.ArmamentAttackValue(0, 0));
        EXPECT_EQ(c.shown, dialog.ArmamentAttackValue(1, 0));
    }
}

// Only the confirm button carries the attack out: Enter leaves the dialog open.
TEST_F(AttackSelectLosses, EnterDoesNotCarryTheAttackOut) {
    std::unique_ptr<CommandWorld> v = TwoTanks(1);
    QMRCAttackSelectDialog dialog(nullptr, v->state.pair, v->values, false, AttackSelectCommand);
    prompts.Push([&](const swCPromptRequest& p) {
        ShowWindow(p.dialog, SW_SHOW);
        SendMessageA(p.dialog, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(IsWindowVisible(p.dialog)) << "Enter ended the dialog";
        SendMessageA(p.dialog, WM_COMMAND, AttackSelectConfirm, 0);
        return 1;
    });
    dialog.ShowModal();
    EXPECT_EQ(1, dialog.result);
}

// While the user picks his armament the map under the dialog takes no input (no hover
// information); when the dialog closes the map's input is as it was before, on or off.
TEST_F(AttackSelectLosses, TheMapTakesNoInputWhileTheDialogIsOpen) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "input on before" : "input off before");
        std::unique_ptr<CommandWorld> v = TwoTanks(1);
        state->inputAllowed = before;
        bool seen = false;
        {
            QMRCAttackSelectDialog dialog(nullptr, v->state.pair, v->values, false, AttackSelectCommand);
            prompts.Push([&](const swCPromptRequest& p) {
                seen = true;
                EXPECT_FALSE(state->inputAllowed) << "the map takes input under the dialog";
                SendMessageA(p.dialog, WM_COMMAND, AttackSelectCancel, 0);
                return 0;
            });
            dialog.ShowModal();
        }
        EXPECT_TRUE(seen);
        EXPECT_EQ(before, state->inputAllowed.load()) << "the map's input is not put back";
        state->inputAllowed = true;
    }
}


// The side that does not choose marks the slots it may fire with, its chosen one apart; a
// slot it cannot fire (no ammunition left) gets no marker.
TEST_F(AttackSelectLosses, TheOtherSideMarksOnlyTheSlotsItMayFire) {
    std::unique_ptr<CommandWorld> v = MakeWorld();
    v->W(kTank).slots[1] = v->W(kTank).slots[0];
    v->W(kTank).modes[0].ammunition[1] = 10;
    const int a = v->Add(0, kTank, 2, 2);
    const int t = v->Add(1, kTank, 3, 2);
    v->T(1, t).ammo[0] = 10;
    v->T(1, t).ammo[1] = 0;
    v->PrepareAttack(0, a, 1, t);
    ASSERT_EQ(0, v->state.pair.side[1].slot) << "the defender fires its first slot";
    swCBitmap* parts = pictures->sharedBitmaps[QMRCGamePictures::PanelButtons].get();
    ASSERT_TRUE(parts && parts->Handle());
    HDC partsDc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(partsDc, parts->Handle());
    // How many of the 20 x 20 marker's pixels at the slot's row match the chip (480, chipY).
    auto matching = [&](QMRCAttackSelectDialog& dialog, int slot, int chipY) {
        int same = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (dialog.CanvasPixel(300 + 12 + x, 148 + 22 * slot + y) == GetPixel(partsDc, 480 + x, chipY + y)) ++same;
        return same;
    };
    QMRCAttackSelectDialog dialog(nullptr, v->state.pair, v->values, false, AttackSelectCommand);
    prompts.Push([&](const swCPromptRequest&) {
        EXPECT_EQ(400, matching(dialog, 0, 92)) << "the chosen slot's marker";
        EXPECT_LT(matching(dialog, 1, 72), 300) << "a marker on the slot without ammunition";
        return 0;
    });
    dialog.ShowModal();
    EXPECT_EQ(0u, prompts.Pending());
    SelectObject(partsDc, old);
    DeleteDC(partsDc);
}

}  // namespace

namespace {

// A hex target's half has no troop, but it shows the combat's side values as a troop's half
// does: the encirclement cell of its defence line reads " --" in white with the rule off.
TEST_F(AttackSelectLosses, AHexTargetsHalfShowsItsSideValues) {
    std::unique_ptr<CommandWorld> v = MakeWorld();
    v->game.rules.Set(RuleSwitchId::Encirclement, 0);
    const int a = v->Add(0, kTank, 2, 2);
    v->PrepareHexAttack(0, a, 3, 2);
    ASSERT_TRUE(v->state.pair.IsHexTarget());
    // White pixels in a cell of the defence line of the side's half.
    auto whiteIn = [](QMRCAttackSelectDialog& dialog, int b, int x) {
        int white = 0;
        for (int y = QMRCAttackSelectDialog::kDefenceLineY; y < QMRCAttackSelectDialog::kDefenceLineY + 12; ++y)
            for (int dx = 0; dx < 44; ++dx)
                if (dialog.CanvasPixel(b + x + dx, y) == RGB(255, 255, 255)) ++white;
        return white;
    };
    QMRCAttackSelectDialog dialog(nullptr, v->state.pair, v->values, false, AttackSelectCommand);
    int attackerHalf = -1, targetHalf = -1;
    prompts.Push([&](const swCPromptRequest&) {
        attackerHalf = whiteIn(dialog, 0, 240);
        targetHalf = whiteIn(dialog, 300, 240);
        return 0;
    });
    dialog.ShowModal();
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_GT(attackerHalf, 0) << "the attacker's \" --\"";
    EXPECT_GT(targetHalf, 0) << "the hex target's \" --\"";
}

}  // namespace
