#include "game/shell/QMRCDebugSwitch.h"

#include <cstdio>

#include "framework/swSettings.h"

bool IsDebugModeEnabled() { return swCSettings("DREAMS_COME").IsTrue(); }

HMENU DebugEditMenu() {
    static const char* const countries[] = {"青国部隊", "赤国部隊", "緑国部隊", "黄国部隊",
                                            "紫国部隊", "水国部隊", "橙国部隊", "桃国部隊"};
    HMENU place = CreatePopupMenu();
    for (int k = 0; k < 8; ++k) AppendMenuA(place, MF_STRING, DebugPlaceFirst + k, countries[k]);
    HMENU strength = CreatePopupMenu();
    char text[16];
    for (int n = 1; n <= 10; ++n) {
        std::snprintf(text, sizeof text, "%d機", n);
        AppendMenuA(strength, MF_STRING, DebugStrengthFirst + n - 1, text);
    }
    HMENU fuel = CreatePopupMenu();
    for (int t = 0; t <= 10; ++t) {
        std::snprintf(text, sizeof text, "%d%%", t * 10);
        AppendMenuA(fuel, MF_STRING, DebugFuelFirst + t, text);
    }
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(place), "部隊配置");
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(strength), "部隊機数");
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(fuel), "部隊燃料");
    AppendMenuA(popup, MF_STRING, DebugDestroyBuilding, "建物破壊");
    return popup;
}
