// The game state's loading and saving: thin forwards to QMRCGameLoader, which works on the
// game state and its loaded game; and the scenario's texts.
#include <cstring>
#include <memory>

#include "framework/swError.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCSaveGameFile.h"

bool QMRCGameState::LoadScenarioFile(const char* path) {
    return QMRCGameLoader(*this, loadedGame).LoadScenarioFile(path);
}

bool QMRCGameState::LoadScenarioMemory(const void* image, size_t length) {
    return QMRCGameLoader(*this, loadedGame).LoadScenarioMemory(image, length);
}

bool QMRCGameState::OpenCampaign(const char* path) {
    return QMRCGameLoader(*this, loadedGame).OpenCampaign(path);
}

bool QMRCGameState::LoadNextCampaignMap() {
    return QMRCGameLoader(*this, loadedGame).LoadNextCampaignMap();
}

void QMRCGameState::PickCampaignPlayer() { QMRCGameLoader(*this, loadedGame).PickCampaignPlayer(); }
void QMRCGameState::PoolPlayerTroops() { QMRCGameLoader(*this, loadedGame).PoolPlayerTroops(); }
void QMRCGameState::CompactCampaignPool() { QMRCGameLoader(*this, loadedGame).CompactCampaignPool(); }
void QMRCGameState::ClearGameHeader() { QMRCGameLoader(*this, loadedGame).ClearGameHeader(); }
void QMRCGameState::ClearScenarioData() { QMRCGameLoader(*this, loadedGame).ClearScenarioData(); }

TroopRecord* QMRCGameState::GetPoolTroop(int index) {
    if (!campaignPool || index < 0 || index >= TroopSlotCount) return nullptr;
    return reinterpret_cast<TroopRecord*>(campaignPool) + index;
}

bool QMRCGameState::WriteSaveGame(const char* path, bool remember, bool quiet) {
    return QMRCGameLoader(*this, loadedGame).WriteSaveGame(path, remember, quiet);
}

bool QMRCGameState::ReadSaveGame(const char* path) {
    return QMRCGameLoader(*this, loadedGame).ReadSaveGame(path);
}

int QMRCGameState::GetSaveVersion(const char* magic16) { return SaveGameFile::GetSaveVersion(magic16); }

const char* QMRCGameState::GetSaveExtension() const {
    return SaveGameFile::GetSaveExtension(loadedGame.TurnWord(TurnState::kGameKind), IsSimpleMode());
}

// ---- Scenario texts and pictures ------------------------------------------------------

namespace {
// The nine texts of a scenario header, in file order.
template <typename Header, typename Visit>
void ForEachText(Header& h, Visit visit) {
    visit(h.briefingHeadline, sizeof h.briefingHeadline);
    visit(h.briefingSubheading, sizeof h.briefingSubheading);
    visit(h.briefingBody, sizeof h.briefingBody);
    visit(h.orderName, sizeof h.orderName);
    visit(h.orderBody, sizeof h.orderBody);
    visit(h.conditions, sizeof h.conditions);
    visit(h.participants, sizeof h.participants);
    visit(h.endingHeadline, sizeof h.endingHeadline);
    visit(h.endingBody, sizeof h.endingBody);
}
}  // namespace

void QMRCGameState::CopyScenarioHeader(ScenarioHeader& out) const {
    out = loadedGame.scenarioHeader;
    // A text that fills its field has no terminator of its own.
    ForEachText(out, [](char* text, size_t size) { text[size - 1] = '\0'; });
}

bool QMRCGameState::HasScenarioText() const {
    bool any = false;
    ForEachText(loadedGame.scenarioHeader, [&any](const char* text, size_t) { any = any || text[0] != '\0'; });
    return any;
}
