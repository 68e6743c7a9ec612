// The campaign side of loading: the first map of a campaign file, the follow-up maps,
// and the pool of troops carried from one map to the next.
#include <cstdio>
#include <functional>
#include <cstring>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCLoadRefusal.h"

namespace {

const uint16_t kPoolFlagMask = 0xDE96;

bool LastWriteTime(const char* path, FILETIME& out) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return false;
    out = data.ftLastWriteTime;
    return true;
}

// Reads the campaign file and takes out its record and one map, or fails without a trace.
// Only that map has to be whole: a damaged later map stops the campaign when it is reached.
bool ReadCampaignMap(const char* path, CampaignRecord* record, int map, std::vector<uint8_t>& image) {
    std::vector<uint8_t> file;
    if (!TryReadWholeFile(path, file)) return false;
    int length = QMRCCampaignFileReader::GetMapLengthFromMemory(file.data(), file.size(), map);
    if (length <= 0) return false;
    image.assign(length, 0);
    QMRCCampaignFileReader::Table table = {};
    table.record = record;
    table.maps[map] = image.data();
    table.mapLengths[map] = length;
    return QMRCCampaignFileReader(&table).ReadMemory(file.data(), file.size());
}

TroopRecord* PoolEntry(QMRCGameState& game, int i) {
    return i >= 0 && i < QMRCGameState::TroopSlotCount
               ? reinterpret_cast<TroopRecord*>(game.campaignPool) + i
               : nullptr;
}

}  // namespace

bool QMRCGameLoader::CheckCampaignFile(const char* path) const {
    std::vector<uint8_t> file;
    if (!ReadChosenFile(path, file)) return false;
    const char* fault = QMRCCampaignFileReader::FileFault(file.data(), file.size());
    CampaignRecord record;
    std::vector<uint8_t> map0;
    if (!fault && !ReadCampaignMap(path, &record, 0, map0))
        fault = "キャンペーンの最初のマップを読み込めません（マップがないか、壊れています）。";
    if (!fault) fault = ScenarioImageFault(map0.data(), map0.size(), false);
    if (fault) ShowLoadRefusal(path, fault);
    return !fault;
}

bool QMRCGameLoader::OpenCampaign(const char* path) {
    CampaignRecord record;
    std::vector<uint8_t> map0;
    if (!ReadCampaignMap(path, &record, 0, map0)) return false;
    if (!LoadScenarioMemory(map0.data(), map0.size())) return false;
    ClearGameHeader();
    GameHeaderRecord& h = loaded_.gameHeader;
    h.campaign = 1;
    h.campaignRecord = record;
    h.campaignMap = 1;
    std::snprintf(h.campaignPath, sizeof h.campaignPath, "%s", path);
    LastWriteTime(path, h.campaignFileTime);
    loaded_.SetTurnWord(TurnState::kGameKind, TurnState::kKindCampaign);
    PickCampaignPlayer();
    return true;
}

void QMRCGameLoader::PickCampaignPlayer() {
    for (int c = 0; c < 8; ++c) {
        const CountryRecord& country = game_.countries[c];
        if (country.player == PlayerUser && country.inGame == 1) {
            loaded_.gameHeader.campaignPlayer = static_cast<uint8_t>(c);
            loaded_.gameHeader.playerTroopLimit = static_cast<int16_t>(country.troopLimit);
            break;
        }
    }
    game_.campaignPoolCount = 0;
    std::memset(game_.campaignPool, 0, QMRCGameState::TroopSlotCount * sizeof(TroopRecord));
}

int QMRCGameLoader::ChooseNextCampaignMap() const {
    const GameHeaderRecord& h = loaded_.gameHeader;
    if (h.campaign != 1 || h.campaignMap < 1) return -1;
    const CountryRecord& player = game_.countries[h.campaignPlayer & 7];
    int outcome = CampaignFile::kDraw;
    if (player.player && player.inGame == 1 && player.result >= 1 && player.result <= 99)
        outcome = CampaignFile::kWin;
    else if (!player.player || player.inGame != 1 || player.result > 100)
        outcome = CampaignFile::kLoss;
    return CampaignFile::NextMap(h.campaignRecord, h.campaignMap - 1, outcome);
}

bool QMRCGameLoader::LoadNextCampaignMap() {
    GameHeaderRecord& h = loaded_.gameHeader;
    FILETIME now = {};
    std::vector<uint8_t> image;
    CampaignRecord record;
    const bool unchanged = LastWriteTime(h.campaignPath, now) && CompareFileTime(&now, &h.campaignFileTime) == 0;
    const bool same = unchanged && loaded_.nextCampaignMap >= 0 &&
                      ReadCampaignMap(h.campaignPath, &record, loaded_.nextCampaignMap, image);
    if (!same || !LoadScenarioMemory(image.data(), image.size())) {
        ClearScenarioData();
        // A file still there and unchanged whose map cannot be read is damaged, not missing.
        char text[400];
        std::snprintf(text, sizeof text,
                      unchanged ? "キャンペーンファイルのマップが壊れているため、中止します。\n%s"
                                : "キャンペーンマップファイルが存在しないため、中止します。\n%s",
                      h.campaignPath);
        swMessageBox(theApp.MessageOwner(), text, "中止", MB_OK | MB_ICONSTOP);
        return false;
    }
    h.campaignMap = static_cast<uint8_t>(loaded_.nextCampaignMap + 1);
    loaded_.SetTurnWord(TurnState::kGameKind, TurnState::kKindCampaign);
    loaded_.nextCampaignMap = -1;
    return true;
}

