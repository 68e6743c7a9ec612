#include "game/rules/search/QMRCTargetTroopSearch.h"

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "gamedata/WeaponRecord.h"

QMRCTargetTroopSearch::QMRCTargetTroopSearch(const QMRCRulesContext& game, int country, int index,
                                             int targetColumn, int targetRow, bool moving,
                                             ValidTarget validTarget)
    : QMRCHexAreaSearch(rules::MapWidth(game), rules::MapHeight(game)),
      game_(game),
      targetColumn_(targetColumn),
      targetRow_(targetRow),
      moving_(moving),
      validTarget_(std::move(validTarget)) {
    const int torpedoRange = game.troopRules.GetRangeOfKind(country, index, ArmamentTorpedo, moving);
    if (torpedoRange > 1) {
        torpedoReach_.reset(new QMRCMoveRange(game));
        torpedoReach_->InitAtHex(country, targetColumn, targetRow, kTorpedoMoveType, kUnderWaterLayer);
        torpedoReach_->movePoints = torpedoRange;
        torpedoReach_->safePass = 1;
        torpedoReach_->markTroops = 0;
        torpedoReach_->Compute();
    }
}

void QMRCTargetTroopSearch::Visit(int column, int row) {
    if (!validTarget_) return;
    rules::HexTroopRefs list;
    rules::ListHexTroops(game_, column, row, list);
    for (const rules::HexTroopRef& entry : list)
        if (validTarget_(column, row, entry.code, entry.index, moving_, torpedoReach_.get()))
            troops.push_back(PackTroop(entry.code, entry.index));
}
