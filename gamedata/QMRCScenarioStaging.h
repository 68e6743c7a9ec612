// Buffers for every section of a scenario file, so that a file is read whole before any
// of it reaches a game or a document: a damaged file changes nothing.
#pragma once
#include <vector>

#include "gamedata/MapCellRecord.h"
#include "gamedata/ProductionTypeRecord.h"
#include "gamedata/QMRCScenarioReader.h"
#include "gamedata/RuleRecord.h"
#include "gamedata/ScenarioFileFormat.h"
#include "gamedata/TroopRecord.h"

struct QMRCScenarioStaging {
    // Whether the staging holds the map's cells: a reader that takes them a row at a time
    // (the game's loader) stages the rest without them.
    enum class Cells { Held, TakenByRows };

    ScenarioHeader header = {};
    MapHeaderRecord map = {};
    ScenarioCountryRecord countries[8] = {};
    RuleRecord rules = {};
    std::vector<ScenarioCellRecord> cells;  // empty when taken by rows
    std::vector<MapLabelRecord> labels = std::vector<MapLabelRecord>(ScenarioFile::kMaxLabels);
    std::vector<TroopRecord> troops[9];
    ProductionTypeRecord productionTypes[8] = {};
    CivilianRecord civilians = {};

    explicit QMRCScenarioStaging(Cells held = Cells::Held)
        : cells(held == Cells::Held ? ScenarioFile::kMaxCells : 0) {
        for (auto& t : troops) t.assign(ScenarioFile::kMaxTroopsPerSide, TroopRecord{});
    }

    // The reader's slot table pointing into these buffers.
    QMRCScenarioReader::Table Table() {
        QMRCScenarioReader::Table t = {};
        t.slots[QMRCScenarioReader::kSlotScenarioHeader] = &header;
        t.slots[QMRCScenarioReader::kSlotMapHeader] = &map;
        t.slots[QMRCScenarioReader::kSlotCountries] = countries;
        t.slots[QMRCScenarioReader::kSlotRules] = &rules;
        t.slots[QMRCScenarioReader::kSlotCells] = cells.empty() ? nullptr : cells.data();
        t.slots[QMRCScenarioReader::kSlotLabels] = labels.data();
        for (int s = 0; s < 9; ++s) t.slots[QMRCScenarioReader::kSlotFirstTroops + s] = troops[s].data();
        t.slots[QMRCScenarioReader::kSlotProductionTypes] = productionTypes;
        t.slots[QMRCScenarioReader::kSlotCivilians] = &civilians;
        return t;
    }
};
