#include "game/ai/QMRCThinkProc.h"

#include <windows.h>

#include <algorithm>

#include "game/ai/QMRCGhostTroopCheck.h"
#include "game/ai/QMRCTargetCountry.h"
#include "game/ai/QMRCThinkDoctrine.h"
#include "game/rules/services/QMRCComputerPlayer.h"
#include "game/rules/services/QMRCWindowServices.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"

namespace {
const int kMoveTypeWheeledA = 9;
const int kBalanced = 2;
}  // namespace

QMRCThinkProc::QMRCThinkProc(QMRCThinkContext& context, int side)
    : context_(context), world_(context.world), side_(side) {
    attitude_ = side >= CountryCount ? kBalanced : world_.state.GetCountry(side).attitude;
    world_.state.ForgetPause();
    context_.OpenProgressWindow();
    context_.BringMainWindowToFront();
    context_.PostThinkProgress(0, true);
    context_.Pause(500);  // the 0 percent stays on show a moment
    context_.StartThinkProgress(side);
}


int QMRCThinkProc::Run() {
    if (side_ < CountryCount) ChooseTargetCountry();
    if (!world_.board.GetRuleOption(RuleSwitchId::SupplyPhase) && runAutoSupply) runAutoSupply(supplyOwner, side_);
    int result = ThinkComplete;
    try {
        QMRCThinkDoctrine doctrine(context_, side_, attitude_);
        doctrine.Run();
    } catch (const QMRCThinkProcActionExp& end) {
        result = end.code;
    }
    if (result == ThinkComplete) {
        context_.BringMainWindowToFront();
        context_.PostThinkProgress(100, true);
        context_.Pause(1000);  // and so do the 100 percent
        CheckConsistency();
        context_.BringMainWindowToFront();
        context_.CloseProgressWindow(true);
    } else {
        context_.CloseProgressWindow(false);
    }
    world_.state.ForgetPause();  // a request (or answer) left over must not stop the next turn
    return result;
}

void QMRCThinkProc::CheckConsistency() {
    if (!context_.debugSwitch || !context_.debugSwitch()) return;
    const std::string report = CollectGhostTroops(world_);
    if (!report.empty() && world_.windows) world_.windows->ReportGhostTroops(report);
}

void QMRCThinkProc::ChooseTargetCountry() {
    const int own = side_;
    QMRCTargetChoice choice;
    const HexPos ownCapital = world_.CapitalHex(own);
    auto costTo = [&](HexPos hex) {
        // The cost from the own capital is the cost from that hex, read from the own side.
        const int cost = rules::DistanceFromCapital(world_.game, own, kMoveTypeWheeledA, hex.column, hex.row);
        return cost < 0 ? kUnreachableDistance : std::min(cost, kUnreachableDistance);
    };
    for (int c = 0; c < CountryCount; ++c) {
        if (c == own || !world_.board.TakesPart(c)) continue;
        if (world_.board.IsHostile(own, c))
            choice.relation[c] = QMRCTargetChoice::Hostile;
        else if (world_.board.HasPact(own, c))
            choice.relation[c] = QMRCTargetChoice::Pact;
        else
            continue;
        const HexPos capital = world_.CapitalHex(c);
        choice.capitalCost[c] = costTo(capital);
        choice.capitalHexDistance[c] = GetHexDistance(ownCapital, capital);
        int nearest = 0;
        for (const BuildingRecord& b : world_.state.mapContents.buildings) {
            if (b.owner != c + 1 || !world_.OnMap(b.column, b.row)) continue;
            const int cost = costTo(HexPos{b.column, b.row});
            if (cost < kUnreachableDistance && (nearest == 0 || cost < nearest)) nearest = cost;
        }
        choice.nearestBuildingCost[c] = nearest;
    }
    const QMRCThinkWorld& world = world_;
    const int target = PickTargetCountry(choice, [&world](int lo, int hi) { return world.Random(lo, hi); });
    world_.state.GetCountry(own).targetCountry = static_cast<uint16_t>(target);
}
