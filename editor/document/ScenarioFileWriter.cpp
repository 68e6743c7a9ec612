#include "editor/document/ScenarioFileWriter.h"

#include <cstring>

#include "framework/swError.h"
#include "gamedata/QMRCByteStream.h"

using namespace ScenarioFile;

namespace {

int MapCells(const MapHeaderRecord* map) { return map ? map->width * map->height : 0; }

}  // namespace

void ScenarioFileWriter::FillHeader(ScenarioFileHeader& header) const {
    const ScenarioFileSources& s = sources_;
    std::memset(&header, 0, sizeof header);
    std::memcpy(header.magic, kMagics[kCurrentVersion - 1], kMagicLength);
    header.headerLength = kHeaderLength;

    struct Shape { int size, count; } shapes[kReadEntries];
    shapes[kScenarioHeader] = {kScenarioHeaderSize, 1};
    shapes[kMapHeader] = {kMapHeaderSize, 1};
    shapes[kCountryRecords] = {kCountrySize, kCountries};
    shapes[kRules] = {kRuleSize, 1};
    shapes[kCells] = {kCellSize, MapCells(s.mapHeader)};
    shapes[kLabels] = {kLabelSize, s.labelCount};
    for (int side = 0; side < kSides; ++side)
        shapes[kFirstTroops + side] = {kTroopSize, s.troops[side] ? s.troopCounts[side] : 0};
    shapes[kProductionTypes] = {kProductionTypeSize, kCountries};
    shapes[kCivilians] = {kCivilianSize, 1};
    bool withScenario = IsScenario() || s.intermediate;
    for (int p = 0; p < 2; ++p)
        shapes[kPicture1 + p] = {withScenario && s.pictures[p] ? s.pictureLengths[p] : 0, 1};

    int32_t position = kHeaderLength;
    for (int n = 0; n < kReadEntries; ++n) {
        if (n == kScenarioHeader && !withScenario) continue;  // a map: entry 0 stays zero
        header.entries[n] = {position, shapes[n].size, shapes[n].count};
        position += shapes[n].size * shapes[n].count;
    }
}

std::vector<uint8_t> ScenarioFileWriter::BuildImage() const {
    const ScenarioFileSources& s = sources_;
    ScenarioFileHeader header;
    FillHeader(header);
    QMRCByteWriter out;
    out.Write(&header, sizeof header);

    auto section = [&](int n, const void* data) {
        const ScenarioDirectoryRecord& e = header.entries[n];
        size_t bytes = static_cast<size_t>(e.elementSize) * e.count;
        if (data)
            out.Write(data, bytes);
        else
            out.WriteZeros(bytes);
    };
    if (header.entries[kScenarioHeader].count) section(kScenarioHeader, s.scenarioHeader);
    MapHeaderRecord map = {};
    if (s.mapHeader) map = *s.mapHeader;
    if (s.intermediate) std::memcpy(map.magic, kIntermediateMarker, kMagicLength);
    section(kMapHeader, &map);
    section(kCountryRecords, s.countries);
    section(kRules, s.rules);
    section(kCells, s.cells);
    section(kLabels, s.labels);
    for (int side = 0; side < kSides; ++side) section(kFirstTroops + side, s.troops[side]);
    for (int c = 0; c < kCountries; ++c) {
        if (s.productionTypes[c])
            out.Write(s.productionTypes[c], kProductionTypeSize);
        else
            out.WriteZeros(kProductionTypeSize);
    }
    section(kCivilians, s.civilians);
    section(kPicture1, s.pictures[0]);
    section(kPicture2, s.pictures[1]);

    // The extra block is empty; its offset closes the file.
    out.WriteInt32(static_cast<int32_t>(out.Size()));
    return std::move(out.Bytes());
}

bool ScenarioFileWriter::Write(const char* path) const {
    return WriteWholeFileOrReport(path, BuildImage());
}
