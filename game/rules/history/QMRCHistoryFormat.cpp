#include "game/rules/history/QMRCHistoryFormat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "gamedata/CountryRecord.h"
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

const char* EventWord(const HistoryRecord& r) {
    const bool repaired = r.side1 == (Low(r.value) & 0xFF);
    switch (r.kind) {
    case 0: return "生産完了,";
    case 1: return repaired ? "修復完了," : "修復実行,";
    case 2: return "変形完了,";
    case 3: return Low(r.value) == 0 ? "占領完了," : "占領実行,";
    case 4: return r.value == 1 ? "補給完了," : "補給不可,";
    case 5: return r.weapon1 == 1 ? "補充完了," : "補充実行,";
    case 6: return High(r.value) != Low(r.value) ? "交換完了," : "交換不可,";
    case 7: return r.value == -1 ? "合流失敗," : "合流完了,";
    case 8: return r.value == -1 ? "分散失敗," : "分散完了,";
    case 9: return "設営完了,";
    case 10: return "架橋完了,";
    case 11: return "自爆　　,";
    case 12: return Low(r.value) == 0 ? "破壊完了," : "破壊実行,";
    case 13: return "妨害開始,";
    case 14: return "戦闘発生,";
    case 15: return "誤射発生,";
    case 16: return "機雷掃海,";
    case 17: return "部隊解散,";
    case 18: return "機雷作動,";
    case 19: return "ﾐｻｲﾙ発射,";
    case 20: return "地雷作動,";
    case 21: return "燃料切れ,";
    case 22: return "燃料切れ,";
    case 23: return "生産開始,";
    case 24: return "増援登場,";
    case 25: return r.weapon1 == 1 ? "修理完了," : "修理実行,";
    case 26: return "道路施設,";
    case 27: return repaired ? "補強完了," : "補強実行,";
    case 28: return "地上攻撃,";
    case 29: return "地雷除去,";
    case 30: return "誤射発生,";
    case 31: return "輸送完了,";
    default: return "";
    }
}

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

void FormatHistoryLine(const HistoryRecord& r, int viewer, const QMRCGameState& game, std::string& out) {
    out.clear();
    Append(out, "%03d,%03d.%03d,", r.turn, r.column, r.row);
    out += EventWord(r);

    switch (r.kind) {
    case 2:
        FormatHistoryParticipant(r, 1, viewer, out);
        out += " → ";
        FormatHistoryParticipant(r, 0, viewer, out);
        break;
    case 11:
        FormatHistoryParticipant(r, 0, viewer, out);
        out += " -> ";
        FormatHistoryParticipant(r, 1, viewer, out);
        break;
    case 14:
    case 15:
        FormatHistoryParticipant(r, 0, viewer, out);
        out += r.flags == 1 ? " → " : " vs ";
        FormatHistoryParticipant(r, 1, viewer, out);
        break;
    case 28:
    case 30:
        FormatHistoryParticipant(r, 0, viewer, out);
        out += " → ";
        Target(r, game, out);
        break;
    case 19:
        if (r.side0 == 8)
            FormatHistoryLand(r.weapon0 & 0xFF, r.weapon0 >> 8, game, out);
        else
            FormatHistoryParticipant(r, 0, viewer, out);
        out += " → ";
        Target(r, game, out);
        break;
    default:
        FormatHistoryParticipant(r, 0, viewer, out);
    }
    out += ",";

    const int high = High(r.value), low = Low(r.value);
    switch (r.kind) {
    case 1:
    case 12:
    case 25:
    case 27:
        if (r.kind != 25) FormatHistoryLand(r.weapon1 & 0xFF, r.weapon1 >> 8, game, out);
        Append(out, "耐久度 %d → %d", high, low);
        break;
    case 3:
        FormatHistoryLand(r.weapon1 & 0xFF, r.weapon1 >> 8, game, out);
        if (low == 0) {
            out += " → ";
            FormatHistoryLand(r.weapon1 & 0xFF, (r.side0 & 0x7F) + 1, game, out);
        } else {
            Append(out, " %d → %d", high, low);
        }
        break;
    case 4:
        if (r.value == 0) out += "軍資金不足";
        break;
    case 5: Append(out, "機数 %d → %d", high, low); break;
    case 6:
        if (high != low) Append(out, "PACK%d → PACK%d", high + 1, low + 1);
        break;
    case 7:
    case 8:
        if (r.value != -1)
            Append(out, r.kind == 7 ? "合流後機数 %d  合流元残機数 %d" : "分散後機数 %d  分散元残機数 %d", low, high);
        break;
    case 26: Append(out, "%3d.%3d → %3d.%3d", low, high, r.column, r.row); break;
    case 19: Append(out, "残ミサイル数 %d", r.value); break;
    case 21: out += "墜落"; break;
    case 22: out += "燃料残 0"; break;
    case 16:
    case 29: out += r.side1 == 0 ? "未確認" : r.kind == 16 ? "掃海完了" : "除去完了"; break;
    case 18:
    case 20:
        if (r.value2 & 0xFFFF)
            Append(out, "%2d → %2d (%2d → %2d)", low, high, (r.value2 >> 8) & 0xFF, r.value2 & 0xFF);
        else
            Append(out, "%2d → %2d", low, high);
        break;
    case 11:
    case 14:
    case 15:
        if (!(r.kind != 11 && r.flags == 1)) {
            Exchange(r, 0, viewer, out);
            out += "  ";
        }
        Exchange(r, 1, viewer, out);
        break;
    case 31:
        FormatHistoryParticipant(r, 1, viewer, out);
        Append(out, "%2d", r.value);
        break;
    default: break;
    }
}
