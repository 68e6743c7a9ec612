// The legacy formats built like the current scenario file (magic, header size, directory):
// the previous product's scenarios "VH3SCENARIO" (code 7), the real-time sibling's maps
// "QMRREALMAP" (code 10) and the sibling's scenarios "QM2SCENARIO" (code 11).
#include <algorithm>
#include <cstring>

#include "editor/scenario/LegacyImport.h"
#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCLegacyWeaponIds.h"

namespace LegacyImport {
namespace {

// Land conversion of code 7 (all 50 entries) and code 10 (the first 43, then 29).
const int kT7[50] = {0, 1, 3, 4, 2, 8, 6, 9, 11, 12, 13, 14, 16, 17, 19, 20, 18, 21, 22, 23, 24, 26, 27, 28, 30,
                     31, 32, 33, 34, 51, 35, 36, 39, 40, 37, 38, 41, 49, 52, 50, 10, 25, 15, 46, 45, 42, 47, 48, 44, 43};
int MapT7(int land) { return land >= 0 && land < 50 ? kT7[land] : 0; }
int MapT10(int land) { return land >= 0 && land < 43 ? kT7[land] : land == 43 ? 29 : 0; }

// Old weapon numbers: the previous product's lists (code 7) and the real-time sibling's
// (code 10) are the exchange-file tables of the same products.
const int kPreviousWeaponTable = 2;
const int kRealtimeWeaponTable = 3;

struct Reader {
    const LegacyBytes& b;
    int code;
    int version;
    std::vector<ScenarioDirectoryRecord> entries;

