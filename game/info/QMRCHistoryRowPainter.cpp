#include "game/info/QMRCHistoryRowPainter.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swDC.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/HistoryKind.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"
#include "game/rules/history/QMRCHistoryFormat.h"

namespace {

const COLORREF kBlack = PALETTERGB(0, 0, 0), kGrey = PALETTERGB(180, 180, 180), kWhite = RGB(255, 255, 255);
const COLORREF kIconKey = RGB(255, 0, 255);
const int kFont12 = 6;
const char* const kHidden = " ? →  ?";

std::string Format(const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

int Bytes(const std::string& s) { return static_cast<int>(s.size()); }

std::string Name(const HistoryRecord& r, int slot) {
    const char* field = slot == 0 ? r.name0 : r.name1;
    const size_t size = slot == 0 ? sizeof r.name0 : sizeof r.name1;
    return std::string(field, strnlen(field, size));
}

bool SeenBy(const HistoryRecord& r, int slot, int viewer) {
    const int side = (slot == 0 ? r.side0 : r.side1) & 0x7F;
    const uint8_t seen = slot == 0 ? r.seenBy0 : r.seenBy1;
    return (viewer >= 0 && viewer < 8 && (seen >> viewer & 1)) || side == viewer;
}

// "before → after" of a byte pair (high byte before), with the one-machine strengths of the
// second pair when it is set.
std::string Strength(int pair, int second) {
    if (second)
        return Format("%2d → %2d (%2d → %2d)", (pair >> 8) & 0xFF, pair & 0xFF, (second >> 8) & 0xFF, second & 0xFF);
    return Format("%2d → %2d", (pair >> 8) & 0xFF, pair & 0xFF);
}

int LowOf(int32_t v) { return static_cast<int16_t>(v & 0xFFFF); }
int HighOf(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16); }

HistoryEventLayout EventLayout(const HistoryRecord& r) {
    const HistoryKindInfo* kind = FindHistoryKind(r.kind);
    return kind ? kind->event : HistoryEventLayout::Troop;
}

HistoryResultLayout ResultLayout(const HistoryRecord& r) {
    const HistoryKindInfo* kind = FindHistoryKind(r.kind);
    return kind ? kind->result : HistoryResultLayout::None;
}

const char* Detail(const HistoryRecord& r) {
    const HistoryKindInfo* kind = FindHistoryKind(r.kind);
    return kind && kind->detail ? kind->detail : "";
}

// Whether an exchange shows the first side's strengths: a strike always, a battle unless
// it was one way.
bool ShowsFirstSide(const HistoryRecord& r) { return EventLayout(r) == HistoryEventLayout::Strike || r.flags == 0; }

}  // namespace

QMRCHistoryRowPainter::QMRCHistoryRowPainter(HDC dc, QMRCGameState& state, const HistoryRecord& record, int viewer)
    : dc_(dc), state_(state), r_(record), viewer_(viewer) {}

int QMRCHistoryRowPainter::Low() const { return LowOf(r_.value); }
int QMRCHistoryRowPainter::High() const { return HighOf(r_.value); }

bool QMRCHistoryRowPainter::Visible(int slot) const { return SeenBy(r_, slot, viewer_); }

