// Around a troop that lays bridges: the land hexes from which one or more bridge hexes
// would reach land in another region, or land that is dear to reach without a bridge.
// Each hit packs its first two bridge or landing hexes; one-hex bridges sort first.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/rules/search/QMRCHexAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"

struct QMRCRulesContext;

class QMRCRoadLinkSearch : public QMRCHexAreaSearch {
public:
    // regionOf: the computer player's region label of a hex (0 = none).
    QMRCRoadLinkSearch(const QMRCRulesContext& game, const QMRCMoveRange& troopRange, int homeRegion,
                       const QMRCMoveRange& secondRange, std::function<int(int column, int row)> regionOf);
    int bestCost = 1000;

    static int32_t PackHexes(HexPos first, HexPos second);
    // The first and second hex a hit's value holds.
    static HexPos FirstHex(int32_t packed) { return HexPos{packed & 0xFF, (packed >> 8) & 0xFF}; }
    static HexPos SecondHex(int32_t packed) { return HexPos{(packed >> 16) & 0xFF, (packed >> 24) & 0xFF}; }

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByExtra(); }

private:
    struct Landing {
        bool accepted = false;
        bool candidate = false;
    };
    int SideMask(int column, int row, bool facing) const;
    bool TouchesBridgeBuilding(const HexPos& hex) const;
    Landing LandingStep(const HexPos& bridge, const HexPos& origin, bool recording, int limit);
    int BridgeChain(const HexPos& bridge, int depth, const HexPos& origin, int limit);
    void Record(const HexPos& origin, const HexPos& first, const HexPos& second, int extra);

    const QMRCRulesContext& game_;
    const QMRCMoveRange& troopRange_;
    const QMRCMoveRange& secondRange_;
    int homeRegion_;
    std::function<int(int, int)> regionOf_;
    std::vector<uint8_t> work_;
};
