// Labels over the drawn hexes, after all of them, in three passes so that the later kinds lie
// on the earlier ones: map labels (plain ones, then victory targets between star marks), then
// the names of the countries at their capitals and, in a game, the troops that victory
// conditions name and the transport goals. Each is shadowed, centred on its hex and kept
// inside the map's width.
#include <cstring>
#include <string>

#include "framework/swDirectDrawScreen.h"
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCBoardQueries.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kCapitalKind = 12;
const int kConditionBits = 0x07;        // a troop's victory-condition bits
const uint16_t kMarkActingShown = 0x0010;  // the acting troop is drawn elsewhere
const int kSides = 9;                   // countries 0-7 and the civilian side

// The font of a label family: 12 or 14 pixels, larger at the 48-pixel size; or the one font
// the program set for all labels.
HFONT LabelFont(const QMRCMapViewSettings& settings, bool small, int cell) {
    if (settings.labelFont) return settings.labelFont;
    if (cell == 48) return QMRCGamePictures::Current()->fonts[small ? 1 : 0];  // 18 or 22
    return QMRCGamePictures::Current()->fonts[small ? 6 : 4];                   // 12 or 14
}
int LabelHeight(const QMRCMapViewSettings& settings, bool small, int cell) {
    if (settings.labelFont) return settings.labelHeight;
    if (cell == 48) return small ? 18 : 22;
    return small ? 12 : 14;
}

}  // namespace

bool QMRCMapView::LabelsAt(int column, int row, HexLabels& out) const {
    const QMRCMapPlanes& planes = state_.mapContents.planes;
    const HexOccupancyRecord* o = planes.Occupancy(column, row);
    if (!o) return false;
    out = HexLabels{column, row, nullptr, 0, false, false, nullptr};
    if (o->label != 0) {
        const MapLabelRecord* label = const_cast<QMRCMapPlanes&>(planes).GetMapLabel(o->label - 1);
        if (label && label->text[0] && (label->objective != 0 ? state_.options.mapOnWinLabel : state_.options.mapOnLabel))
            out.mapLabel = label;
    }
    if (o->building > 0 && o->building <= state_.mapContents.buildings.size()) {
        const BuildingRecord& building = state_.mapContents.buildings[o->building - 1];
        out.owner = building.owner;  // side + 1
        const LandRecord* land = state_.FindLand(building.landType);
        out.capitalName = state_.options.mapOnWinLabel && board_.NamesCapitals() && land &&
                          land->kind == kCapitalKind && out.owner >= 1 && out.owner <= CountryCount;
    }
    out.conditions = HasConditionLabels(*o);
    out.overlayText = overlay_ ? overlay_->LabelTextAt(column, row) : nullptr;
    return out.mapLabel || out.capitalName || out.conditions || out.overlayText;
}

void QMRCMapView::DrawLabels(HDC dc, const HexLabels& hex, int x, int y, LabelPass pass) {
    if (pass != LabelPass::Names) {
        if (hex.mapLabel) DrawMapLabel(dc, *hex.mapLabel, hex.row, x, y, hex.owner, pass);
        return;
    }
    // A capital's name comes in the last pass, over the map label of its hex.
    if (hex.capitalName) {
        const bool small = state_.options.mapOnWinLabelSize;
        DrawCountryName(dc, x, y, hex.row, state_.GetCountry(hex.owner - 1).name, LabelFont(settings_, small, Cell()),
                        LabelHeight(settings_, small, Cell()), hex.owner);
    }
    if (hex.conditions) DrawConditionLabels(dc, hex.column, hex.row, x, y);
    if (hex.overlayText) {
        const bool small = state_.options.mapOnWinLabelSize;
        DrawLabelText(dc, x, y, hex.row, hex.overlayText, 0, LabelFont(settings_, small, Cell()),
                      LabelHeight(settings_, small, Cell()), 0);
    }
}

void QMRCMapView::DrawMapLabel(HDC dc, const MapLabelRecord& label, int row, int x, int y, int owner,
                               LabelPass pass) {
    const bool objective = label.objective != 0;
    if (pass != (objective ? LabelPass::Objectives : LabelPass::Plain)) return;
    const bool small = objective ? state_.options.mapOnWinLabelSize : state_.options.mapOnLabelSize;
    char text[sizeof label.text + 1] = {};
    std::memcpy(text, label.text, sizeof label.text);
    DrawLabelText(dc, x, y, row, text, objective ? 1 : 0, LabelFont(settings_, small, Cell()), LabelHeight(settings_, small, Cell()),
                  owner);
}

// A troop whose name a victory condition shows: the passes draw it unless it is the acting
// troop drawn elsewhere or unseen.
const TroopRecord* QMRCMapView::ConditionTroop(const HexOccupancyRecord& o, int slot) const {
    const int side = o.slotSide[slot], index = o.slotIndex[slot];
    if (side == 0) return nullptr;
    const TroopRecord* troop = nullptr;
    if (!TroopAt(side >= 100 ? side : side - 1, index, troop) || !(troop->condition & kConditionBits)) return nullptr;
    return troop;
}

bool QMRCMapView::HasConditionLabels(const HexOccupancyRecord& o) const {
    if (!state_.options.mapOnWinLabel) return false;
    if (o.transportGoalOf & ((1 << kSides) - 1)) return true;
    const int slots = rules_.stacking ? 6 : 1;
    for (int s = 0; s < slots; ++s)
        if (ConditionTroop(o, s)) return true;
    return false;
}

