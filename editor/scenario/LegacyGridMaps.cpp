// The fixed-offset binary map formats: "TXMAP" (codes 1 and 6, 48 x 48), "MWMAP" (codes 2
// and 3, 64 x 64, with a companion text file) and "MV7MAPVER" (code 4, 64 x 64).
#include <algorithm>
#include <cstring>

#include "editor/scenario/LegacyImport.h"
#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "gamedata/QMRCGameState.h"

namespace LegacyImport {
namespace {

void FillSides(QMRMECDocument& doc, const LegacyBytes& b, size_t at, int count, size_t playerAt, bool playerWord,
               size_t allianceAt, size_t fundsAt, int troopLimit) {
    for (int s = 0; s < count; ++s) {
        const size_t r = at + 120 * s;
        ScenarioCountryRecord& side = doc.sides[s];
        CopySjisField(side.name, 17, b.Text(r, 16));
        SetPlayer(doc, s, playerWord ? b.U16(r + playerAt) : b.U8(r + playerAt));
        side.allianceMask = b.U8(r + allianceAt);
        side.productionType = 0;
        side.funds = b.I32(r + fundsAt);
        side.fundsCap = 99999999;
        side.attitude = 0;
        side.anthem = 0;
        side.troopLimit = static_cast<uint16_t>(troopLimit);
    }
}

// Codes 1 and 6, 48 x 48.
bool ImportTxMap(QMRMECDocument& doc, const LegacyBytes& b, bool code6) {
    const size_t sidesAt = code6 ? 15462 : 5862, cellsAt = code6 ? 15942 : 6342;
    const size_t end = code6 ? 32070 + 245 * 40 : cellsAt + 2304 * 6;
    if (!b.Has(0, end)) return false;
    SetMapSize(doc, 48, 48);
    MapHeaderRecord& map = doc.mapHeader;
    CopySjisField(map.comment, sizeof map.comment, SjisCopyToCrLf(b.Text(16, 2576 - 16).c_str()));
    CopySjisField(map.mapName, sizeof map.mapName, b.Text(2576, code6 ? 32 : 16));
    map.turnLimit = b.U8(2608);
    map.difficulty = b.U8(2629);
    int limit = 99;
    if (code6 && b.U8(2626)) limit = b.U8(2626);
    FillSides(doc, b, sidesAt, 4, 18, false, 20, 32, limit);
    static const int kBuildings1[7] = {31, 32, 35, 40, 37, 39, 41};  // codes 9-15
    static const int kGround1[9] = {0, 1, 6, 8, 4, 11, 14, 30, 28};
    static const int kBuildings6[5] = {31, 32, 35, 37, 39};          // codes 10-14
    static const int kGround6[10] = {0, 1, 6, 8, 4, 9, 11, 14, 30, 28};
    for (int i = 0; i < 48 * 48; ++i) {
        const size_t c = cellsAt + 6 * i;
        const int code = b.U8(c), owner = b.U8(c + 1);
        ScenarioCellRecord& cell = doc.planeA[i];
        cell.roadLinks = static_cast<uint8_t>(ConvertLinks(b.U8(c + 4)));
        const int firstBuilding = code6 ? 10 : 9, lastCode = code6 ? 14 : 15;
        if (code > lastCode) {
            SetLand(doc, cell, 1);
        } else if (code >= firstBuilding) {
            SetLand(doc, cell, code6 ? kBuildings6[code - 10] : kBuildings1[code - 9]);
            cell.owner = static_cast<uint8_t>(owner == 5 ? 0 : owner);
        } else if (code >= firstBuilding - 2 && cell.roadLinks) {
            MakeBridge(doc, cell);  // water crossed by a road
        } else {
            SetLand(doc, cell, code6 ? kGround6[code] : kGround1[code]);
        }
    }
    if (code6) {
        for (int i = 0; i < 200; ++i) {
            const size_t l = 2662 + 64 * i;
            if (b.U8(l) == 0xFF || b.U8(l + 60) == 0) continue;
            AddLabel(doc, b.Text(l + 28, 32), b.U8(l + 2), b.U8(l + 3), b.U8(l + 27) != 0);
        }
        for (int i = 0; i < 245; ++i) {
            const size_t l = 32070 + 40 * i;
            if (b.U8(l + 36) == 0 || b.U16(l + 32) != 255) continue;
            AddLabel(doc, b.Text(l, 32), b.U8(l + 34), b.U8(l + 35), b.U8(l + 37) != 0);
        }
    }
    doc.RebuildRiverLinks();
    RebuildCellConnections(doc, true);
    return true;
}

// Codes 2 and 3, 64 x 64.
bool ImportMwMap(QMRMECDocument& doc, const LegacyBytes& b, bool code3, const char* path) {
    const size_t nameAt = code3 ? 5136 : 2576, turnAt = code3 ? 5168 : 2608, difficultyAt = code3 ? 5226 : 2666;
    const size_t sidesAt = code3 ? 89804 : 40724, cellsAt = code3 ? 90884 : 41204, labelsAt = code3 ? 185092 : 135412;
    const int sideCount = code3 ? 8 : 4, labelCount = code3 ? 200 : 20;
    if (!b.Has(0, labelsAt + 78 * labelCount)) return false;
    SetMapSize(doc, 64, 64);
    MapHeaderRecord& map = doc.mapHeader;
    // The 512 bytes as the file holds them; the zero word after the field ends a comment
    // that fills it.
    std::memcpy(map.comment, b.At(16), sizeof map.comment);
    map.commentEnd = 0;
    CopySjisField(map.mapName, sizeof map.mapName, b.Text(nameAt, 32));
    map.turnLimit = b.U16(turnAt);
    map.difficulty = b.U8(difficultyAt);
    FillSides(doc, b, sidesAt, sideCount, 20, true, 24, 64, 200);
    static const int kGround[27] = {0, 1, 8, 13, 16, 28, 29, 14, 15, 30, 3, 4, 9, 11,
                                    12, 6, 10, 1, 1, 17, 21, 25, 19, 20, 22, 23, 24};
    static const int kBuildings2[16] = {31, 32, 33, 34, 39, 35, 37, 46, 45, 47, 49, 42, 42, 48, 43, 51};
    static const int kBuildings3[16] = {31, 32, 33, 34, 39, 35, 37, 46, 45, 47, 42, 42, 48, 43, 51, 49};
    for (int i = 0; i < 64 * 64; ++i) {
        const size_t c = cellsAt + 22 * i;
        const int code = b.U16(c);
        const bool roads = b.U16(c + 8) != 0;
        ScenarioCellRecord& cell = doc.planeA[i];
        cell.roadLinks = static_cast<uint8_t>(ConvertLinks(b.U8(c + 8)));
        if (code <= 26) {
            const bool water = code3 ? (code == 6 || code == 7 || code == 9) : (code == 5 || code == 9);
            if (roads && water)
                MakeBridge(doc, cell);
            else
                SetLand(doc, cell, kGround[code]);
        } else if (code <= 42) {
            const int land = (code3 ? kBuildings3 : kBuildings2)[code - 27];
            SetLand(doc, cell, land);
            int owner = b.U8(c + 2);
            if (!code3 && (doc.LandKind(land) < LandKindCapital || b.U16(c + 2) == 5)) owner = 0;
            if (code3 && code == 42) owner = 0;
            cell.owner = static_cast<uint8_t>(owner);
        } else {
            cell.land = 0;  // an unknown code: empty land, its roads kept
            cell.image = 0;
        }
    }
    std::fill(doc.planeB.begin(), doc.planeB.end(), ExtendedCellRecord{});
    for (int i = 0; i < labelCount; ++i) {
        const size_t l = labelsAt + 78 * i;
        const int col = b.U16(l + 66), row = b.U16(l + 68);
        if (b.U16(l + 70) == 0 || col >= doc.Width()) continue;
        AddLabel(doc, b.Text(l, 66), col & 0xFF, row & 0xFF, false);
    }
    doc.RebuildRiverLinks();
    RebuildCellConnections(doc, true);
    ReadCompanionText(doc, path);
    return true;
}

// Code 4, 64 x 64.
bool ImportMv7Map(QMRMECDocument& doc, const LegacyBytes& b) {
    if (!b.Has(0, 17150)) return false;
    const int skip = static_cast<int8_t>(b.U8(17148));
    const int labels = static_cast<int8_t>(b.U8(17149));
    if (skip < 0) return false;
    const size_t labelsAt = 17150 + 4 * static_cast<size_t>(skip);
    if (labels > 0 && !b.Has(labelsAt, 25 * static_cast<size_t>(labels))) return false;
    SetMapSize(doc, 64, 64);
    MapHeaderRecord& map = doc.mapHeader;
    CopySjisField(map.mapName, sizeof map.mapName, b.Text(224, 25));
    // The 512 bytes as the file holds them; the zero word after the field ends a comment
    // that fills it.
    std::memcpy(map.comment, b.At(249), sizeof map.comment);
    map.commentEnd = 0;
    map.difficulty = b.U8(762);
    map.turnLimit = b.U8(763);
    for (int s = 0; s < 4; ++s) {
        ScenarioCountryRecord& side = doc.sides[s];
        side.player = b.U8(16 + s);
        CopySjisField(side.name, 17, b.Text(20 + 33 * s, 16));
        side.funds = b.I32(156 + 4 * s);
        side.allianceMask = b.U8(188 + s);
        side.productionType = 0;
        side.fundsCap = 99999999;
        side.troopLimit = 99;
    }
    static const int kHead[24] = {1, 1, 6, 8, 13, 3, 4, 9, 11, 12, 49, 16, 28, 30, 30, 17, 19, 20, 22, 23, 24, 14, 49, 49};
    static const int kBuildings[6] = {31, 32, 37, 35, 39, 46};
    const SpecialLandTypes& special = doc.Master().GetSpecialLands();
    for (int i = 0; i < 64 * 64; ++i) {
        const int code = b.U8(764 + i) & 0x3F;
        int land = code < 24 ? kHead[code] : code < 32 ? 1 : code < 62 ? kBuildings[(code - 32) % 6] : 0;
        ScenarioCellRecord& cell = doc.planeA[i];
        SetLand(doc, cell, land);
        const int kind = doc.LandKind(cell.land);
        // Building codes 32-61 come in groups of six by owner; other codes own nothing.
        if (kind > LandKindStructure && kind != LandKindBridge && code >= 32) cell.owner = static_cast<uint8_t>((code - 32) / 6);
        cell.roadLinks = static_cast<uint8_t>(b.U8(4860 + i) & 0x3F);
        if (cell.roadLinks && (kind == LandKindSea || kind == LandKindShallows)) MakeBridge(doc, cell);
        const int rivers = b.U8(8956 + i) & 0x3F;
        cell.river = static_cast<uint8_t>((cell.river & 0xC0) | rivers);
        if (rivers) SetLand(doc, cell, special.river);
    }
    RebuildCellConnections(doc, true);
    for (int i = 0; i < labels; ++i) {
        const size_t l = labelsAt + 25 * i;
        const int col = std::min(b.U16(l + 21) / 8, doc.Width() - 1);
        const int row = std::min(b.U16(l + 23) / 6, doc.Height() - 1);
        AddLabel(doc, b.Text(l, 21), col, row, false);
    }
    return true;
}

}  // namespace

bool ImportGridMap(QMRMECDocument& doc, const std::vector<uint8_t>& file, const LegacyFormat& format,
                   const char* path) {
    const LegacyBytes b(file);
    switch (format.code) {
    case 1: return ImportTxMap(doc, b, false);
    case 6: return ImportTxMap(doc, b, true);
    case 2: return ImportMwMap(doc, b, false, path);
    case 3: return ImportMwMap(doc, b, true, path);
    case 4: return ImportMv7Map(doc, b);
    default: return false;
    }
}

}  // namespace LegacyImport