    bool ReadHeader() {
        if (!b.Has(0, 20) || !IsKnownScenarioMagic(b.At(0), 16, code)) return false;  // an unknown magic
        const int32_t headerSize = b.I32(16);
        const int32_t limit = code == 7 ? 356 : code == 10 ? 728 : 752;
        if (headerSize < 20 || headerSize > limit || !b.Has(0, headerSize)) return false;
        for (int32_t at = 20; at + 12 <= headerSize; at += 12)
            entries.push_back({b.I32(at), b.I32(at + 4), b.I32(at + 8)});
        return true;
    }
    // The entry when it holds `count` elements of at least `minSize` bytes inside the file.
    bool Section(size_t n, int minSize, int maxCount, ScenarioDirectoryRecord& e) const {
        if (n >= entries.size()) return false;
        e = entries[n];
        return SectionAt(e, minSize, maxCount);
    }
    bool SectionAt(const ScenarioDirectoryRecord& e, int minSize, int maxCount) const {
        if (e.offset < 0 || e.count < 0 || e.count > maxCount || e.elementSize < 0) return false;
        if (e.count > 0 && e.elementSize < minSize) return false;
        return b.Has(static_cast<size_t>(e.offset), static_cast<size_t>(e.elementSize) * static_cast<size_t>(e.count));
    }
};

void ReadTexts(QMRMECDocument& doc, const LegacyBytes& b, const ScenarioDirectoryRecord& e, bool code11) {
    std::vector<uint8_t> texts(code11 ? 8131 : 8129, 0);
    const size_t n = std::min(texts.size(), static_cast<size_t>(e.elementSize) * e.count);
    std::memcpy(texts.data(), b.At(e.offset), n);
    const LegacyBytes t(texts);
    ScenarioHeader& h = doc.scenarioHeader;
    struct Field { char* to; size_t toSize; size_t at; size_t oldSize; };
    const Field fields[] = {
        {h.briefingHeadline, sizeof h.briefingHeadline, 0, 24},
        {h.briefingSubheading, sizeof h.briefingSubheading, 24, 40},
        {h.briefingBody, sizeof h.briefingBody, 66, code11 ? 4800u : 2400u},
        {h.orderName, sizeof h.orderName, 2468, 60},
        {h.orderBody, sizeof h.orderBody, 2530, code11 ? 4800u : 2400u},
        {h.conditions, sizeof h.conditions, 4932, code11 ? 560u : 280u},
        {h.participants, sizeof h.participants, 5214, code11 ? 900u : 448u},
        {h.endingHeadline, sizeof h.endingHeadline, 5664, 60},
        {h.endingBody, sizeof h.endingBody, 5726, code11 ? 4800u : 2400u},
    };
    for (const Field& f : fields) CopySjisField(f.to, static_cast<int>(f.toSize), t.Text(f.at, f.oldSize));
    h.endingShown = t.U8(8128);
    if (code11) {
        h.briefingDisplay = t.U8(8129);
        h.orderDisplay = t.U8(8130);
    } else {
        h.briefingDisplay = h.briefingHeadline[0] ? 1 : 0;
        h.orderDisplay = h.orderName[0] ? 1 : 0;
    }
}

bool ReadMapHeader(QMRMECDocument& doc, const Reader& r, const ScenarioDirectoryRecord& e) {
    const LegacyBytes& b = r.b;
    const size_t o = e.offset;
    MapHeaderRecord& map = doc.mapHeader;
    int width, height;
    if (r.code == 11) {
        if (e.elementSize < static_cast<int>(sizeof(MapHeaderRecord))) return false;
        MapHeaderRecord copy;
        std::memcpy(&copy, b.At(o), sizeof copy);
        width = copy.width;
        height = copy.height;
        if (width < 1 || height < 1 || width > kMaxMapSide || height > kMaxMapSide) return false;
        std::memcpy(map.comment, copy.comment, sizeof(MapHeaderRecord) - sizeof map.magic);
        map.comment[sizeof map.comment - 1] = '\0';
        map.mapName[sizeof map.mapName - 1] = '\0';
    } else if (r.code == 7) {
        if (e.elementSize < 610) return false;
        width = b.U8(o + 562);
        height = b.U8(o + 563);
        if (width < 1 || height < 1) return false;
        map.difficulty = b.U8(o + 564);
        map.turnLimit = b.U16(o + 566);
        CopySjisField(map.mapName, sizeof map.mapName, b.Text(o + (r.version >= 4 ? 568 : 530), 40));
        std::memset(map.comment, 0, sizeof map.comment);
    } else {
        if (e.elementSize < 580) return false;
        width = b.U8(o + 572);
        height = b.U8(o + 573);
        if (width < 1 || height < 1) return false;
        CopySjisField(map.comment, sizeof map.comment, b.Text(o + 16, 512));
        CopySjisField(map.mapName, sizeof map.mapName, b.Text(o + 530, 40));
        map.difficulty = b.U8(o + 574);
        map.turnLimit = static_cast<uint16_t>(std::min<int32_t>(std::max<int32_t>(b.I32(o + 576), 0), 65535));
    }
    const int turnLimit = map.turnLimit;
    SetMapSize(doc, width, height);
    map.turnLimit = static_cast<uint16_t>(std::min(turnLimit, 999));
    map.buildingIncome = 1;
    return true;
}

void ReadSides(QMRMECDocument& doc, const Reader& r, const ScenarioDirectoryRecord& e) {
    const LegacyBytes& b = r.b;
    const int nameSize = r.code == 7 ? 16 : 40, base = r.code == 7 ? 18 : 42;
    for (int s = 0; s < e.count; ++s) {
        const size_t o = e.offset + static_cast<size_t>(e.elementSize) * s;
        ScenarioCountryRecord& side = doc.sides[s];
        CopySjisField(side.name, std::min<int>(nameSize + 3, sizeof side.name), b.Text(o, nameSize + 2));
        side.attitude = b.U8(o + base);
        side.player = static_cast<uint8_t>(std::min<int>(b.U8(o + base + 1), 2));
        side.allianceMask = b.U8(o + base + 2);
        side.productionType = static_cast<uint8_t>(CheckedProductionType(doc, b.U8(o + base + 3)));
        side.anthem = b.U8(o + base + 4);
        side.troopLimit = b.U16(o + base + 6);
        side.funds = b.I32(o + base + 8);
        if (r.code == 11) {
            side.buildingVictory = b.U8(o + 54);
            side.troopVictory = b.U8(o + 55);
            side.transportVictory = b.U8(o + 56);
            side.transportIncludesCivilians = b.U8(o + 57);
            side.productionLimit = b.U16(o + 58);
            // The record's unnamed tail is kept in the side record's spare bytes.
            const size_t tail = std::min<size_t>(e.elementSize, 320);
            if (tail > 60) std::memcpy(side.spare68, b.At(o + 60), std::min<size_t>(tail - 60, sizeof side.spare68));
            if (r.version < 4) side.productionLimit = side.troopLimit;
        }
        side.fundsCap = 99999999;
    }
}

void ReadRules(QMRMECDocument& doc, const Reader& r, const ScenarioDirectoryRecord& e) {
    const LegacyBytes& b = r.b;
    const size_t o = e.offset;
    RuleRecord& rules = doc.rules;
    if (r.code == 7) {
        int preset = b.U8(o);
        if (preset == 3 || preset == 5) preset = 4;
        else if (preset == 4) preset = 3;
        else if (preset == 6) preset = 5;
        else if (preset >= 7) preset -= 1;
        rules.preset = static_cast<uint8_t>(preset);
        for (int i = 1; i <= 35 && i < e.elementSize; ++i) reinterpret_cast<uint8_t*>(&rules)[i] = b.U8(o + i);
        rules.Set(RuleSwitchId::Repair, rules.Get(RuleSwitchId::Replenish));
    } else if (r.code == 10) {
        rules.Set(RuleSwitchId::Repair, rules.Get(RuleSwitchId::Replenish));
        std::memcpy(&rules, b.At(o), std::min<size_t>(40, e.elementSize));
    } else {
        std::memcpy(&rules, b.At(o), std::min<size_t>(sizeof rules, e.elementSize));
    }
}

void ReadCells(QMRMECDocument& doc, const Reader& r, const ScenarioDirectoryRecord& e) {
    const LegacyBytes& b = r.b;
    for (int i = 0; i < e.count; ++i) {
        const size_t o = e.offset + static_cast<size_t>(e.elementSize) * i;
        ScenarioCellRecord& cell = doc.planeA[i];
        int land = b.U8(o);
        cell.owner = b.U8(o + 1);
        cell.image = b.U16(o + 2);
        cell.roadLinks = static_cast<uint8_t>(b.U8(o + 4) & 0x3F);
        const int rivers = b.U8(o + 5) & 0x3F;
        cell.river = static_cast<uint8_t>((cell.river & 0xC0) | rivers);
        cell.product = b.U16(o + 6);
        cell.attribute1 = b.U8(o + 8);
        cell.attribute2 = b.U8(o + 9);
        if (r.code == 11) {
            cell.river = b.U8(o + 5);
            cell.attribute3 = b.U8(o + 10);
            if (r.version < 2) land = MapT7(land);
            if (land > 52) land = 1;
            int riverKind = -1;
            if (land == 14) land = 1, riverKind = 0;
            else if (land == 15) land = 1, riverKind = 1;
            else if (land == 26) land = 17, riverKind = 2;
            if (riverKind >= 0) cell.river = static_cast<uint8_t>((cell.river & 0x3F) | (riverKind << 6));
            cell.land = static_cast<uint8_t>(land);
            continue;
        }
        if (rivers) {
            if (land == 21) {
                land = 17;
                cell.river = static_cast<uint8_t>(rivers | (2 << 6));
            } else {
                cell.river = static_cast<uint8_t>(rivers | ((land == 42 ? 1 : 0) << 6));
                land = 1;
            }
        }
        cell.land = static_cast<uint8_t>(land);
        if (const int product = ConvertLegacyMissileProduct(cell.product)) {
            cell.product = static_cast<uint16_t>(product);
        } else {
            cell.product = 0;
            cell.attribute1 = cell.attribute2 = 0;
        }
    }
}

// One troop table; side marks for the goal conversion of code 7.
void ReadTroops(QMRMECDocument& doc, const Reader& r, int side, const ScenarioDirectoryRecord& e, bool& markA,
                bool& markB) {
    const LegacyBytes& b = r.b;
    std::vector<TroopRecord>& table = doc.troopTables[side];
    for (int j = 0; j < e.count; ++j) {
        const size_t o = e.offset + static_cast<size_t>(e.elementSize) * j;
        TroopRecord& t = table[j];
        std::memset(&t, 0, sizeof t);
        int status;
        if (r.code == 7)
            status = b.U8(o) | (b.U8(o + 86) << 8);
        else if (r.code == 10)
            status = b.U8(o) == 1 ? 1 : 0;
        else
            status = b.U8(o) | (e.elementSize > 94 ? b.U8(o + 94) << 8 : 0);
        if (status == 0) continue;
        const int oldWeapon = b.U16(o + 36);
        int weapon = 0;
        if (r.code == 7) weapon = ConvertLegacyWeaponNumber(kPreviousWeaponTable, oldWeapon);
        if (r.code == 10) weapon = ConvertLegacyWeaponNumber(kRealtimeWeaponTable, oldWeapon);
        if (r.code == 11) weapon = doc.Weapon(oldWeapon) ? oldWeapon : 0;
        TroopWeapon w;
        if (weapon <= 0 || !doc.Master().GetTroopWeapon(weapon, w)) {
            doc.importDroppedTroops = 1;  // no equivalent: the slot stays empty, and the author is told
            continue;
        }
        if (r.code == 11) std::memcpy(&t, b.At(o), std::min<size_t>(e.elementSize, sizeof t));
        t.SetState(status);
        std::memcpy(t.name, b.At(o + 1), sizeof t.name);
        t.name[sizeof t.name - 1] = '\0';
        t.value33 = b.U16(o + 33);
        t.weaponId = static_cast<uint16_t>(weapon);
        const int members = std::min(w.membersPerTroop, TroopRecord::kMaxMembers);
        for (int i = 0; i < TroopRecord::kMaxMembers; ++i) t.members[i] = i < members ? static_cast<uint8_t>(w.strengthPerMember) : 0;
        t.memberComplement = static_cast<uint8_t>(t.CountMembers());
        t.column = b.U8(o + 39);
        t.row = b.U8(o + 40);
        doc.SetWeaponMode(t, b.U8(o + 41) < kWeaponModes ? b.U8(o + 41) : 0);
        t.flags = static_cast<uint16_t>(b.U16(o + 50) & 0x000E);
        if (r.code != 11) {
            t.experience = b.U16(o + 52);
            t.fatigue = b.U16(o + 54);
            for (int i = 0; i < 6; ++i) {
                const uint16_t value = b.U16(o + 56 + 2 * i);
                if (r.code == 7 ? static_cast<int16_t>(value) > 0 : value != 0) t.cargo[i] = value;
            }
            t.cargo[6] = b.U16(o + 68);
        }
        if (r.code == 7) {
            t.condition = b.U8(o + 82);
            t.goalColumn = b.U8(o + 83);
            t.goalRow = b.U8(o + 84);
            t.carrierSide = b.U8(o + 85);
            markA = markA || (t.condition & 0x05);
            markB = markB || (t.condition & 0x02);
        }
        if (r.code == 10 && (t.flags & TroopRecord::kCarried)) t.carrierSide = static_cast<uint8_t>(side + 1);
        t.serial = static_cast<uint16_t>(j + 1);
    }
    doc.troopCounts[side] = e.count;
}

}  // namespace

bool ImportScenario(QMRMECDocument& doc, const std::vector<uint8_t>& file, const LegacyFormat& format,
                    bool mapAndCellsOnly) {
    const LegacyBytes b(file);
    Reader r{b, format.code, format.version, {}};
    if (!r.ReadHeader()) return false;
    const bool code7 = format.code == 7, code10 = format.code == 10, code11 = format.code == 11;
    // Entry numbers of the sections, by format.
    const int textsAt = code10 ? -1 : 0, mapAt = code10 ? 0 : 1, sidesAt = mapAt + 1, rulesAt = mapAt + 2;
    const int cellsAt = mapAt + 3, labelsAt = mapAt + 4;
    const int sideSize = code7 ? 30 : 54, ruleSize = code7 ? 36 : code10 ? 40 : 1;
    const int cellSize = code11 ? 11 : 10, troopSize = code7 ? 87 : code10 ? 70 : 95;

    // The sections are read in the file's order, each checked as it is reached: a section
    // that is damaged or cut off ends the reading, and what came before it stays.
    ScenarioDirectoryRecord texts = {}, map, sides, rules, cells, labels, troops[8] = {}, goals = {};
    if (!mapAndCellsOnly && textsAt >= 0 && !r.Section(textsAt, 1, 1, texts)) return false;
    if (!r.Section(mapAt, 1, 1, map) || map.count != 1) return false;
    if (texts.count) ReadTexts(doc, b, texts, code11);
    if (!ReadMapHeader(doc, r, map)) return false;
    bool whole = !mapAndCellsOnly && r.Section(sidesAt, sideSize, 8, sides);
    if (whole) ReadSides(doc, r, sides);
    whole = whole && r.Section(rulesAt, ruleSize, 1, rules);
    if (whole && rules.count) {
        const uint8_t resetSwitch29 = doc.rules.Get(RuleSwitchId::Replenish);
        if (code10) doc.rules.Set(RuleSwitchId::Repair, resetSwitch29);
        ReadRules(doc, r, rules);
    }
    const bool cellsRead = (whole || mapAndCellsOnly) && r.Section(cellsAt, cellSize, kMaxMapHexes, cells) &&
                           cells.count == doc.Width() * doc.Height();
    if (cellsRead) ReadCells(doc, r, cells);
    whole = whole && cellsRead;
    whole = whole && r.Section(labelsAt, 37, 1000, labels);
    bool anyObjective = false;
    if (whole)
        for (int i = 0; i < labels.count; ++i) {
            const size_t o = labels.offset + static_cast<size_t>(labels.elementSize) * i;
            const bool objective = b.U8(o + 36) != 0;
            if (AddLabel(doc, b.Text(o, 34), b.U8(o + 34), b.U8(o + 35), objective))
                anyObjective = anyObjective || objective;
        }
    if (anyObjective && !code11)
        for (auto& side : doc.sides)
            if (side.player) side.buildingVictory = 1;
    bool markA[8] = {}, markB[8] = {};
    if (whole && !doc.Master().IsSimpleMode()) {
        int64_t position = static_cast<int64_t>(labels.offset) + static_cast<int64_t>(labels.elementSize) * labels.count;
        for (int s = 0; s < 8 && whole; ++s) {
            if (code10) {
                whole = labelsAt + 1 + s < static_cast<int>(r.entries.size()) && position <= INT32_MAX;
                if (whole) {
                    troops[s] = r.entries[labelsAt + 1 + s];
                    troops[s].offset = static_cast<int32_t>(position);
                    whole = r.SectionAt(troops[s], troopSize, 1000);
                    position += static_cast<int64_t>(troops[s].elementSize) * troops[s].count;
                }
            } else {
                whole = r.Section(6 + s, troopSize, 1000, troops[s]);
            }
            if (whole) ReadTroops(doc, r, s, troops[s], markA[s], markB[s]);
        }
    }
    if (whole && code7 && r.entries.size() > 16 && !r.Section(16, 0, 1 << 20, goals)) {
        whole = false;
        goals = {};
    }
    if (code7) {
        const bool hasGoalValue = goals.count && static_cast<int64_t>(goals.elementSize) * goals.count >= 8;
        const int goalValue = hasGoalValue ? b.U16(goals.offset + 6) : 0;
        for (int s = 0; s < 8; ++s) {
            ScenarioCountryRecord& side = doc.sides[s];
            if (side.player)
                for (int other = 0; other < 8; ++other)
                    if (markA[other] && !((side.allianceMask >> other) & 1)) side.troopVictory = 1;
            if (markB[s]) side.transportVictory = static_cast<uint8_t>(goalValue ? b.U8(goals.offset + 6) : 100);
        }
    }
    // Land conversion and images of the older land tables.
    if (!code11)
        for (int i = 0; i < doc.Width() * doc.Height(); ++i) {
            ScenarioCellRecord& cell = doc.planeA[i];
            const int fileImage = cell.image;
            SetLand(doc, cell, code7 ? MapT7(cell.land) : MapT10(cell.land));
            if (cell.land == 39) cell.image = static_cast<uint16_t>(fileImage + doc.Land(39)->image - 6);
            if (cell.land == 40) cell.image = static_cast<uint16_t>(fileImage + doc.Land(40)->image - 10);
            if (cell.land == 49) cell.attribute1 = static_cast<uint8_t>((fileImage - 16) & 0xFF);
        }
    for (int i = 0; i < doc.Width() * doc.Height(); ++i)
        if (!doc.Land(doc.planeA[i].land)) SetLand(doc, doc.planeA[i], 0);
    for (int s = 0; s < 8; ++s)
        for (TroopRecord& t : doc.troopTables[s])
            if (!t.IsEmpty() && !doc.IsInside(t.column, t.row)) {
                std::memset(&t, 0, sizeof t);  // a troop off the map cannot be placed
                doc.importDroppedTroops = 1;
            }
    // The old records name their cargo; each carried troop learns its carrier from it.
    for (int s = 0; s < 8; ++s)
        for (int slot = 0; slot < QMRMECDocument::kTroopSlots; ++slot) {
            const TroopRecord& carrier = doc.troopTables[s][slot];
            if (carrier.IsEmpty()) continue;
            for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
                int cargoSide = s;
                const int index = carrier.GetCargo(e, cargoSide);
                TroopRecord* cargo = index ? doc.Troop(cargoSide, index - 1) : nullptr;
                if (!cargo || cargo->IsEmpty() || cargoSide != s) continue;
                cargo->flags |= TroopRecord::kCarried;
                cargo->carrierSide = static_cast<uint8_t>(s + 1);
                cargo->carrierRef = static_cast<uint16_t>(slot + 1);
            }
        }
    std::fill(doc.planeB.begin(), doc.planeB.end(), ExtendedCellRecord{});
    doc.RebuildTroopIndex();
    doc.RepairCarryAndStorage(nullptr);
    std::fill(doc.planeB.begin(), doc.planeB.end(), ExtendedCellRecord{});
    doc.RebuildTroopIndex();
    doc.RefillTroopSupplies();
    return mapAndCellsOnly ? cellsRead : whole;
}

}  // namespace LegacyImport
