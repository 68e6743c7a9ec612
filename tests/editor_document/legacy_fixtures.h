// Small files of every legacy map and scenario format, built from their layouts.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct FixtureImage {
    std::vector<uint8_t> d;
    explicit FixtureImage(size_t size = 0) : d(size, 0) {}
    FixtureImage& Text(size_t o, const char* text) {
        Grow(o + std::strlen(text) + 1);
        std::memcpy(d.data() + o, text, std::strlen(text));
        return *this;
    }
    FixtureImage& U8(size_t o, int v) {
        Grow(o + 1);
        d[o] = static_cast<uint8_t>(v);
        return *this;
    }
    FixtureImage& U16(size_t o, int v) { return U8(o, v & 0xFF).U8(o + 1, (v >> 8) & 0xFF); }
    FixtureImage& I32(size_t o, int32_t v) { return U16(o, v & 0xFFFF).U16(o + 2, (v >> 16) & 0xFFFF); }
    void Grow(size_t n) {
        if (d.size() < n) d.resize(n, 0);
    }
    std::string Str() const { return std::string(d.begin(), d.end()); }
};

// Old link bit 0 (the first old direction) is new direction 4 (north-east).
const int kOldLinkBit0 = 1, kNewLinkOfOldBit0 = 16;

// "TXMAP", 48 x 48: code 1 (byte 14 below 100) or code 6.
inline FixtureImage TxMap(bool code6) {
    const size_t sides = code6 ? 15462 : 5862, cells = code6 ? 15942 : 6342;
    FixtureImage f(code6 ? 32070 + 245 * 40 : cells + 2304 * 6);
    f.Text(0, "TXMAP").U8(14, code6 ? 100 : 99);
    f.Text(16, "一行目\n二行目").Text(2576, "旧地図").U8(2608, 30).U8(2629, 2);
    if (code6) f.U8(2626, 0);  // every side's troop limit: 0 means 99
    f.Text(sides, "青軍").U8(sides + 18, 2).U8(sides + 20, 1).I32(sides + 32, 5000);
    f.Text(sides + 120, "赤軍").U8(sides + 120 + 18, 3).U8(sides + 120 + 20, 2);
    for (int i = 0; i < 2304; ++i) f.U8(cells + 6 * i, 1);  // plains
    auto cell = [&](int i, int code, int owner, int roads) {
        f.U8(cells + 6 * i, code).U8(cells + 6 * i + 1, owner).U8(cells + 6 * i + 4, roads);
    };
    const int building = code6 ? 10 : 9, water = code6 ? 8 : 7;
    cell(0, building, 1, 0);            // a capital of side 0
    cell(1, water, 0, kOldLinkBit0);    // water under a road: a bridge
    cell(2, water, 0, 0);
    cell(3, 40, 0, 0);                  // beyond the table: plains
    cell(4, building, 5, 0);            // owner 5 is no one
    if (code6) {
        f.U8(2662, 0).U8(2662 + 60, 1).U8(2662 + 2, 5).U8(2662 + 3, 6).U8(2662 + 27, 1).Text(2662 + 28, "目標");
        f.Text(32070, "港町").U16(32070 + 32, 255).U8(32070 + 34, 7).U8(32070 + 35, 8).U8(32070 + 36, 1);
        for (int i = 1; i < 200; ++i) f.U8(2662 + 64 * i, 0xFF);
    }
    return f;
}

// "MWMAP", 64 x 64: code 2 (byte 14 below 102) or code 3.
inline FixtureImage MwMap(bool code3) {
    const size_t name = code3 ? 5136 : 2576, turn = code3 ? 5168 : 2608, difficulty = code3 ? 5226 : 2666;
    const size_t sides = code3 ? 89804 : 40724, cells = code3 ? 90884 : 41204, labels = code3 ? 185092 : 135412;
    FixtureImage f(labels + 78 * (code3 ? 200 : 20));
    f.Text(0, "MWMAP").U8(14, code3 ? 102 : 101).Text(16, "説明").Text(name, "大陸").U16(turn, 120).U8(difficulty, 3);
    f.Text(sides, "北").U16(sides + 20, 2).U8(sides + 24, 1).I32(sides + 64, 70000);
    for (int i = 0; i < 4096; ++i) f.U16(cells + 22 * i, 1);
    f.U16(cells + 0, 27).U8(cells + 2, 1);                      // a capital of side 0
    f.U16(cells + 22, 43).U16(cells + 22 + 8, kOldLinkBit0);    // an unknown code keeps its road
    f.U16(cells + 44, code3 ? 6 : 5).U16(cells + 44 + 8, 1);    // water under a road: a bridge
    f.Text(labels, "峠").U16(labels + 66, 9).U16(labels + 68, 10).U16(labels + 70, 1);
    return f;
}

