#include "game/dialogs/QMRCWeaponListRow.h"

#include <cstring>

#include "framework/swDC.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

RECT WeaponRowIconCell(const QMRCGameState& state, const WeaponRecord& weapon, int country) {
    const int column = weapon.GetClassIconIndex(state);
    const int row = country >= 0 && country < CountryCount ? country + 1 : 0;
    return RECT{16 * column, 16 * row, 16 * column + 16, 16 * row + 16};
}

void PaintWeaponListRow(const DRAWITEMSTRUCT& item, const QMRCGameState& state, int country,
                        const WeaponRecord* weapon, const char* costText, COLORREF colour) {
    HDC dc = item.hDC;
    const RECT r = item.rcItem;
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(dc, grey);
    MoveToEx(dc, r.left, r.top + 16, nullptr);
    LineTo(dc, r.left + kWeaponRowWidth, r.top + 16);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int x : {kWeaponRowClassLine, kWeaponRowCostLine}) {
        MoveToEx(dc, r.left + x, r.top, nullptr);
        LineTo(dc, r.left + x, r.bottom);
    }
    SelectObject(dc, oldPen);
    DeleteObject(grey);
    if (weapon) {
        const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
        if (icons && icons->Handle())
            swCDC(dc).DrawBitmapKeyed(r.left, r.top, icons->Handle(), WeaponRowIconCell(state, *weapon, country),
                                      RGB(255, 0, 255));
        SetTextColor(dc, colour);
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ oldFont = SelectObject(dc, DialogFont(14));
        // The class name's box runs on under the weapon name; a long name stops at the
        // column line instead of running into the weapon's name.
        RECT cls = kWeaponRowClassBox;
        OffsetRect(&cls, r.left, r.top);
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, cls.left, cls.top, r.left + kWeaponRowClassLine, cls.bottom);
        DrawTextA(dc, GetUnitClassName(weapon->unitClass), -1, &cls, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        RestoreDC(dc, saved);
        char name[sizeof weapon->name + 1] = {};
        std::memcpy(name, weapon->name, sizeof weapon->name);
        RECT nameRect = kWeaponRowNameBox;
        OffsetRect(&nameRect, r.left, r.top);
        DrawTextA(dc, name, -1, &nameRect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        if (costText) {
            RECT costRect = kWeaponRowCostBox;
            OffsetRect(&costRect, r.left, r.top);
            DrawTextA(dc, costText, -1, &costRect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(dc, oldFont);
    }
    if (item.itemState & ODS_SELECTED) {
        RECT all = {r.left, r.top, r.left + kWeaponRowWidth, r.bottom};
        InvertRect(dc, &all);
    }
}
