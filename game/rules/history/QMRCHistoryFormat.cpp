#include "game/rules/history/QMRCHistoryFormat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "gamedata/CountryRecord.h"
#include "gamedata/HistoryKind.h"
#include "gamedata/QMRCGameState.h"

namespace {

void Append(std::string& out, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    out += text;
}

std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

int High(int32_t value) { return static_cast<int16_t>(static_cast<uint32_t>(value) >> 16); }
int Low(int32_t value) { return static_cast<int16_t>(value & 0xFFFF); }

// The target of a ground attack or missile: the building (or terrain) and the hex text.
void Target(const HistoryRecord& r, const QMRCGameState& game, std::string& out) {
    if (r.side1 == 8)
        FormatHistoryLand(r.weapon1 & 0xFF, r.weapon1 >> 8, game, out);
    else if (const LandRecord* land = game.FindLand(r.weapon1))
        out += Field(land->name, sizeof land->name);
    out += Field(r.name1, sizeof r.name1);
}

// One side of an exchange: its text, its machines before and after, and the strengths of
// a one-machine troop.
void Exchange(const HistoryRecord& r, int slot, int viewer, std::string& out) {
    FormatHistoryParticipant(r, slot, viewer, out);
    uint32_t v = static_cast<uint32_t>(r.value), w = static_cast<uint32_t>(r.value2);
    int before = slot == 0 ? (v >> 8) & 0xFF : (v >> 24) & 0xFF;
    int after = slot == 0 ? v & 0xFF : (v >> 16) & 0xFF;
    int word = slot == 0 ? w & 0xFFFF : w >> 16;
    if (word)
        Append(out, "%2d → %2d (%2d → %2d)", before, after, word >> 8, word & 0xFF);
    else
        Append(out, "%2d → %2d", before, after);
}

}  // namespace

void FormatHistoryParticipant(const HistoryRecord& r, int slot, int viewer, std::string& out) {
    int side = (slot == 0 ? r.side0 : r.side1) & 0x7F;
    uint8_t seen = slot == 0 ? r.seenBy0 : r.seenBy1;
    if (!((viewer >= 0 && viewer < 8 && (seen >> viewer & 1)) || side == viewer)) {
        out += "Unknwon";
        return;
    }
    if (side == CivilianSide)
        out += "[民]";
    else
        Append(out, "[%c]", GetSideColorName(side)[0]);
    out += slot == 0 ? Field(r.name0, sizeof r.name0) : Field(r.name1, sizeof r.name1);
}

void FormatHistoryLand(int landType, int ownerPlusOne, const QMRCGameState& game, std::string& out) {
    const LandRecord* land = game.FindLand(landType);
    if (!land) return;
    if (land->kind > LandKindStructure)
        out += ownerPlusOne >= 1 && ownerPlusOne <= 9 ? GetSideColorName(ownerPlusOne - 1) : "中立";
    out += Field(land->name, sizeof land->name);
}

const char* HistoryEventWord(const HistoryRecord& r) {
    const HistoryKindInfo* kind = FindHistoryKind(r.kind);
    if (!kind) return nullptr;
    bool done = true;
    switch (kind->outcome) {
    case HistoryOutcome::Always: break;
    case HistoryOutcome::BuildingWork: done = r.side1 == (Low(r.value) & 0xFF); break;
    case HistoryOutcome::NoneLeft: done = Low(r.value) == 0; break;
    case HistoryOutcome::Supplied: done = r.value == 1; break;
    case HistoryOutcome::WeaponWordOne: done = r.weapon1 == 1; break;
    case HistoryOutcome::PackChanged: done = High(r.value) != Low(r.value); break;
    case HistoryOutcome::NotFailed: done = r.value != -1; break;
    }
    return done || !kind->other ? kind->done : kind->other;
}