// "MV7MAPVER", 64 x 64, with two skipped entries and one label.
inline FixtureImage Mv7Map() {
    FixtureImage f(17150 + 8 + 25);
    f.Text(0, "MV7MAPVER07").U8(16, 1).U8(17, 2).Text(20, "東").I32(156, 1234).U8(188, 1);
    f.Text(224, "七号").Text(249, "古い地図").U8(762, 4).U8(763, 50);
    for (int i = 0; i < 4096; ++i) f.U8(764 + i, 0);  // plains
    f.U8(764 + 0, 38);          // building code 38: land 31 of owner 1
    f.U8(764 + 1, 2).U8(4860 + 1, 8);
    f.U8(764 + 2, 0).U8(8956 + 2, 1);  // river bits make a river
    f.U8(17148, 2).U8(17149, 1);
    f.Text(17150 + 8, "丘").U16(17150 + 8 + 21, 600).U16(17150 + 8 + 23, 500);
    return f;
}

// "QUILLMOORMAP" text, version 4, 3 x 2.
inline std::string QuillText(int width = 3, int height = 2) {
    std::string t = "QUILLMOORMAP0004\r\n";
    t += "一行\\n二行\r\n";
    t += "名前の行\r\n";
    t += std::to_string(width) + "," + std::to_string(height) + ",9,80\r\n";
    for (int s = 0; s < 8; ++s)
        t += s == 0 ? "青,1,1,1,0,40,3000\r\n" : "無,0,0,0,0,99,0\r\n";
    t += "1\r\n";
    t += "24,1,0,1,0\r\n";  // rules: preset 24, switch 0 on
    for (int i = 0; i < width * height; ++i) t += i == 0 ? "25,1,0,0,0\r\n" : i == 1 ? "1,0,0,0,8\r\n" : "1,0,0,0,0\r\n";
    t += "町,2,1,1\r\n";
    return t;
}

// "KX..MAP", packed cell block.
inline FixtureImage KxMap() {
    FixtureImage f(512);
    f.Text(0, "KX").Text(4, "MAP").Text(8, "小地図").Text(24, "短い説明");
    f.Text(256, "一").U8(256 + 17, 1).U8(256 + 18, 1).U8(256 + 19, 2);
    f.Text(320, "二").U8(320 + 17, 1).U8(320 + 18, 0);
    // 0x5A (land code 26 with a road), 0x28 (code 40), then 4094 plains (code 1) in runs.
    std::vector<uint8_t> packed = {0x5A, 0x28};
    for (int left = 4094; left > 0; left -= 255) packed.insert(packed.end(), {1, 1, static_cast<uint8_t>(std::min(left, 255))});
    packed.insert(packed.end(), {1, 1, 0});
    f.U16(144, static_cast<int>(packed.size()));
    for (size_t i = 0; i < packed.size(); ++i) f.U8(512 + i, packed[i]);
    return f;
}

// First byte 0x6A: cells and a building list.
inline FixtureImage BuildingListMap() {
    FixtureImage f(33428 + 200 * 8);
    f.U8(0, 0x6A).Text(16, "列島").Text(40, "島々").U8(310, 40);
    f.Text(316, "西").U8(316 + 24, 1).U8(316 + 26, 2).I32(316 + 34, 100).I32(316 + 38, 5000);
    f.U8(660 + 1, 0xFF);  // cell 0: land code 0, road byte 0xFF is no road
    for (int i = 0; i < 200; ++i) f.U8(33428 + 8 * i, 7);  // unused entries
    f.U8(33428, 2).U8(33428 + 1, 3).U8(33428 + 2, 4).U8(33428 + 3, 5);   // a medium city of side 3
    f.U8(33436, 1).U8(33436 + 1, 0).U8(33436 + 2, 200).U8(33436 + 3, 5); // off the map
    return f;
}

// A directory file (codes 7, 10, 11) from sections in entry order.
inline FixtureImage DirectoryFile(const char* magic, int headerSize, const std::vector<FixtureImage>& sections,
                                  const std::vector<std::pair<int, int>>& shapes) {
    FixtureImage f(headerSize);
    f.Text(0, magic);
    f.I32(16, headerSize);
    size_t at = headerSize;
    for (size_t n = 0; n < sections.size(); ++n) {
        f.I32(20 + 12 * n, static_cast<int32_t>(at)).I32(24 + 12 * n, shapes[n].first).I32(28 + 12 * n, shapes[n].second);
        f.Grow(at + sections[n].d.size());
        std::memcpy(f.d.data() + at, sections[n].d.data(), sections[n].d.size());
        at += sections[n].d.size();
    }
    return f;
}

// An old troop record of the previous formats.
inline void OldTroop(FixtureImage& t, size_t o, int status, int weaponNumber, int col, int row, int goals = 0) {
    t.U8(o, status & 0xFF).U8(o + 86, status >> 8).Text(o + 1, "旧部隊").U16(o + 36, weaponNumber).U8(o + 39, col).U8(o + 40, row);
    t.U8(o + 82, goals);
}

