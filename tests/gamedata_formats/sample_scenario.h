// A small scenario held in memory, written through the file writer, for the reader tests.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "editor/document/ScenarioFileWriter.h"
#include "gamedata/QMRCScenarioReader.h"

struct SampleScenario {
    ScenarioHeader header = {};
    MapHeaderRecord map = {};
    ScenarioCountryRecord countries[8] = {};
    uint8_t rules[52] = {};
    std::vector<ScenarioCellRecord> cells;
    std::vector<uint8_t> labels;  // 37 bytes each
    std::vector<uint8_t> troops[9];
    std::vector<uint8_t> productionTypes = std::vector<uint8_t>(8 * 2534);
    CivilianRecord civilians = {};
    std::vector<uint8_t> pictures[2];
    bool asScenario = true;

    SampleScenario(int width = 5, int height = 4) {
        std::strcpy(map.magic, "VH2004SCENO00004");
        std::strcpy(map.mapName, "試験マップ");
        map.width = static_cast<uint16_t>(width);
        map.height = static_cast<uint16_t>(height);
        map.turnLimit = 30;
        map.buildingIncome = 0;
        std::strcpy(header.briefingHeadline, "作戦概要");
        std::strcpy(header.briefingBody, "北の橋を確保せよ。");
        std::strcpy(header.endingBody, "終わり");
        header.briefingDisplay = 1;
        header.orderDisplay = 2;
        header.endingShown = 1;
        for (int c = 0; c < 8; ++c) {
            std::strcpy(countries[c].name, "BLUE");
            countries[c].name[0] = static_cast<char>('A' + c);
            countries[c].troopLimit = 99;
            countries[c].funds = 1000 * (c + 1);
            countries[c].fundsCap = 999999;
        }
        countries[0].player = 1;
        countries[1].player = 2;
        rules[0] = 5;
        for (int i = 1; i < 52; ++i) rules[i] = static_cast<uint8_t>(i & 1);
        cells.resize(width * height);
        for (int k = 0; k < width * height; ++k) {
            cells[k].land = static_cast<uint8_t>(k % 4);
            cells[k].image = static_cast<uint16_t>(k % 4);  // the default image of the fake lands
            cells[k].roadLinks = static_cast<uint8_t>(k & 0x3F);
            cells[k].spare = static_cast<uint8_t>(k);
        }
        labels.resize(2 * 37);
        std::strcpy(reinterpret_cast<char*>(labels.data()), "丘");
        labels[34] = 1;
        labels[35] = 2;
        std::strcpy(reinterpret_cast<char*>(labels.data() + 37), "港");
        AddTroop(0, 101, 1, 1);
        AddTroop(0, 102, 2, 1);
        AddTroop(8, 900, 0, 3);
        productionTypes[0] = 'P';
        productionTypes[2534 + 5] = 0x21;
        civilians.allianceMask = 0x03;
        pictures[0] = {'B', 'M', 1, 2, 3};
    }

    void AddTroop(int side, int weapon, int column, int row) {
        std::vector<uint8_t> t(154, 0);
        t[0] = 1;
        std::strcpy(reinterpret_cast<char*>(t.data() + 1), "部隊");
        t[36] = static_cast<uint8_t>(weapon & 0xFF);
        t[37] = static_cast<uint8_t>(weapon >> 8);
        t[39] = static_cast<uint8_t>(column);
        t[40] = static_cast<uint8_t>(row);
        uint16_t serial = static_cast<uint16_t>(troops[side].size() / 154 + 1);
        std::memcpy(t.data() + 152, &serial, 2);  // the reader numbers them the same way
        troops[side].insert(troops[side].end(), t.begin(), t.end());
    }

    ScenarioFileSources Sources() const {
        ScenarioFileSources s;
        s.scenarioHeader = asScenario ? &header : nullptr;
        s.mapHeader = &map;
        s.countries = countries;
        s.rules = rules;
        s.cells = cells.data();
        s.labels = labels.data();
        s.labelCount = static_cast<int>(labels.size() / 37);
        for (int side = 0; side < 9; ++side) {
            s.troops[side] = troops[side].empty() ? nullptr : troops[side].data();
            s.troopCounts[side] = static_cast<int>(troops[side].size() / 154);
        }
        for (int c = 0; c < 8; ++c) s.productionTypes[c] = productionTypes.data() + c * 2534;
        s.civilians = &civilians;
        for (int p = 0; p < 2; ++p) {
            s.pictures[p] = pictures[p].empty() ? nullptr : pictures[p].data();
            s.pictureLengths[p] = static_cast<int>(pictures[p].size());
        }
        return s;
    }

    std::vector<uint8_t> Image() const {
        ScenarioFileSources s = Sources();
        return ScenarioFileWriter(s).BuildImage();
    }
};

// Destinations for every section, filled with a pattern so that a refused read shows.
struct ScenarioDestinations {
    std::vector<uint8_t> header = std::vector<uint8_t>(16063, 0xAB);
    std::vector<uint8_t> map = std::vector<uint8_t>(586, 0xAB);
    std::vector<uint8_t> countries = std::vector<uint8_t>(8 * 328, 0xAB);
    std::vector<uint8_t> rules = std::vector<uint8_t>(52, 0xAB);
    std::vector<uint8_t> cells = std::vector<uint8_t>(65536 * 22, 0xAB);
    std::vector<uint8_t> labels = std::vector<uint8_t>(1000 * 37, 0);
    std::vector<uint8_t> troops[9];
    std::vector<uint8_t> productionTypes = std::vector<uint8_t>(8 * 2534, 0xAB);
    std::vector<uint8_t> civilians = std::vector<uint8_t>(10, 0xAB);

    ScenarioDestinations() {
        for (auto& t : troops) t.assign(1000 * 154, 0);
    }

    QMRCScenarioReader::Table Table() {
        QMRCScenarioReader::Table t = {};
        t.slots[0] = header.data();
        t.slots[1] = map.data();
        t.slots[2] = countries.data();
        t.slots[3] = rules.data();
        t.slots[4] = cells.data();
        t.slots[5] = labels.data();
        for (int side = 0; side < 9; ++side) t.slots[7 + side] = troops[side].data();
        t.slots[25] = productionTypes.data();
        t.slots[26] = civilians.data();
        return t;
    }

    bool operator==(const ScenarioDestinations& o) const {
        for (int side = 0; side < 9; ++side)
            if (troops[side] != o.troops[side]) return false;
        return header == o.header && map == o.map && countries == o.countries &&
               rules == o.rules && cells == o.cells && labels == o.labels &&
               productionTypes == o.productionTypes && civilians == o.civilians;
    }
};

// Four fake terrain types: kinds 0, 1, 11 and 12, default images equal to their numbers.
inline const std::vector<ScenarioLandInfo>& FakeLands() {
    static std::vector<ScenarioLandInfo> lands = [] {
        std::vector<ScenarioLandInfo> l = {{0, 0}, {1, 1}, {11, 2}, {12, 3}};
        for (int i = 4; i < 60; ++i) l.push_back({static_cast<uint8_t>(i % 28), static_cast<uint16_t>(i)});
        return l;
    }();
    return lands;
}
