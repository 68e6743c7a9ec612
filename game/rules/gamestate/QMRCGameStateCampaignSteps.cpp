// The game thread's campaign steps on the game state: the outcome of a campaign map, the
// follow-up map with the troops carried over to it, and the deployment before its first turn.
#include "framework/swError.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/history/QMRCResultQueries.h"
#include "game/rules/victory/QMRCVictory.h"
#include "gamedata/CampaignFileFormat.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCGameState.h"

namespace {
const uint16_t kTroopsCleared = 8;  // the country record's state word after the deployment
}

void QMRCGameStateThreadHost::TakeCampaignState() {
    const GameHeaderRecord& header = state_.loadedGame.gameHeader;
    turn_.campaign = header.campaign == 1;
    turn_.campaignMap = header.campaignMap;
    turn_.campaignCountry = header.campaignPlayer & 7;
    // Only a country in the game can take its carried-over troops; the pool waits otherwise.
    turn_.carriedOverCount = state_.TakesPart(turn_.campaignCountry) ? state_.campaignPoolCount : 0;
    turn_.nextMapIndex = -1;
}

bool QMRCGameStateThreadHost::LoadNextCampaignMap(int index) {
    state_.loadedGame.nextCampaignMap = index;
    if (!state_.LoadNextCampaignMap()) return false;  // the loader has told the user
    // The player reads what the new map is about before anything of it starts.
    Windows().ShowNextMapBriefing();
    // A new map starts a new game: nothing of the last map's turns goes on.
    turn_.stats.Clear();
    turn_.delegated = false;
    turn_.gameOver = 0;
    turn_.turn = 0;
    turn_.phase = PhaseStart;
    turn_.currentCountry = NoCurrentCountry;
    // The map starts as one the user picks: its troops at full strength, their complement
    // counted from there. The troops carried over are placed later and keep their losses.
    Context().troopRules.RefillAllTroops();
    if (startLoadedMap) startLoadedMap();
    TakeCampaignState();
    return true;
}

void QMRCGameStateThreadHost::PoolPlayerTroops() { state_.PoolPlayerTroops(); }

void QMRCGameStateThreadHost::CompactCampaignPool() { state_.CompactCampaignPool(); }

void QMRCGameStateThreadHost::ClearCountryTroops(int country) {
    if (country < 0 || country >= CountryCount) return;
    state_.GetCountry(country).state76 = kTroopsCleared;
    QMRCTroopTables& troops = state_.mapContents.troops;
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        TroopRecord* troop = troops.GetTroop(country, i);
        if (troop && !troop->IsEmpty()) troop->ClearCounters();
    }
}

void QMRCGameStateThreadHost::BeginCampaignDeploy() {
    QMRCGameStateDeploymentRules rules(state_);
    QMRCCampaignDeployment(state_, state_.loadedGame, rules).Begin();
    // The deployment window answers through the deploy wait; with no window to ask, the
    // deployment is declined and the map does not start.
    if (!Windows().OpenCampaignDeployment()) state_.campaignDeploy.Release(0);
}

bool QMRCGameStateThreadHost::HasPlayerCountryWon() {
    return QMRCResultQueries(state_.countries, turn_).HasPlayerCountryWon();
}

bool QMRCGameStateThreadHost::HasPlayerCountryLost() {
    return QMRCResultQueries(state_.countries, turn_).HasPlayerCountryLost();
}

void QMRCGameStateThreadHost::GetCampaignLink(int outcome, int& kind, int& target) {
    kind = CampaignFile::kEnd;
    target = -1;
    const int map = turn_.campaignMap - 1;
    if (map < 0 || map >= CampaignFile::kMaps || outcome < 0 || outcome > 2) return;
    const CampaignMapRecord& entry = state_.loadedGame.gameHeader.campaignRecord.maps[map];
    kind = entry.linkKind[outcome];
    target = entry.linkTarget[outcome];
    // A link to a map the campaign cannot hold ends the campaign.
    if (kind == CampaignFile::kGoTo && target >= CampaignFile::kMaps) kind = CampaignFile::kEnd;
}
