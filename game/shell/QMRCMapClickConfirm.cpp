// The questions before a command that would break a treaty: attacks, shots, occupations
// and destructions against allies and pact partners, and the weapon choice of an attack. A
// shot asks all its questions, and each yes breaks its treaty at once: the user has agreed
// to that break, whatever he says to the next question.
#include <cstdio>
#include <vector>

#include "game/rules/combat/QMRCCombatantPair.h"
#include "game/rules/commands/CommandTarget.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "gamedata/QMRCGameState.h"

namespace {

// A treaty change that a yes asked for: leave every alliance, or break one pact.
const int kHexTarget = 250;      // a ground point: index row * 256 + column
const int kLastTroopSide = 108;  // the countries, the civilians and the countries' missiles

struct TreatyChange {
    bool leaveAlliances;
    int partner;
};

std::string Format(const char* format, const char* name) {
    char text[256];
    std::snprintf(text, sizeof text, format, name);
    return text;
}

}  // namespace

void QMRCMapWindow::ConfirmAttack(int targetCode, int targetIndex) {
    KillTimer(hwnd, MapTimerHover);  // no quick information pops up over the questions
    if (!AskAttackTreaty(targetCode, targetIndex)) {
        CancelCommand();
        return;
    }
    // The user sees the fight from the hex his troop fires from and chooses its weapon before
    // it walks: a cancel there costs nothing, the troop stays where it is.
    if (targetCode <= kLastTroopSide) ShowPanelTroop(targetCode, targetIndex);
    QMRCGameCommands& commands = Commands();
    QMRCCommandState& command = commands.State();
    const bool moved = MovedFromTroopHex();
    QMRCCombatantPair pair;
    pair.SetAttackerAt(commands.Values(), command.actingCountry, command.actingIndex, commandColumn_, commandRow_, moved);
    pair.SetDefender(commands.Values(), targetCode, targetIndex);
    pair.ChooseWeapons(commands.Values());
    pair.EstimateResults(commands.Values());
    if (!peers_.ChooseAttackWeapon(pair, moved)) {
        CancelCommand();
        return;
    }
    command.pair = pair;  // the attack fires from the pair as the dialog left it
    ExecuteCommand(kCommandAttack, CommandTarget::Attack(TroopRef{targetCode, targetIndex}, pair.side[0].slot));
}

bool QMRCMapWindow::AskAttackTreaty(int targetCode, int targetIndex) {
    const int acting = Commands().State().actingCountry;
    const char* question = nullptr;
    std::string text;
    if (targetCode == kHexTarget) {
        // A ground point in a pact partner's land breaks the pact (the attack does that).
        const MapCellRecord* cell = state_.mapContents.planes.Cell(targetIndex & 0xFF, targetIndex >> 8 & 0xFF);
        const int owner = cell ? cell->territory - 1 : -1;
        if (owner < 0 || owner >= CountryCount || owner == acting || !state_.HasPact(acting, owner)) return true;
        text = Format("%s陣営領へ攻撃を行います。\n不戦協定が破棄されますが、よろしいですか？", state_.GetCountry(owner).name);
        return Ask(text.c_str(), "確認", MB_YESNO) == IDYES;
    }
    const int target = targetCode >= 100 ? targetCode - 100 : targetCode;
    if (target >= CountryCount) return true;  // the civilian side, buildings and pillboxes: no treaties
    if (state_.IsAllied(acting, target) && target != acting) {
        question = "同盟国の部隊へ攻撃を行います。\n締結している全ての同盟が破棄されます。よろしいですか？";
    } else if (state_.HasPact(acting, target)) {
        text = Format("%s の部隊へ攻撃を行います。\n不戦協定が破棄されますが、よろしいですか？", state_.GetCountry(target).name);
        question = text.c_str();
    }
    return !question || Ask(question, "攻撃確認", MB_YESNO) == IDYES;
}

