#include "game/dialogs/QMRCWeaponListRow.h"

#include <cstring>

#include "game/dialogs/QMRCDialogKit.h"
#include "gamedata/WeaponRecord.h"

void PaintWeaponListRow(const DRAWITEMSTRUCT& item, const WeaponRecord* weapon, const char* costText, COLORREF colour) {
    HDC dc = item.hDC;
    const RECT r = item.rcItem;
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(dc, grey);
    MoveToEx(dc, r.left, r.top + 16, nullptr);
    LineTo(dc, r.left + kWeaponRowWidth, r.top + 16);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int x : {100, 372}) {
        MoveToEx(dc, r.left + x, r.top, nullptr);
        LineTo(dc, r.left + x, r.bottom);
    }
    SelectObject(dc, oldPen);
    DeleteObject(grey);
    if (weapon) {
        SetTextColor(dc, colour);
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ oldFont = SelectObject(dc, DialogFont(14));
        RECT cls = {r.left + 4, r.top + 1, r.left + 98, r.top + 15};
        DrawTextA(dc, GetUnitClassName(weapon->unitClass), -1, &cls, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        char name[sizeof weapon->name + 1] = {};
        std::memcpy(name, weapon->name, sizeof weapon->name);
        RECT nameRect = {r.left + 103, r.top + 1, r.left + 368, r.top + 15};
        DrawTextA(dc, name, -1, &nameRect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        if (costText) {
            RECT costRect = {r.left + 374, r.top + 1, r.left + 452, r.top + 15};
            DrawTextA(dc, costText, -1, &costRect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(dc, oldFont);
    }
    if (item.itemState & ODS_SELECTED) {
        RECT all = {r.left, r.top, r.left + kWeaponRowWidth, r.bottom};
        InvertRect(dc, &all);
    }
}