void QMRCHistoryRowPainter::Text(int x, const char* text) {
    if (x >= right_) return;
    RECT box = {x, 4, right_, 18};
    DrawTextA(dc_, text, -1, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

int QMRCHistoryRowPainter::UnknownMark(int x, bool iconOnly) {
    if (x < right_) {
        RECT box = {x + 1, 2, std::min(x + 15, right_), 16};
        FillRect(dc_, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const COLORREF old = SetTextColor(dc_, kWhite);
        static const POINT offsets[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};  // a bold mark
        for (const POINT& o : offsets) {
            RECT mark = {x + 2 + o.x, 3 + o.y, right_, 18};
            DrawTextA(dc_, "？", -1, &mark, DT_SINGLELINE | DT_NOPREFIX);
        }
        SetTextColor(dc_, old);
    }
    if (iconOnly) return x + 16;
    Text(x + 17, "Unknwon");
    return x + 59;
}

int QMRCHistoryRowPainter::Participant(int slot, int x, bool iconOnly, bool forceUnknown) {
    if (forceUnknown || !Visible(slot)) return UnknownMark(x, iconOnly);
    const int side = (slot == 0 ? r_.side0 : r_.side1) & 0x7F;
    const WeaponRecord* weapon = state_.FindWeapon(slot == 0 ? r_.weapon0 : r_.weapon1);
    const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    if (weapon && icons && x < right_) {
        const int row = side >= 0 && side < 8 ? side + 1 : 0;
        const int icon = weapon->GetClassIconIndex(state_);
        const RECT source = {16 * icon, 16 * row, 16 * icon + std::min(16, right_ - x), 16 * row + 16};
        swCDC(dc_).DrawBitmapKeyed(x, 1, icons->Handle(), source, kIconKey);
    }
    if (iconOnly) return x + 16;
    const std::string name = Name(r_, slot);
    Text(x + 17, name.c_str());
    return x + 6 * Bytes(name) + 17;
}

void QMRCHistoryRowPainter::LandIcon(int x, int landType, int ownerCode) {
    if (x >= right_) return;
    QMRCGamePictures::Current()->DrawLandIcon(dc_, x, 1, landType, ownerCode, false, std::min(16, right_ - x));
}

void QMRCHistoryRowPainter::DrawEventCell(const RECT& cell) {
    const char* word = HistoryEventWord(r_);
    if (!word) return;
    right_ = cell.right;
    const int x0 = cell.left;
    Text(x0, word);
    int x = x0 + 49;
    auto separator = [&](int at, const char* text) {
        Text(at, text);
        return at + 24;
    };
    switch (EventLayout(r_)) {
    case HistoryEventLayout::Transformed:
        x = Participant(1, x, false, false);
        Participant(0, separator(x, " → "), false, false);
        break;
    case HistoryEventLayout::Strike:
        x = Participant(0, x, false, false);
        Participant(1, separator(x, " -> "), false, false);
        break;
    case HistoryEventLayout::Battle:
        x = Participant(0, x, false, false);
        Participant(1, separator(x, r_.flags == 0 ? " vs " : " → "), false, false);
        break;
    case HistoryEventLayout::Missile:
        if ((r_.side0 & 0x0F) >= 8) {
            LandIcon(x, r_.weapon0 & 0xFF, r_.weapon0 >> 8);
            x = x0 + 66;
        } else {
            x = Participant(0, x, false, false);
        }
        x = separator(x, " → ");
        LandIcon(x, r_.weapon1 & 0xFF, r_.weapon1 >> 8);
        Text(x + 17, Name(r_, 1).c_str());
        break;
    case HistoryEventLayout::GroundAttack:
        x = Participant(0, x, false, false);
        x = separator(x, " vs ");
        LandIcon(x, r_.weapon1 & 0xFF, r_.weapon1 >> 8);
        Text(x + 17, Name(r_, 1).c_str());
        break;
    case HistoryEventLayout::Troop:
        Participant(0, x, false, false);
        break;
    }
}

void QMRCHistoryRowPainter::DrawResultCell(const RECT& cell) {
    right_ = cell.right;
    const int x0 = cell.left, low = Low(), high = High();
    const int second = r_.value2 & 0xFFFF, secondHigh = (static_cast<uint32_t>(r_.value2) >> 16) & 0xFFFF;
    auto text = [&](int x, const std::string& s) { Text(x, s.c_str()); };
    switch (ResultLayout(r_)) {
    case HistoryResultLayout::BuildingDurability:
        LandIcon(x0, r_.weapon1 & 0xFF, r_.weapon1 >> 8);
        text(x0 + 17, Format("耐久度 %d → %d", high, low));
        break;
    case HistoryResultLayout::Occupation:
        LandIcon(x0, r_.weapon1 & 0xFF, r_.weapon1 >> 8);
        if (low == 0) {
            Text(x0 + 17, " → ");
            LandIcon(x0 + 41, r_.weapon1 & 0xFF, (r_.side0 & 0x0F) + 1);
        } else {
            text(x0 + 17, Format(" %d → %d", high, low));
        }
        break;
    case HistoryResultLayout::Funds:
        if (r_.value == 0) Text(x0, "軍資金不足");
        break;
    case HistoryResultLayout::Machines: text(x0, Format("機数 %d → %d", high, low)); break;
    case HistoryResultLayout::Pack:
        if (high != low) text(x0, Format("PACK%d → PACK%d", high + 1, low + 1));
        break;
    case HistoryResultLayout::Counts:
        if (r_.value != -1) text(x0, Format(Detail(r_), low, high));
        break;
    case HistoryResultLayout::Exchange: {
        int x = x0;
        if (ShowsFirstSide(r_)) {
            const int end = Participant(0, x0, true, false);
            const std::string s = Visible(0) ? Strength(low & 0xFFFF, second) : kHidden;
            text(end + 1, s);
            x = end + 6 * Bytes(s) + 13;
        }
        const int end = Participant(1, x, true, false);
        text(end + 1, Visible(1) ? Strength(high & 0xFFFF, secondHigh) : kHidden);
        break;
    }
    case HistoryResultLayout::MineSweep: Text(x0, r_.side1 != 0 ? Detail(r_) : "未確認"); break;
    case HistoryResultLayout::MineHit: {
        const int end = Participant(0, x0, true, false);
        std::string s = kHidden;
        if (Visible(0))
            s = second ? Format("%2d → %2d (%2d → %2d)", low, high, (second >> 8) & 0xFF, second & 0xFF)
                       : Format("%2d → %2d", low, high);
        text(end + 1, s);
        break;
    }
    case HistoryResultLayout::MissilesLeft: text(x0, Format("残ミサイル数 %d", r_.value)); break;
    case HistoryResultLayout::Word: Text(x0, Detail(r_)); break;
    case HistoryResultLayout::TroopDurability: text(x0, Format("耐久度 %d → %d", high, low)); break;
    case HistoryResultLayout::Road: text(x0, Format("%3d,%3d → %3d,%3d", low, high, r_.column, r_.row)); break;
    case HistoryResultLayout::GroundAttack: {
        const int end = Participant(0, x0, true, false);
        const std::string s = Visible(0) ? Strength(low & 0xFFFF, 0) : kHidden;
        text(end + 1, s);
        const int mark = end + 1 + 6 * Bytes(s) + 13;
        const int after = Participant(1, mark, true, true);
        Text(after + 1, kHidden);
        break;
    }
    case HistoryResultLayout::Transport: {
        const int end = Participant(1, x0, false, false);
        text(end, Visible(1) ? Format("%2d", r_.value) : std::string(" ?"));
        break;
    }
    case HistoryResultLayout::None: break;
    }
}

void QMRCHistoryRowPainter::DrawRow(const QMRCHistoryRowCells& cells, int width, bool turnChangesBelow) {
    const RECT all = {0, 0, width, 18};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, kBlack);
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc_, kFont12);
    const std::string turn = Format("%03d", r_.turn), hex = Format("%03d,%03d", r_.column, r_.row);
    for (int c = 0; c < 2; ++c) {
        right_ = cells.cell[c].right;
        RECT box = {cells.cell[c].left + 1, 3, right_, 15};
        DrawTextA(dc_, c == 0 ? turn.c_str() : hex.c_str(), -1, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    RECT event = cells.cell[2], result = cells.cell[3];
    event.left += 1;
    result.left += 1;
    DrawEventCell(event);
    DrawResultCell(result);
    swCDC out(dc_);
    for (const RECT& c : cells.cell) out.DrawLine(c.right - 1, 0, c.right - 1, 17, kGrey);
    out.DrawLine(0, 17, width - 1, 17, turnChangesBelow ? kBlack : kGrey);
    if (oldFont) SelectObject(dc_, oldFont);
}

int MeasureHistoryParticipant(const HistoryRecord& r, int slot, int viewer) {
    return SeenBy(r, slot, viewer) ? 6 * Bytes(Name(r, slot)) + 17 : 59;
}

int MeasureHistoryEventText(const HistoryRecord& r, int viewer) {
    if (!FindHistoryKind(r.kind)) return 0;
    const int p0 = MeasureHistoryParticipant(r, 0, viewer);
    switch (EventLayout(r)) {
    case HistoryEventLayout::Transformed:
    case HistoryEventLayout::Strike:
    case HistoryEventLayout::Battle: return p0 + MeasureHistoryParticipant(r, 1, viewer) + 73;
    case HistoryEventLayout::Missile: return (r.side0 & 0x0F) >= 8 ? 149 : p0 + 132;
    case HistoryEventLayout::GroundAttack: return p0 + 6 * Bytes(Name(r, 1)) + 90;
    case HistoryEventLayout::Troop: break;
    }
    return p0 + 49;
}

int MeasureHistoryResultText(const HistoryRecord& r, int viewer) {
    const int low = LowOf(r.value), high = HighOf(r.value);
    const auto width = [](const std::string& s) { return 6 * Bytes(s); };
    switch (ResultLayout(r)) {
    case HistoryResultLayout::BuildingDurability: return width(Format("耐久度 %d → %d", high, low)) + 17;
    case HistoryResultLayout::Occupation: return low == 0 ? 57 : width(Format(" %d → %d", high, low)) + 17;
    case HistoryResultLayout::Funds: return r.value == 0 ? 60 : 0;
    case HistoryResultLayout::Machines: return width(Format("機数 %d → %d", high, low));
    case HistoryResultLayout::Pack: return high == low ? 0 : width(Format("PACK%d → PACK%d", high + 1, low + 1));
    case HistoryResultLayout::Counts: return r.value == -1 ? 0 : width(Format(Detail(r), low, high));
    case HistoryResultLayout::MissilesLeft: return width(Format("残ミサイル数 %d", r.value));
    case HistoryResultLayout::TroopDurability: return width(Format("耐久度 %d → %d", high, low));
    case HistoryResultLayout::Exchange: {
        int first = 0;
        if (ShowsFirstSide(r)) first = (r.value2 & 0xFFFF) && SeenBy(r, 0, viewer) ? 131 : 65;
        return first + (static_cast<uint32_t>(r.value2) > 65535 && SeenBy(r, 1, viewer) ? 131 : 65);
    }
    case HistoryResultLayout::MineSweep: return r.side1 != 0 ? 48 : 36;
    case HistoryResultLayout::MineHit: return (r.value2 & 0xFFFF) && SeenBy(r, 0, viewer) ? 131 : 65;
    // The fuel-out entry keeps the wider cell it has always been given.
    case HistoryResultLayout::Word: return r.kind == kHistoryFuelOut ? 114 : width(Detail(r));
    case HistoryResultLayout::Road: return 108;
    case HistoryResultLayout::GroundAttack: return 142;
    case HistoryResultLayout::Transport: return MeasureHistoryParticipant(r, 1, viewer) + 12;
    case HistoryResultLayout::None: break;
    }
    return 0;
}

std::string HistoryPlaceholderText(const HistoryRecord& record, int column, int viewer) {
    switch (column) {
    case 0: return "000";
    case 1: return "000,000";
    case 2: return std::string((MeasureHistoryEventText(record, viewer) + 5) / 6, ' ');
    case 3: return std::string((MeasureHistoryResultText(record, viewer) + 5) / 6, ' ');
    default: return std::string();
    }
}