void FormatHistoryLine(const HistoryRecord& r, int viewer, const QMRCGameState& game, std::string& out) {
    out.clear();
    Append(out, "%03d,%03d.%03d,", r.turn, r.column, r.row);
    if (const char* word = HistoryEventWord(r)) {
        out += word;
        out += ",";
    }
    const HistoryKindInfo* kind = FindHistoryKind(r.kind);
    const HistoryEventLayout event = kind ? kind->event : HistoryEventLayout::Troop;
    const HistoryResultLayout result = kind ? kind->result : HistoryResultLayout::None;

    switch (event) {
    case HistoryEventLayout::Transformed:
        FormatHistoryParticipant(r, 1, viewer, out);
        out += " → ";
        FormatHistoryParticipant(r, 0, viewer, out);
        break;
    case HistoryEventLayout::Strike:
        FormatHistoryParticipant(r, 0, viewer, out);
        out += " -> ";
        if (r.flags == kHistoryHexTarget)
            Target(r, game, out);
        else
            FormatHistoryParticipant(r, 1, viewer, out);
        break;
    case HistoryEventLayout::Battle:
        FormatHistoryParticipant(r, 0, viewer, out);
        out += r.flags == 1 ? " → " : " vs ";
        FormatHistoryParticipant(r, 1, viewer, out);
        break;
    case HistoryEventLayout::GroundAttack:
        FormatHistoryParticipant(r, 0, viewer, out);
        out += " → ";
        Target(r, game, out);
        break;
    case HistoryEventLayout::Missile:
        if (r.side0 == 8)
            FormatHistoryLand(r.weapon0 & 0xFF, r.weapon0 >> 8, game, out);
        else
            FormatHistoryParticipant(r, 0, viewer, out);
        out += " → ";
        Target(r, game, out);
        break;
    case HistoryEventLayout::Troop:
        FormatHistoryParticipant(r, 0, viewer, out);
        break;
    }
    out += ",";

    const int high = High(r.value), low = Low(r.value);
    switch (result) {
    case HistoryResultLayout::BuildingDurability:
        FormatHistoryLand(r.weapon1 & 0xFF, r.weapon1 >> 8, game, out);
        Append(out, "耐久度 %d → %d", high, low);
        break;
    case HistoryResultLayout::TroopDurability: Append(out, "耐久度 %d → %d", high, low); break;
    case HistoryResultLayout::Occupation:
        FormatHistoryLand(r.weapon1 & 0xFF, r.weapon1 >> 8, game, out);
        if (low == 0) {
            out += " → ";
            FormatHistoryLand(r.weapon1 & 0xFF, (r.side0 & 0x7F) + 1, game, out);
        } else {
            Append(out, " %d → %d", high, low);
        }
        break;
    case HistoryResultLayout::Funds:
        if (r.value == 0) out += "軍資金不足";
        break;
    case HistoryResultLayout::Machines: Append(out, "機数 %d → %d", high, low); break;
    case HistoryResultLayout::Pack:
        if (high != low) Append(out, "PACK%d → PACK%d", high + 1, low + 1);
        break;
    case HistoryResultLayout::Counts:
        if (r.value != -1) Append(out, kind->detail, low, high);
        break;
    case HistoryResultLayout::Road: Append(out, "%3d.%3d → %3d.%3d", low, high, r.column, r.row); break;
    case HistoryResultLayout::MissilesLeft: Append(out, "残ミサイル数 %d", r.value); break;
    case HistoryResultLayout::Word: out += kind->detail; break;
    case HistoryResultLayout::MineSweep: out += r.side1 == 0 ? "未確認" : kind->detail; break;
    case HistoryResultLayout::MineHit:
        if (r.value2 & 0xFFFF)
            Append(out, "%2d → %2d (%2d → %2d)", low, high, (r.value2 >> 8) & 0xFF, r.value2 & 0xFF);
        else
            Append(out, "%2d → %2d", low, high);
        break;
    case HistoryResultLayout::Exchange: {
        const bool strike = event == HistoryEventLayout::Strike;
        if (strike || r.flags != 1) {
            Exchange(r, 0, viewer, out);
            if (strike && r.flags == kHistoryHexTarget) break;  // nobody hit
            out += "  ";
        }
        Exchange(r, 1, viewer, out);
        break;
    }
    case HistoryResultLayout::Transport:
        FormatHistoryParticipant(r, 1, viewer, out);
        Append(out, "%2d", r.value);
        break;
    case HistoryResultLayout::GroundAttack:
    case HistoryResultLayout::None: break;
    }
}