void QMRCMapView::DrawConditionLabels(HDC dc, int column, int row, int x, int y) {
    QMRCMapPlanes& planes = state_.mapContents.planes;
    const HexOccupancyRecord& o = *planes.Occupancy(column, row);
    const uint16_t mark = planes.MarkAt(column, row);
    const bool small = state_.options.mapOnWinLabelSize;
    const HFONT font = LabelFont(settings_, small, Cell());
    const int size = LabelHeight(settings_, small, Cell());
    const int actingCode = rules_.actingCode, actingIndex = rules_.actingIndex;
    const bool acting = rules_.acting;
    const int slots = rules_.stacking ? 6 : 1;
    // Last slot first, so that the first troop's name ends on top.
    for (int s = slots - 1; s >= 0; --s) {
        const TroopRecord* troop = ConditionTroop(o, s);
        if (!troop) continue;
        const int side = o.slotSide[s], index = o.slotIndex[s];
        const int code = side >= 100 ? side : side - 1;
        if ((mark & kMarkActingShown) && acting && code == actingCode && index == actingIndex) continue;
        if (!board_.IsTroopSeen(code, index, column, row)) continue;
        char name[sizeof troop->name + 1] = {};
        std::memcpy(name, troop->name, sizeof troop->name);
        const int owner = code >= 100 ? code - 100 : code;
        DrawLabelText(dc, x, y, row, name, 1, font, size, owner + 1);
    }
    for (int i = 0; i < kSides; ++i)
        if (o.transportGoalOf & (1 << i)) DrawLabelText(dc, x, y, row, "輸送目標", 2, font, size, i == 8 ? 0 : i + 1);
}

void QMRCMapView::DrawLabelText(HDC dc, int x, int y, int row, const char* text, int type, HFONT font, int size,
                                int colourIndex) {
    // Type 1 sits between stars, type 2 between squares; only the marks keep the side colour.
    const char* const mark = type == 1 ? "★" : "■";
    const std::string plain = type != 0 ? std::string("　") + text + "　" : text;
    const std::string marked = type != 0 ? std::string(mark) + text + mark : text;
    const RECT box = LabelBox(x, y, row, static_cast<int>(plain.size()) * (size / 2), size);
    SelectObject(dc, font);
    DrawShadow(dc, box, plain, settings_.labelShadow);
    if (type != 0) DrawLabelLine(dc, box, marked, 0, 0, GetSideColor(colourIndex) & 0xFFFFFF);
    DrawLabelLine(dc, box, plain, 0, 0, RGB(255, 255, 255));
}

void QMRCMapView::DrawCountryName(HDC dc, int x, int y, int row, const char* name, HFONT font, int size, int owner) {
    // Wholly in the country's own colour, in a box a little wider than a label's.
    const RECT box = LabelBox(x, y, row, static_cast<int>(std::strlen(name)) * (size / 2 + 1), size);
    SelectObject(dc, font);
    DrawShadow(dc, box, name, settings_.labelShadow);
    DrawLabelLine(dc, box, name, 0, 0, GetSideColor(owner) & 0xFFFFFF);
}

// Centred on the hex, moved right so that it does not start left of the map's first column
// and left so that it does not end right of its last.
RECT QMRCMapView::LabelBox(int x, int y, int row, int width, int size) const {
    const int c = Cell();
    int left = x + c / 2 - width / 2;
    const int top = y + c / 2 - size / 2;
    const int firstLeft = geometry_.HexToPoint(0, row).x;
    const int lastRight = geometry_.HexToPoint(state_.mapContents.planes.Width() - 1, row).x + c;
    if (left + width > lastRight) left = lastRight - width;
    if (left < firstLeft) left = firstLeft;
    return RECT{left, top, left + width, top + size};
}

// The shadow: the text twice in the shadow colour, one pixel down and right and one up and left.
void QMRCMapView::DrawShadow(HDC dc, const RECT& box, const std::string& text, COLORREF shadow) {
    DrawLabelLine(dc, box, text, +1, +1, shadow);
    DrawLabelLine(dc, box, text, -1, -1, shadow);
}

void QMRCMapView::DrawLabelLine(HDC dc, const RECT& box, const std::string& text, int dx, int dy, COLORREF colour) {
    RECT moved = {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), -1, &moved, DT_NOPREFIX | DT_SINGLELINE | DT_CENTER | DT_NOCLIP);
}

void QMRCMapView::DrawAllLabels() {
    if (!state_.options.mapOnLabel && !state_.options.mapOnWinLabel) return;
    int columns, rows;
    geometry_.GetDrawnCount(columns, rows);
    // The device context only when a hex shows a label: on DirectDraw taking it gives up the
    // locked pixels, and most redraws show none.
    labelled_.clear();
    HexLabels labels;
    for (int vr = -1; vr < rows; ++vr)
        for (int vc = -1; vc < columns; ++vc)
            if (LabelsAt(geometry_.originColumn + vc, geometry_.originRow + vr, labels)) labelled_.push_back(labels);
    if (labelled_.empty() || !screen_) return;
    HDC dc = BackDC();
    if (!dc) return;
    const int savedMode = SetBkMode(dc, TRANSPARENT);
    HGDIOBJ savedFont = GetCurrentObject(dc, OBJ_FONT);
    // Cut to the client area, as every other drawing is.
    HRGN clip = CreateRectRgn(0, 0, geometry_.clientWidth, geometry_.clientHeight);
    SelectClipRgn(dc, clip);
    for (LabelPass pass : {LabelPass::Plain, LabelPass::Objectives, LabelPass::Names})
        for (const HexLabels& hex : labelled_) {
            const POINT p = geometry_.HexToPoint(hex.column, hex.row);
            DrawLabels(dc, hex, p.x, p.y, pass);
        }
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    SelectObject(dc, savedFont);
    SetBkMode(dc, savedMode);
    ReleaseBackDC(dc);
}
