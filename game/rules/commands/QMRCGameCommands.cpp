#include "game/rules/commands/QMRCGameCommands.h"

#include "game/rules/supply/TroopResupply.h"
#include "gamedata/QMRCGameState.h"

QMRCGameCommands::QMRCGameCommands(QMRCGameState& state, QMRCRulesContext& context, QMRCTurnState& turn)
    : state_(state),
      context_(context),
      turn_(turn),
      host_(state, context, turn),
      values_(state.mapContents, context.services, context.troopRules, context.occupancy, state.randomPool, host_),
      attack_(values_, commandState_),
      interception_(values_, commandState_, attack_),
      move_(values_, commandState_, attack_, interception_),
      missiles_(values_, commandState_, attack_, interception_),
      range_(context),
      actingRange_(range_),
      availability_(values_, kPhaseAction),
      selection_(values_, commandState_, actingRange_, availability_),
      targets_(values_) {
    move_.SetMissiles(&missiles_);
    host_.Attach(commandState_, values_, interception_, selection_, targets_);
}

QMRCGameCommands::~QMRCGameCommands() = default;

void QMRCGameCommands::SetSupplySources(QMRCSupplySources* sources) {
    move_.SetResupply(nullptr);
    resupply_.reset();
    if (!sources) return;
    resupply_.reset(new QMRCTroopResupply(context_.troopRules, context_.occupancy, state_.mapContents,
                                          context_.services, *sources));
    move_.SetResupply(resupply_.get());
}

QMRCCommandAvailability& QMRCGameCommands::Availability() {
    availability_.SetPhase(turn_.phase);
    return availability_;
}

void QMRCGameCommands::FlyMissiles(int country) {
    if (country < 0 || country >= CountryCount) return;
    const int code = QMRCTroopTables::kMissileSideBase + country;
    QMRCTroopTables& troops = state_.mapContents.troops;
    for (int m = 0; m < troops.GetUsedCount(code) && !turn_.gameOver; ++m) {
        const TroopRecord* missile = troops.GetTroop(code, m);
        if (missile && missile->IsOnMap() && !missile->HasFlag(TroopRecord::kProducing))
            missiles_.FlyMissile(country, m);
    }
}

void QMRCGameCommands::RunInterceptionPass(int country) { missiles_.RunInterceptionPass(country); }

void QMRCGameCommands::EndTroopActionDirect() { selection_.EndActionDirect(); }