// "VH3SCENARIO", version 4: a 4 x 3 map with two sides, three troops (one of an old
// weapon number without an equivalent, `unmatchedNumber`) and a labelled objective.
inline FixtureImage Vh3Scenario(int version = 4, int unmatchedNumber = 999) {
    FixtureImage texts(8129), map(610), sides(60), rules(36), cells(120), labels(37), troops(2 * 90), goals(8);
    texts.Text(0, "見出し").Text(66, "本文").U8(8128, 1);
    map.U8(562, 4).U8(563, 3).U8(564, 2).U16(566, 1200).Text(version >= 4 ? 568 : 530, "旧作戦");
    sides.Text(0, "青").U8(19, 1).U8(20, 1).I32(26, 800).U16(24, 50);
    sides.Text(30, "赤").U8(30 + 19, 2).U8(30 + 20, 2);
    rules.U8(0, 6).U8(30, 1);  // preset 6, switch 29 on
    for (int i = 0; i < 12; ++i) cells.U8(10 * i, 1);
    cells.U8(0, 21).U8(5, 1);               // land 21 with a river: a frozen river
    cells.U8(10, 25).U8(11, 1).U16(16, 739);  // a capital of side 0 with an old missile product
    labels.Text(0, "首都").U8(34, 1).U8(35, 0).U8(36, 1);
    OldTroop(troops, 0, 1, 38, 2, 1, 0x01);   // old number 38: a tank
    OldTroop(troops, 90, 1, unmatchedNumber, 3, 1);  // no equivalent
    goals.U16(6, 60);
    FixtureImage empty;
    std::vector<FixtureImage> s = {texts, map, sides, rules, cells, labels, troops};
    std::vector<std::pair<int, int>> shapes = {{8129, 1}, {610, 1}, {30, 2}, {36, 1}, {10, 12}, {37, 1}, {90, 2}};
    for (int side = 1; side < 8; ++side) {
        s.push_back(empty);
        shapes.push_back({90, 0});
    }
    s.push_back(empty);  // 14
    shapes.push_back({0, 0});
    s.push_back(empty);  // 15
    shapes.push_back({0, 0});
    s.push_back(goals);  // 16
    shapes.push_back({8, 1});
    char magic[17];
    std::snprintf(magic, sizeof magic, "VH3SCENARIO%05d", version);
    return DirectoryFile(magic, 356, s, shapes);
}

// "QMRREALMAP": a 3 x 2 map, one side, one troop.
inline FixtureImage RealtimeMap() {
    FixtureImage map(580), sides(54), rules(40), cells(60), labels(0), troops(70);
    map.Text(16, "説明").Text(530, "実時間").U8(572, 3).U8(573, 2).U8(574, 1).I32(576, 40);
    sides.Text(0, "緑").U8(43, 3).U8(44, 1).U16(48, 30).I32(50, 100);
    rules.U8(0, 2).U8(1, 1);
    for (int i = 0; i < 6; ++i) cells.U8(10 * i, 1);
    cells.U8(10, 43);  // land 43 maps to 29
    troops.U8(0, 1).Text(1, "戦車").U16(36, 39).U8(39, 1).U8(40, 1);  // old number 39 (key 40): a tank
    FixtureImage empty;
    std::vector<FixtureImage> s = {map, sides, rules, cells, labels, troops};
    std::vector<std::pair<int, int>> shapes = {{580, 1}, {54, 1}, {40, 1}, {10, 6}, {37, 0}, {70, 1}};
    for (int side = 1; side < 8; ++side) {
        s.push_back(empty);
        shapes.push_back({70, 0});
    }
    return DirectoryFile("QMRREALMAP000001", 728, s, shapes);
}

// "QM2SCENARIO", version 6: the current record layouts at their older places.
inline FixtureImage SiblingScenario() {
    FixtureImage texts(8131), map(586), sides(320), rules(52), cells(22 * 4), labels(37), troops(152);
    texts.Text(0, "兄弟").U8(8129, 2);
    map.Text(538, "兄弟作戦").U16(580, 2).U16(582, 2).U16(536, 50).U8(532, 1);
    sides.Text(0, "紫").U8(43, 1).U8(44, 1).U16(48, 25).U16(58, 70);
    rules.U8(0, 3);
    for (int i = 0; i < 4; ++i) cells.U8(22 * i, 1);
    cells.U8(22, 60);  // beyond the land table: land 1
    cells.U8(44, 15).U8(44 + 5, 4);  // a deep river
    labels.Text(0, "渡し").U8(34, 1).U8(35, 1);
    troops.U8(0, 1).Text(1, "歩兵").U16(36, 371).U8(39, 0).U8(40, 0);
    FixtureImage empty;
    std::vector<FixtureImage> s = {texts, map, sides, rules, cells, labels, troops};
    std::vector<std::pair<int, int>> shapes = {{8131, 1}, {586, 1}, {320, 1}, {52, 1}, {22, 4}, {37, 1}, {152, 1}};
    for (int side = 1; side < 8; ++side) {
        s.push_back(empty);
        shapes.push_back({152, 0});
    }
    return DirectoryFile("QM2SCENARIO00006", 752, s, shapes);
}