void QMRCMapWindow::ConfirmFire(int column, int row) {
    const int acting = ActingCountry();
    bool allianceAsked = false, pactAsked = false, declined = false;
    // A yes changes its treaty at once; a no to the land or building question sets the shot
    // aside (the command steps back) while the remaining questions are still asked.
    auto ask = [&](const std::string& text, const TreatyChange& change) {
        if (Ask(text.c_str(), "確認", MB_YESNO) == IDYES) {
            state_.Rules().Do([&](QMRCGameStateThreadHost& rules) {
                QMRCGameCommands& commands = rules.Commands();
                QMRCTroopRemoval removal(commands.Values(), commands.State());
                if (change.leaveAlliances)
                    removal.LeaveAlliances(acting);
                else
                    removal.BreakPact(acting, change.partner);
            });
            return true;
        }
        return false;
    };
    auto setAside = [&]() {
        if (!declined) CancelCommand();
        declined = true;
    };
    // (a) The land of a pact partner.
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    const int territory = cell ? cell->territory - 1 : -1;
    const int land = territory >= 0 && territory < CountryCount && territory != acting && state_.HasPact(acting, territory)
                         ? territory
                         : -1;
    if (land >= 0) {
        pactAsked = true;
        const std::string text =
            Format("%s陣営領へ攻撃を行います。\n不戦協定が破棄されますが、よろしいですか？", state_.GetCountry(land).name);
        if (!ask(text, TreatyChange{false, land})) setAside();
    }
    // (b) A building of another country.
    if (const BuildingRecord* building = state_.mapContents.GetHexBuilding(column, row)) {
        const int owner = building->owner - 1;
        if (owner >= 0 && owner < CountryCount && owner != acting) {
            std::string text;
            bool alliance = false;
            if (state_.IsAllied(acting, owner)) {
                alliance = true;
                text = "同盟国の建物があります。\n射撃をおこなうと同盟が破棄されますがよろしいですか？";
            } else if (land < 0 && state_.HasPact(acting, owner)) {
                text = Format("%s の建物へ攻撃を行います。\n不戦協定が破棄されますが、よろしいですか？",
                              state_.GetCountry(owner).name);
            }
            if (!text.empty()) {
                (alliance ? allianceAsked : pactAsked) = true;
                if (!ask(text, TreatyChange{alliance, owner})) setAside();
            }
        }
    }
    // (c) A ground troop of another country in the hex.
    if (!(allianceAsked && pactAsked)) {
        // The ground slot, wherever the stacking rule stores it.
        HexStackEntry ground{};
        const bool held = state_.Rules().Ask([&](QMRCGameStateThreadHost& rules) {
            return rules.Context().occupancy.GetHexTroop(column, row, 3, ground);
        });
        const int owner = held ? ground.owner : -1;
        const TroopRecord* troop = held ? state_.GetTroop(ground.code, ground.index) : nullptr;
        const WeaponRecord* weapon = troop ? state_.FindWeapon(troop->weaponId) : nullptr;
        if (weapon && weapon->GetAltitude() == 3 && owner >= 0 && owner < CountryCount && owner != acting) {
            std::string text;
            bool alliance = false;
            if (!allianceAsked && state_.IsAllied(acting, owner)) {
                alliance = true;
                text = "同盟国の部隊へ攻撃を行います。\n締結している全ての同盟が破棄されます。よろしいですか？";
            } else if (!pactAsked && state_.HasPact(acting, owner)) {
                text = Format("%s の部隊へ攻撃を行います。\n不戦協定が破棄されますが、よろしいですか？",
                              state_.GetCountry(owner).name);
            }
            // A no here keeps the fire mode: another hex may be chosen.
            if (!text.empty() && !ask(text, TreatyChange{alliance, owner})) return;
        }
    }
    if (declined) return;
    ClearMarks(0x0C04);
    if (commandMode_.stage == MapStage::MissileLaunch)
        LaunchFromBuilding(column, row);
    else
        ExecuteCommand(kCommandFire, CommandTarget::Fire(HexPos{column, row}, fireMissile_));
}

bool QMRCMapWindow::ConfirmSelfDestruct(const TroopRef& target) {
    const int acting = Commands().State().actingCountry;
    const int country = target.code >= 100 ? target.code - 100 : target.code;
    if (country < 0 || country >= CountryCount || country == acting || !state_.HasPact(acting, country)) return true;
    const std::string text = Format("%s の部隊へ自爆攻撃を行います。\n不戦協定が破棄されますが、よろしいですか？",
                                    state_.GetCountry(country).name);
    if (Ask(text.c_str(), "攻撃確認", MB_YESNO) == IDYES) return true;
    CancelCommand();
    return false;
}

bool QMRCMapWindow::ConfirmOccupy() {
    const int acting = Commands().State().actingCountry;
    const BuildingRecord* building = state_.mapContents.GetHexBuilding(commandColumn_, commandRow_);
    if (!building) return true;
    const int owner = building->owner - 1;
    std::string text;
    if (owner >= 0 && owner < CountryCount && owner != acting) {
        if (state_.IsAllied(acting, owner))
            text = "同盟国の建物を占領します。\n締結している全ての同盟が破棄されます。よろしいですか？";
        else if (state_.HasPact(acting, owner))
            text = Format("%s の建物へ占領を行います。\n不戦協定が破棄されますが、よろしいですか？", state_.GetCountry(owner).name);
    } else if (owner < 0) {
        const MapCellRecord* cell = state_.mapContents.planes.Cell(commandColumn_, commandRow_);
        const int land = cell ? cell->territory - 1 : -1;
        if (land >= 0 && land < CountryCount && land != acting && state_.HasPact(acting, land))
            text = "不戦協定領内で中立建物を占領します。\n不戦協定が破棄されますが、よろしいですか？";
    }
    if (!text.empty() && Ask(text.c_str(), "占領確認", MB_YESNO) != IDYES) {
        CancelCommand();
        return false;
    }
    return true;
}

void QMRCMapWindow::ConfirmDestroy(int column, int row) {
    const int acting = Commands().State().actingCountry;
    const BuildingRecord* building = state_.mapContents.GetHexBuilding(column, row);
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    const int land = cell ? cell->territory - 1 : -1;
    const bool pactLand = land >= 0 && land < CountryCount && land != acting && state_.HasPact(acting, land);
    std::string text;
    if (building) {
        const int owner = building->owner - 1;
        if (owner < 0 && pactLand)
            text = "不戦協定領内で中立建物を破壊します。\n不戦協定が破棄されますが、よろしいですか？";
        else if (owner >= 0 && owner != acting && state_.IsAllied(acting, owner))
            text = "同盟国の建物を破壊します。\n締結している全ての同盟が破棄されます。よろしいですか？";
        else if (owner >= 0 && owner != acting && state_.HasPact(acting, owner))
            text = Format("%s の建物を破壊します。\n不戦協定が破棄されますが、よろしいですか？", state_.GetCountry(owner).name);
    } else if (pactLand) {
        const LandRecord* record = state_.FindLand(cell->landType);
        text = Format("不戦協定領内で%sを破壊します。\n不戦協定が破棄されますが、よろしいですか？",
                      cell->HasRoad() ? "道路" : record ? record->name : "");
    }
    if (!text.empty() && Ask(text.c_str(), "破壊確認", MB_YESNO) != IDYES) {
        CancelCommand();
        return;
    }
    ExecuteCommand(kCommandDestroy, CommandTarget::AtHex(HexPos{column, row}));
}
