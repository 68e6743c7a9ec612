// The list of a campaign's surviving troops on the results report: the player's troops and
// the carried-over pool, grouped by altitude layer under four header rows per layer, each
// layer's troops by experience rank (highest first) and weapon class.
#pragma once
#include <vector>

class QMRCGameState;

const int kCampaignListLayers = 6;
extern const char* const kCampaignListLayerNames[kCampaignListLayers];
const int kCampaignListRowHeight = 20;
const int kCampaignListPoolCode = 8, kCampaignListHeaderCode = 9;

struct QMRCCampaignRow {
    int code;   // 0-7 a troop of that country, 8 a pool record, 9 a header row
    int index;  // troop index, pool place, or layer x 10 + header row (0-3)
    int layer = 0;
    int rank = 0;
    int unitClass = 0;
    int Layer() const { return code == kCampaignListHeaderCode ? index / 10 : layer; }
};

bool CampaignResultPrecedes(const QMRCCampaignRow& a, const QMRCCampaignRow& b);
// Adds the header rows of the layers that hold a troop and sorts; empty stays empty.
void CompleteCampaignResultRows(std::vector<QMRCCampaignRow>& rows);
std::vector<QMRCCampaignRow> BuildCampaignResultRows(QMRCGameState& state, int country);
// The list's scroll length: its rows and one page more; 0 without a list.
int CampaignListHeight(const std::vector<QMRCCampaignRow>& rows);
