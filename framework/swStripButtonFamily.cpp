#include "framework/swStripButtonFamily.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
RECT Cell(int x, int top, int width, int height) { return {x, top, x + width, top + height}; }

// The usual layout: the three pictures one above the other in one column of the strip.
swCStripCells Column(const char* file, int width, int height, int x, int normalTop, int pushedTop,
                     int disabledTop, bool latch = false) {
    return {file, width, height, Cell(x, normalTop, width, height), Cell(x, pushedTop, width, height),
            Cell(x, disabledTop, width, height), false, {}, latch};
}

// Tables indexed by the button's index are read within their bounds.
int Clamp(int index, int last) { return std::clamp(index, 0, last); }
}  // namespace

SW_STRIP_BUTTON_CONSTRUCTOR(swCMarkButton18x14)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton24x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton28x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton32x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton48x16)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton48x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCCommandButton72x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton68x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCEnvButton80x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton96x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton100x26)
SW_STRIP_BUTTON_CONSTRUCTOR(swCEnvButton172x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton228x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton272x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCPanelButton20x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCPanelButton30x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCPanelButton32x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCToolButton40x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCInfoButton48x16)
SW_STRIP_BUTTON_CONSTRUCTOR(swCInfoButton56x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCPanelButton64x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCInfoButton72x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCInfoButton80x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCPanelButton80x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCToolButton160x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCChangeButton144x40)
SW_STRIP_BUTTON_CONSTRUCTOR(swCEditButton72x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCEditButtonFixed72x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCEditButtonFixed96x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCWeaponListButton)
SW_STRIP_BUTTON_CONSTRUCTOR(swCEditButtonSized)
SW_STRIP_BUTTON_CONSTRUCTOR(swCIncomeButton112x32)
SW_STRIP_BUTTON_CONSTRUCTOR(swCFillTroopButton72x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCSupplyTroopButton72x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCFillTroopButton96x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCSupplyTroopButton96x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCFillTroopButton104x28)
SW_STRIP_BUTTON_CONSTRUCTOR(swCSupplyTroopButton104x28)
SW_STRIP_BUTTON_CONSTRUCTOR(swCEndButton88x32)
SW_STRIP_BUTTON_CONSTRUCTOR(swCAutoMoveSubButton)
SW_STRIP_BUTTON_CONSTRUCTOR(swCMergeButton)
SW_STRIP_BUTTON_CONSTRUCTOR(swCCommandButton24x24)
SW_STRIP_BUTTON_CONSTRUCTOR(swCToolButton80x24)


