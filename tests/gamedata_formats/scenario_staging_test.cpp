// The staging buffers of a scenario read: included on its own (first, before anything that
// could bring its records in), each reader slot points at the buffer of that section and the
// buffers hold as much as a file may carry.
#include "gamedata/QMRCScenarioStaging.h"

#include <gtest/gtest.h>

namespace {

using R = QMRCScenarioReader;

TEST(ScenarioStaging, EverySlotPointsAtItsOwnBufferOfTheFilesLargestSize) {
    QMRCScenarioStaging staging;
    const R::Table table = staging.Table();
    const struct {
        int slot;
        const void* buffer;
    } slots[] = {
        {R::kSlotScenarioHeader, &staging.header}, {R::kSlotMapHeader, &staging.map},
        {R::kSlotCountries, staging.countries},    {R::kSlotRules, &staging.rules},
        {R::kSlotCells, staging.cells.data()},     {R::kSlotLabels, staging.labels.data()},
        {R::kSlotProductionTypes, staging.productionTypes}, {R::kSlotCivilians, &staging.civilians},
    };
    for (const auto& s : slots) EXPECT_EQ(s.buffer, table.slots[s.slot]) << "slot " << s.slot;
    for (int side = 0; side < 9; ++side) {
        EXPECT_EQ(staging.troops[side].data(), table.slots[R::kSlotFirstTroops + side]) << "side " << side;
        EXPECT_EQ(static_cast<size_t>(ScenarioFile::kMaxTroopsPerSide), staging.troops[side].size());
    }
    EXPECT_EQ(static_cast<size_t>(ScenarioFile::kMaxCells), staging.cells.size());
    EXPECT_EQ(static_cast<size_t>(ScenarioFile::kMaxLabels), staging.labels.size());
}

}  // namespace
