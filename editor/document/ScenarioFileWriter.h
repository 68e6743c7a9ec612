// Writes maps, scenarios and intermediate files in the current (version 4) format. The
// one writer of the format: the editor's document and the map builder both use it.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/ScenarioFileFormat.h"

// Where each section comes from. A null scenario header makes a map file (entry 0 all
// zero, no pictures); a null troop table writes no troops for that side.
struct ScenarioFileSources {
    const ScenarioHeader* scenarioHeader = nullptr;
    const MapHeaderRecord* mapHeader = nullptr;
    const ScenarioCountryRecord* countries = nullptr;  // 8
    const void* rules = nullptr;                       // 52 bytes
    const ScenarioCellRecord* cells = nullptr;         // width x height, row by row
    const void* labels = nullptr;                      // 37 bytes each
    int labelCount = 0;
    const void* troops[ScenarioFile::kSides] = {};     // 154 bytes each
    int troopCounts[ScenarioFile::kSides] = {};
    const void* productionTypes[ScenarioFile::kCountries] = {};  // 2534 bytes each
    const CivilianRecord* civilians = nullptr;
    const void* pictures[2] = {};
    int pictureLengths[2] = {};
    bool intermediate = false;  // marks the map header and keeps section 0 present
};

class ScenarioFileWriter {
public:
    explicit ScenarioFileWriter(const ScenarioFileSources& sources) : sources_(sources) {}

    void FillHeader(ScenarioFileHeader& header) const;
    // The complete file: header, sections, the empty extra block and its offset.
    std::vector<uint8_t> BuildImage() const;
    // Writes the file in place of any old one; a failure is shown over the main window,
    // leaves the old file as it was and returns false.
    bool Write(const char* path) const;

private:
    bool IsScenario() const { return sources_.scenarioHeader != nullptr; }
    const ScenarioFileSources& sources_;
};
