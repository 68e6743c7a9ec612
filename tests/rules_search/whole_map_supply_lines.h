// The supply-line update done the plain way, for comparison: a fresh link map per country
// and every hex of the map cleared and then written row by row.
#pragma once
#include <cstdint>
#include <vector>

struct QMRCRulesContext;

namespace fixture {

void WholeMapSupplyLines(QMRCRulesContext& game);

// What an update leaves: both supply bytes of every hex and every building's flag word.
struct SupplyLinePicture {
    std::vector<uint8_t> links, reached;
    std::vector<uint16_t> buildingFlags;
    bool operator==(const SupplyLinePicture& o) const {
        return links == o.links && reached == o.reached && buildingFlags == o.buildingFlags;
    }
};
SupplyLinePicture TakeSupplyLinePicture(QMRCRulesContext& game);
void RestoreBuildingFlags(QMRCRulesContext& game, const SupplyLinePicture& picture);

}  // namespace fixture
