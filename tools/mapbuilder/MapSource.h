// A map or scenario written as readable text (see data/maps/README.md), turned into the
// records of the file format.
#pragma once
#include <string>
#include <vector>

#include "editor/document/ScenarioFileWriter.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"

class MasterTables;

struct BuiltScenario {
    std::string outputName;  // the file name in the map folder
    bool isScenario = false;
    ScenarioHeader header = {};
    MapHeaderRecord map = {};
    ScenarioCountryRecord countries[8] = {};
    uint8_t rules[52] = {};
    std::vector<ScenarioCellRecord> cells;
    std::vector<MapLabelRecord> labels;
    std::vector<TroopRecord> troops[9];
    std::vector<uint8_t> productionTypes = std::vector<uint8_t>(8 * 2534);
    CivilianRecord civilians = {};
    std::vector<uint8_t> pictures[2];  // the briefing's and the ending's pictures (scenarios)

    ScenarioFileSources Sources() const;
    std::vector<uint8_t> Image() const;
};

// False with "file:line: message" in error when the source is wrong.
bool BuildScenarioFromSource(const std::string& path, const MasterTables& master,
                             BuiltScenario& out, std::string& error);