swCStripCells swCMarkButton18x14::Cells(int i) {
    return Column("cmark18_14.bmp", 18, 14, 18 * i, 14, 0, 0, true);
}
swCStripCells swCButton24x20::Cells(int i) { return Column("btn24x20.bmp", 24, 20, 24 * i, 0, 20, 20); }
swCStripCells swCCommandButton24x24::Cells(int i) {
    return Column("com_btn.bmp", 24, 24, 24 * i, 0, 24, 48);
}
swCStripCells swCButton28x20::Cells(int i) { return Column("btn28x20.bmp", 28, 20, 28 * i, 0, 20, 20); }
swCStripCells swCButton32x20::Cells(int i) { return Column("btn32x20.bmp", 32, 20, 32 * i, 0, 20, 20); }
swCStripCells swCButton48x16::Cells(int i) { return Column("btn48x16.bmp", 48, 16, 48 * i, 0, 16, 32); }
swCStripCells swCButton48x20::Cells(int i) { return Column("btn48x20.bmp", 48, 20, 48 * i, 0, 20, 40); }
swCStripCells swCCommandButton72x24::Cells(int i) {
    return Column("com_btn.bmp", 72, 24, 576 + 72 * i, 0, 24, 48);
}
swCStripCells swCButton68x20::Cells(int i) { return Column("btn68x20.bmp", 68, 20, 68 * i, 0, 20, 20); }
swCStripCells swCEnvButton80x24::Cells(int i) { return Column("env_btn.bmp", 80, 24, 80 * i, 0, 24, 24); }
swCStripCells swCButton96x20::Cells(int i) { return Column("btn96x20.bmp", 96, 20, 96 * i, 0, 20, 20); }
swCStripCells swCButton100x26::Cells(int i) {
    swCStripCells cells = Column("btn100x26.bmp", 100, 26, 100 * i, 0, 26, 52);
    cells.hasFocus = true;
    cells.focus = Cell(100 * i, 78, 100, 26);
    return cells;
}
swCStripCells swCEnvButton172x24::Cells(int) { return Column("env_btn.bmp", 172, 24, 160, 0, 24, 0); }
swCStripCells swCButton228x20::Cells(int i) {
    return Column("btn228x20.bmp", 228, 20, 228 * i, 0, 20, 20);
}
swCStripCells swCButton272x20::Cells(int i) {
    return Column("btn272x20.bmp", 272, 20, 272 * i, 0, 20, 20);
}
swCStripCells swCPanelButton20x20::Cells(int i) {
    return Column("panel_btn.bmp", 20, 20, 480 + 20 * i, 72, 112, 92);
}
swCStripCells swCPanelButton30x20::Cells(int i) {
    return Column("panel_btn.bmp", 30, 20, 192 + 30 * i, 0, 20, 0);
}
swCStripCells swCPanelButton32x20::Cells(int i) {
    // Two columns of faces: normal and disabled on the left, pushed on the right.
    const int top = 16 + 20 * (i / 2);
    swCStripCells cells = Column("panel_btn.bmp", 32, 20, 560 + 32 * (i % 2), top, top, top);
    cells.pushed = Cell(624 + 32 * (i % 2), top, 32, 20);
    return cells;
}
swCStripCells swCToolButton40x24::Cells(int i) {
    return Column("tool_btn.bmp", 40, 24, 160 + 40 * i, 0, 24, 48, true);
}
swCStripCells swCInfoButton48x16::Cells(int i) {
    return Column("info_btn.bmp", 48, 16, 344 + 48 * i, 54, 70, 54);
}
swCStripCells swCInfoButton56x24::Cells(int) { return Column("info_btn.bmp", 56, 24, 0, 72, 96, 120); }
swCStripCells swCPanelButton64x20::Cells(int i) {
    return Column("panel_btn.bmp", 64, 20, 64 * i, 0, 20, 0, true);
}
swCStripCells swCInfoButton72x24::Cells(int i) {
    return Column("info_btn.bmp", 72, 24, 56 + 72 * i, 72, 96, 96, true);
}
swCStripCells swCInfoButton80x24::Cells(int i) { return Column("info_btn.bmp", 80, 24, 80 * i, 0, 24, 48); }
swCStripCells swCPanelButton80x24::Cells(int i) {
    return Column("panel_btn.bmp", 80, 24, 320 + 80 * i, 72, 96, 120);
}
swCStripCells swCToolButton80x24::Cells(int i) {
    return Column("tool_btn.bmp", 80, 24, 80 * i + (i >= 2 ? 120 : 0), 0, 24, 48, i != 0 && i != 1);
}
swCStripCells swCToolButton160x24::Cells(int i) {
    return Column("tool_btn.bmp", 160, 24, 1080 + 160 * i, 0, 24, 48);
}
swCStripCells swCChangeButton144x40::Cells(int i) {
    return Column("change_btn.bmp", 144, 40, 144 * i, 480, 520, 520);
}
swCStripCells swCEditButton72x24::Cells(int i) {
    const int top = 72 * (i / 3);
    return Column("edit_btn.bmp", 72, 24, 424 + 72 * (i % 3), top, top + 24, top + 48);
}
swCStripCells swCEditButtonFixed72x24::Cells(int) {
    return Column("edit_btn.bmp", 72, 24, 568, 144, 168, 192);
}
swCStripCells swCEditButtonFixed96x24::Cells(int) {
    return Column("edit_btn.bmp", 96, 24, 544, 216, 240, 264);
}
swCStripCells swCWeaponListButton::Cells(int i) {
    static const int widths[] = {120, 200, 40, 48, 64};
    static const int lefts[] = {0, 120, 320, 360, 408};
    i = Clamp(i, 4);
    return Column("list_weap.bmp", widths[i], 24, lefts[i], 0, 24, 24);
}
swCStripCells swCEditButtonSized::Cells(int i) {
    i = Clamp(i, 16);
    if (i <= 5) {
        // Pushed and disabled cells are 32 rows high; the button shows their top 24.
        swCStripCells cells = Column("edit_btn.bmp", 48, 24, 48 * i, 0, 32, 32, true);
        cells.pushed = cells.disabled = Cell(48 * i, 32, 48, 32);
        return cells;
    }
    if (i <= 10) return Column("edit_btn.bmp", 96, 32, 96 * (i - 6), 180, 212, 244);
    static const int widths[] = {118, 200, 118, 200, 44, 30};
    static const int lefts[] = {0, 118, 0, 118, 318, 362};
    static const int tops[] = {64, 64, 104, 104, 104, 104};
    const int k = i - 11;
    return Column("edit_btn.bmp", widths[k], 20, lefts[k], tops[k], tops[k] + 20, tops[k] + 20);
}
swCStripCells swCIncomeButton112x32::Cells(int) { return Column("income.bmp", 112, 32, 264, 0, 32, 32); }
swCStripCells swCFillTroopButton72x24::Cells(int i) {
    return Column("filltroop.bmp", 72, 24, 288 + 72 * i, 84, 108, 132, true);
}
swCStripCells swCSupplyTroopButton72x24::Cells(int i) {
    return Column("supplytroop.bmp", 72, 24, 288 + 72 * i, 84, 108, 132, true);
}
swCStripCells swCFillTroopButton96x24::Cells(int i) {
    return Column("filltroop.bmp", 96, 24, 288 + 96 * i, 156, 180, 204, true);
}
swCStripCells swCSupplyTroopButton96x24::Cells(int i) {
    return Column("supplytroop.bmp", 96, 24, 288 + 96 * i, 156, 180, 204, true);
}
swCStripCells swCFillTroopButton104x28::Cells(int i) {
    return Column("filltroop.bmp", 104, 28, 288 + 104 * i, 0, 28, 56);
}
swCStripCells swCSupplyTroopButton104x28::Cells(int i) {
    return Column("supplytroop.bmp", 104, 28, 288 + 104 * i, 0, 28, 56);
}
swCStripCells swCEndButton88x32::Cells(int i) { return Column("end_btn.bmp", 88, 32, 88 * i, 0, 32, 64); }
swCStripCells swCAutoMoveSubButton::Cells(int i) {
    if (i <= 2) return Column("automove_sub.bmp", 64, 24, 64 * i, 0, 24, 0, true);
    return Column("automove_sub.bmp", 88, 24, 88 * i - 72, 0, 24, 0, true);
}
swCStripCells swCMergeButton::Cells(int i) {
    if (i <= 1) return Column("btn_merge.bmp", 20, 20, 20 * i, 0, 20, 0);
    return Column("btn_merge.bmp", 88, 24, 88 * i - 136, 0, 24, 0);
}

void swCCommandButton24x24::DrawItem(DRAWITEMSTRUCT* item) {
    DrawStrip(item);
    if (!showCount) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    const int w = 7 * static_cast<int>(std::strlen(text));
    const int c = (24 - w) / 2;
    HDC dc = item->hDC;
    HGDIOBJ oldFont = countFont ? SelectObject(dc, countFont) : nullptr;
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColour = SetTextColor(dc, PALETTERGB(0, 0, 0));
    // A black outline drawn four times around the white digits.
    RECT outline[4] = {{c - 1, 4, c + w - 1, 18}, {c + 1, 4, c + w - 1, 18},
                       {c - 1, 6, c + w - 1, 18}, {c + 1, 6, c + w - 1, 18}};
    for (RECT& rect : outline) ::DrawTextA(dc, text, -1, &rect, DT_NOPREFIX);
    SetTextColor(dc, PALETTERGB(255, 255, 255));
    RECT face = {c, 5, c + w, 19};
    ::DrawTextA(dc, text, -1, &face, DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (countFont) SelectObject(dc, oldFont);
}

void swCToolButton80x24::DrawItem(DRAWITEMSTRUCT* item) {
    if (item->itemState & ODS_SELECTED) pushedOnce = true;
    DrawStrip(item);
}
