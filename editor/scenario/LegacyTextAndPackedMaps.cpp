// The line-oriented text map format "QUILLMOORMAP" (code 5) and the two small 64 x 64
// formats: the run-length packed "KX...MAP" (code 8) and the building-list format (code 9).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editor/scenario/LegacyImport.h"
#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "gamedata/QMRCGameState.h"

namespace {

// The file's lines (LF or CR LF), each cut at 1023 bytes as the shared line reader does.
std::vector<std::string> SplitLines(const std::vector<uint8_t>& file) {
    std::vector<std::string> lines;
    std::string line;
    bool cut = false;
    for (uint8_t byte : file) {
        const char c = static_cast<char>(byte);
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
            cut = false;
        } else if (!cut) {
            line += c;
            if (line.size() >= 1023) {
                TruncateSjis(line, 1023);
                cut = true;
            }
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Comma-separated fields; a trail byte is never taken for a comma.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (IsSjisLeadByte(c) && i + 1 < line.size()) {
            fields.back() += line.substr(i, 2);
            ++i;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += line[i];
        }
    }
    return fields;
}

int Field(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? std::atoi(fields[i].c_str()) : 0;  // a missing field reads as 0
}

}  // namespace

namespace LegacyImport {

bool ImportTextMap(QMRMECDocument& doc, const std::vector<uint8_t>& file, int v) {
    const std::vector<std::string> lines = SplitLines(file);
    size_t n = 1;  // after the magic line
    auto next = [&](std::string& out) {
        if (n >= lines.size()) return false;
        out = lines[n++];
        return true;
    };
    std::string comment, name, sizeLine;
    if (!next(comment) || !next(name) || !next(sizeLine)) return false;
    const unsigned char first = sizeLine.empty() ? 0 : static_cast<unsigned char>(sizeLine[0]);
    if (first >= 0x80 || !(first >= '0' && first <= '9')) {
        name = sizeLine;  // the name line came one later
        if (!next(sizeLine)) return false;
    }
    const std::vector<std::string> size = SplitFields(sizeLine);
    const int width = Field(size, 0), height = Field(size, 1);
    if (width < 1 || height < 1 || width > kMaxMapSide || height > kMaxMapSide) return false;
    // Every line the layout promises must be there before anything is taken.
    std::string countLine;
    const size_t sidesAt = n;
    if (sidesAt + 8 >= lines.size()) return false;
    n = sidesAt + 8;
    next(countLine);
    const int labels = Field(SplitFields(countLine), 0);
    if (labels < 0 || labels > QMRMECDocument::kLabelSlots) return false;
    std::string rulesLine;
    if (v > 0 && !next(rulesLine)) return false;
    const size_t cellsAt = n;
    if (lines.size() < cellsAt + static_cast<size_t>(width) * height + labels) return false;

    MapHeaderRecord& map = doc.mapHeader;
    std::memset(map.comment, 0, sizeof(MapHeaderRecord) - sizeof map.magic);
    CopySjisField(map.comment, sizeof map.comment, SjisCopyUnescapeNewlines(comment.c_str()));
    CopySjisField(map.mapName, sizeof map.mapName, name);
    SetMapSize(doc, width, height);
    map.difficulty = static_cast<uint8_t>(std::min(255, std::max(0, Field(size, 2) * 5 / 9)));
    map.turnLimit = static_cast<uint16_t>(std::min(65535, std::max(0, Field(size, 3))));
    for (int s = 0; s < 8; ++s) {
        const std::vector<std::string> f = SplitFields(lines[sidesAt + s]);
        ScenarioCountryRecord& side = doc.sides[s];
        CopySjisField(side.name, sizeof side.name, f[0]);
        side.attitude = static_cast<uint8_t>(Field(f, 1));
        side.player = static_cast<uint8_t>(std::min(2, std::max(0, Field(f, 2))));
        side.allianceMask = static_cast<uint8_t>(Field(f, 3));
        side.productionType = static_cast<uint8_t>(CheckedProductionType(doc, Field(f, 4)));
        side.troopLimit = static_cast<uint16_t>(std::min(65535, std::max(0, Field(f, 5))));
        side.funds = Field(f, 6);
        side.anthem = 0;
        side.fundsCap = 99999999;
    }
    std::memset(&doc.rules, 0, sizeof doc.rules);
    if (v > 0) {
        const std::vector<std::string> f = SplitFields(rulesLine);
        doc.rules.preset = static_cast<uint8_t>(Field(f, 0));
        for (int i = 0; i < RuleSwitchCount && i + 1 < static_cast<int>(f.size()); ++i)
            doc.rules.switches[i] = static_cast<uint8_t>(Field(f, i + 1));
        doc.rules.switches[48] = doc.rules.switches[29];
        doc.rules.switches[34] = doc.rules.switches[33];
        doc.rules.switches[33] = 1;
    }
    static const int kT5[43] = {0, 1, 3, 4, 2, 8, 6, 9, 11, 12, 13, 14, 16, 17, 19, 20, 18, 21, 22, 23, 24, 26,
                                27, 28, 30, 31, 32, 33, 34, 51, 35, 36, 39, 40, 37, 38, 41, 49, 52, 50, 10, 25, 15};
    const SpecialLandTypes& special = doc.Master().GetSpecialLands();
    for (int i = 0; i < width * height; ++i) {
        const std::vector<std::string> f = SplitFields(lines[cellsAt + i]);
        ScenarioCellRecord& cell = doc.planeA[i];
        const int code = Field(f, 0);
        const int land = code >= 0 && code < 43 ? kT5[code] : 0;  // codes beyond the table: empty land
        const int fileImage = Field(f, 2);
        cell.land = static_cast<uint8_t>(land);
        cell.owner = static_cast<uint8_t>(Field(f, 1));
        cell.roadLinks = static_cast<uint8_t>(Field(f, 3) & 0x3F);
        const int rivers = v >= 4 ? Field(f, 4) : v == 3 ? Field(f, 5) : 0;
        cell.river = static_cast<uint8_t>(rivers & 0x3F);
        if (cell.river) cell.river |= static_cast<uint8_t>((land == 26 ? 2 : land == 15 ? 1 : 0) << 6);
        int finalLand = land;
        if (v >= 3 && !cell.river && (land == special.river || land == special.deepRiver || land == special.frozenRiver))
            finalLand = land == special.frozenRiver ? special.snowfield : 1;
        SetLand(doc, cell, finalLand);
        if (doc.LandKind(cell.land) > LandKindStructure) cell.roadLinks = 0;
        if (cell.land == 39) cell.image = static_cast<uint16_t>(fileImage + doc.Land(39)->image - 6);
        if (cell.land == 40) cell.image = static_cast<uint16_t>(fileImage + doc.Land(40)->image - 10);
        if (cell.land == 49) cell.attribute1 = static_cast<uint8_t>((fileImage - 17) & 0xFF);
    }
    RebuildCellConnections(doc, true);
    bool anyObjective = false;
    for (int i = 0; i < labels; ++i) {
        const std::vector<std::string> f = SplitFields(lines[cellsAt + width * height + i]);
        const bool objective = Field(f, 3) != 0;
        if (AddLabel(doc, f[0], Field(f, 1), Field(f, 2), objective)) anyObjective = anyObjective || objective;
    }
    if (anyObjective)
        for (auto& side : doc.sides)
            if (side.player) side.buildingVictory = 1;
    return true;
}

bool ImportPackedMap(QMRMECDocument& doc, const std::vector<uint8_t>& file) {
    const LegacyBytes b(file);
    if (!b.Has(0, 512)) return false;
    const int packed = b.U16(144);
    const bool plain = packed == 0 || packed == 4096;
    if (!b.Has(512, plain ? 4096 : packed)) return false;
    uint8_t cells[4096] = {};
    if (plain)
        std::memcpy(cells, b.At(512), sizeof cells);
    else  // a block that ends early (e.g. on a lone byte) still gives every cell it decoded
        DecodeRunLength(packed, sizeof cells, b.At(512), cells);
    std::memset(&doc.mapHeader.comment, 0, sizeof(MapHeaderRecord) - 16);
    SetMapSize(doc, 64, 64);
    doc.mapHeader.turnLimit = 999;
    CopySjisField(doc.mapHeader.mapName, sizeof doc.mapHeader.mapName, b.Text(8, 16));
    CopySjisField(doc.mapHeader.comment, sizeof doc.mapHeader.comment, b.Text(24, 32));
    std::memset(doc.sides, 0, sizeof doc.sides);
    for (int s = 0; s < 4; ++s) {
        const size_t r = 256 + 64 * s;
        ScenarioCountryRecord& side = doc.sides[s];
        CopySjisField(side.name, 18, b.Text(r, 17));
        if (b.U8(r + 17) > 0) side.player = b.U8(r + 18) < 1 ? 2 : 1;
        side.allianceMask = static_cast<uint8_t>(1 << s);
        const int ally = b.U8(r + 19);
        if (ally >= 1 && ally <= 8) side.allianceMask |= static_cast<uint8_t>(1 << (ally - 1));
        side.troopLimit = 99;
        side.fundsCap = 99999999;
    }
    static const int kHead[17] = {0, 1, 13, 8, 14, 16, 28, 30, 3, 4, 9, 9, 11, 12, 6, 10, 17};
    static const int kBuildings[8] = {32, 33, 34, 37, 46, 35, 39, 0};
    for (int i = 0; i < 4096; ++i) {
        const int j = cells[i] & 0x3F;
        ScenarioCellRecord& cell = doc.planeA[i];
        SetLand(doc, cell, j < 17 ? kHead[j] : j < 24 ? 0 : kBuildings[(j - 24) % 8]);
        cell.roadLinks = (cells[i] & 0x40) ? 1 : 0;
        cell.owner = static_cast<uint8_t>(j >= 24 ? (j - 24) / 8 : 0);
    }
    doc.RebuildLinearLinks();
    doc.RebuildRiverLinks();
    RebuildCellConnections(doc, true);
    return true;
}

bool ImportBuildingListMap(QMRMECDocument& doc, const std::vector<uint8_t>& file) {
    const LegacyBytes b(file);
    if (!b.Has(0, 33428 + 200 * 8)) return false;
    std::memset(&doc.mapHeader.comment, 0, sizeof(MapHeaderRecord) - 16);
    SetMapSize(doc, 64, 64);
    CopySjisField(doc.mapHeader.mapName, sizeof doc.mapHeader.mapName, b.Text(16, 24));
    CopySjisField(doc.mapHeader.comment, sizeof doc.mapHeader.comment, b.Text(40, 256));
    doc.mapHeader.turnLimit = b.U8(310);
    std::memset(doc.sides, 0, sizeof doc.sides);
    for (int s = 0; s < 4; ++s) {
        const size_t r = 316 + 86 * s;
        if (!b.U8(r + 24)) continue;
        ScenarioCountryRecord& side = doc.sides[s];
        CopySjisField(side.name, 25, b.Text(r, 24));
        side.player = 2;
        side.troopLimit = 99;
        const uint32_t funds = std::max(static_cast<uint32_t>(b.I32(r + 34)), static_cast<uint32_t>(b.I32(r + 38)));
        side.funds = static_cast<int32_t>(std::min<uint32_t>(funds, 99999999));
        side.allianceMask = static_cast<uint8_t>(b.U8(r + 26) | (1 << s));
        side.fundsCap = 99999999;
    }
    static const int kT9[29] = {1, 8, 13, 16, 28, 30, 3, 4, 9, 11, 12, 6, 10, 1, 14,
                                31, 32, 33, 34, 35, 39, 17, 21, 25, 19, 20, 22, 23, 24};
    for (int i = 0; i < 4096; ++i) {
        const size_t c = 660 + 8 * i;
        const int code = b.U8(c), roads = b.U8(c + 1), rivers = b.U8(c + 2);
        ScenarioCellRecord& cell = doc.planeA[i];
        SetLand(doc, cell, code < 29 ? kT9[code] : 0);
        if (roads != 0 && roads != 0xFF) cell.roadLinks = static_cast<uint8_t>(roads & 0x3F);
        if (rivers != 0 && rivers != 0xFF) cell.river = static_cast<uint8_t>(rivers & 0x3F);
    }
    RebuildCellConnections(doc, true);
    static const int kBuildingLands[6] = {31, 32, 33, 34, 35, 39};
    for (int i = 0; i < 200; ++i) {
        const size_t e = 33428 + 8 * i;
        const int type = b.U8(e), owner = b.U8(e + 1), col = b.U8(e + 2), row = b.U8(e + 3);
        if (type >= 6 || !doc.IsInside(col, row)) continue;  // unused entries and cells off the map
        ScenarioCellRecord& cell = *doc.CellA(col, row);
        SetLand(doc, cell, kBuildingLands[type]);
        if (owner < 4) cell.owner = static_cast<uint8_t>(owner + 1);
    }
    return true;
}

}  // namespace LegacyImport

int DecodeRunLength(int packedSize, int capacity, const uint8_t* packed, uint8_t* output) {
    if (packedSize == 0xFFFF || packedSize < 0 || capacity < 0) return -1;
    int in = 0, out = 0;
    while (in < packedSize) {
        const uint8_t byte = packed[in];
        if (in + 1 < packedSize && packed[in + 1] == byte) {
            if (in + 2 >= packedSize) {  // the count is missing
                if (out < capacity) output[out++] = byte;
                return -1;
            }
            const int count = packed[in + 2];
            if (count == 0) return out;
            for (int k = 0; k < count; ++k) {
                if (out >= capacity) return -1;
                output[out++] = byte;
            }
            in += 3;
        } else {
            if (out >= capacity) return -1;
            output[out++] = byte;
            ++in;
            if (in >= packedSize) return -1;  // the data ended after a single byte
        }
    }
    return out;
}
