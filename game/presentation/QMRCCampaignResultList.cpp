#include "game/presentation/QMRCCampaignResultList.h"

#include "game/info/QMRCTroopSorting.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

const char* const kCampaignListLayerNames[kCampaignListLayers] = {"超高空", "高空", "低空", "地上", "海上", "海中"};

bool CampaignResultPrecedes(const QMRCCampaignRow& a, const QMRCCampaignRow& b) {
    const bool headerA = a.code == kCampaignListHeaderCode, headerB = b.code == kCampaignListHeaderCode;
    if (headerA && headerB) return a.index < b.index;
    if (headerA) return a.Layer() <= b.Layer();
    if (headerB) return a.Layer() < b.Layer();
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.rank != b.rank) return a.rank > b.rank;
    return static_cast<unsigned char>(a.unitClass) < static_cast<unsigned char>(b.unitClass);
}

void CompleteCampaignResultRows(std::vector<QMRCCampaignRow>& rows) {
    if (rows.empty()) return;
    bool used[kCampaignListLayers] = {};
    for (const QMRCCampaignRow& r : rows)
        if (r.layer >= 0 && r.layer < kCampaignListLayers) used[r.layer] = true;
    for (int layer = 0; layer < kCampaignListLayers; ++layer)
        if (used[layer])
            for (int row = 0; row < 4; ++row) rows.push_back({kCampaignListHeaderCode, layer * 10 + row, layer});
    SortByComparator(rows, CampaignResultPrecedes);
}

std::vector<QMRCCampaignRow> BuildCampaignResultRows(QMRCGameState& state, int country) {
    std::vector<QMRCCampaignRow> rows;
    auto add = [&](const TroopRecord* t, int code, int index) {
        if (!t || t->GetState() == TroopRecord::kEmpty) return;
        const WeaponRecord* w = state.FindWeapon(t->weaponId);
        QMRCCampaignRow row{code, index};
        row.layer = w ? w->GetAltitude() : 3;
        if (row.layer < 0 || row.layer >= kCampaignListLayers) row.layer = 3;
        row.rank = GetExperienceRank(t->experience);
        row.unitClass = w ? w->unitClass : 0;
        rows.push_back(row);
    };
    if (country >= 0 && country < CountryCount) {
        QMRCTroopTables& troops = state.mapContents.troops;
        for (int i = 0; i < troops.GetUsedCount(country); ++i) add(troops.GetTroop(country, i), country, i);
    }
    const TroopRecord* pool = reinterpret_cast<const TroopRecord*>(state.campaignPool);
    for (int i = 0; pool && i < state.campaignPoolCount; ++i) add(pool + i, kCampaignListPoolCode, i);
    CompleteCampaignResultRows(rows);
    return rows;
}

int CampaignListHeight(const std::vector<QMRCCampaignRow>& rows) {
    return rows.empty() ? 0 : static_cast<int>(rows.size()) * kCampaignListRowHeight + 400;
}