namespace {

int FindFreeDeploySerial(QMRCGameState& game) {
    std::vector<bool> used(1001, false);
    for (int i = 0; i < QMRCGameState::TroopSlotCount; ++i) {
        const TroopRecord* t = PoolEntry(game, i);
        if (!t->IsEmpty() && t->serial <= 1000) used[t->serial] = true;
    }
    for (int s = 1; s <= 1000; ++s)
        if (!used[s]) return s;
    return -1;
}

void MarkPooled(TroopRecord& t) {
    t.flags &= kPoolFlagMask;
    t.SetState(TroopRecord::kInCampaignPool);
    t.column = 0;
    t.row = 0;
    std::memset(t.orders, 0, 4);  // the placed-troop index
}

}  // namespace

void QMRCGameLoader::PoolPlayerTroops() {
    const int player = loaded_.gameHeader.campaignPlayer & 7;
    std::function<void(int)> poolCargo = [&](int entry) {
        TroopRecord& carrier = *PoolEntry(game_, entry);
        bool kept = false;
        for (int k = 0; k < TroopRecord::kCargoEntries; ++k) {
            int side = 0;
            int ref = carrier.GetCargo(k, side);
            if (ref == 0) continue;
            // Civilians aboard stay behind with their map; so does cargo that no longer fits.
            const TroopRecord* cargo = side == 8 ? nullptr : map_.troops.GetTroop(player, ref - 1);
            if (!cargo || cargo->IsEmpty() || game_.campaignPoolCount >= QMRCGameState::TroopSlotCount) {
                carrier.ClearCargo(k);
                continue;
            }
            int d = game_.campaignPoolCount++;
            TroopRecord& copy = *PoolEntry(game_, d);
            copy = *cargo;
            carrier.SetCargo(k, d);
            copy.carrierRef = static_cast<uint16_t>(entry + 1);
            copy.serial = static_cast<uint16_t>(FindFreeDeploySerial(game_));
            copy.condition = copy.goalColumn = copy.goalRow = 0;
            copy.ClearAutoMove();
            MarkPooled(copy);
            copy.flags |= TroopRecord::kCarried;
            if (copy.HasFlag(TroopRecord::kCarries)) poolCargo(d);
            kept = true;
        }
        if (!kept) carrier.flags &= static_cast<uint16_t>(~TroopRecord::kCarries);
    };
    for (int i = 0; i < map_.troops.GetUsedCount(player); ++i) {
        const TroopRecord& t = *map_.troops.GetTroop(player, i);
        if (t.IsEmpty() || t.HasFlag(TroopRecord::kCarried)) continue;
        const WeaponRecord* w = game_.FindWeapon(t.weaponId);
        if (w && w->unitClass == UnitClassHeadquarters) continue;
        if (game_.campaignPoolCount >= QMRCGameState::TroopSlotCount) break;
        int n = game_.campaignPoolCount++;
        TroopRecord& copy = *PoolEntry(game_, n);
        copy = t;
        copy.serial = static_cast<uint16_t>(FindFreeDeploySerial(game_));
        if (copy.HasFlag(TroopRecord::kProducing)) copy.productionCountdown = 0;
        copy.condition = copy.goalColumn = copy.goalRow = 0;
        copy.ClearAutoMove();
        MarkPooled(copy);
        if (copy.HasFlag(TroopRecord::kCarries)) poolCargo(n);
    }
}

void QMRCGameLoader::CompactCampaignPool() {
    int renumber[QMRCGameState::TroopSlotCount] = {};  // old index -> new index + 1
    int kept = 0;
    for (int i = 0; i < QMRCGameState::TroopSlotCount; ++i) {
        TroopRecord& t = *PoolEntry(game_, i);
        if (t.GetState() != TroopRecord::kInCampaignPool) continue;
        renumber[i] = kept + 1;
        if (i != kept) *PoolEntry(game_, kept) = t;
        ++kept;
    }
    for (int i = kept; i < QMRCGameState::TroopSlotCount; ++i) *PoolEntry(game_, i) = TroopRecord{};
    game_.campaignPoolCount = kept;
    for (int i = 0; i < kept; ++i) {
        TroopRecord& t = *PoolEntry(game_, i);
        if (t.HasFlag(TroopRecord::kCarried)) {
            int old = t.carrierRef - 1;
            int now = old >= 0 && old < QMRCGameState::TroopSlotCount ? renumber[old] : 0;
            t.carrierRef = static_cast<uint16_t>(now);
            if (!now) t.flags &= static_cast<uint16_t>(~TroopRecord::kCarried);
        }
        if (t.HasFlag(TroopRecord::kCarries)) {
            bool any = false;
            for (int k = 0; k < TroopRecord::kCargoEntries; ++k) {
                int side = 0;
                int ref = t.GetCargo(k, side);
                if (ref == 0) continue;
                int now = ref - 1 < QMRCGameState::TroopSlotCount && side != 8 ? renumber[ref - 1] : 0;
                if (now)
                    t.SetCargo(k, now - 1);
                else
                    t.ClearCargo(k);
                any = any || now;
            }
            if (!any) t.flags &= static_cast<uint16_t>(~TroopRecord::kCarries);
        }
    }
}
