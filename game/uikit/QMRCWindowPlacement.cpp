#include "game/uikit/QMRCWindowPlacement.h"

#include <string>

#include "framework/swSettings.h"
#include "framework/swWindowReach.h"

RECT ReadInfoWindowPlacement(const char* name, const RECT& defaults) {
    auto read = [&](const char* key, LONG value) {
        return static_cast<LONG>(swCSettings("WindowInfo", (std::string(name) + key).c_str()).ReadInt(value));
    };
    RECT r;
    r.left = read("WindowPosLeft", defaults.left);
    r.top = read("WindowPosTop", defaults.top);
    r.right = read("WindowPosRight", defaults.right);
    r.bottom = read("WindowPosBottom", defaults.bottom);
    // A damaged placement, or one on a screen no longer there, gives the default place.
    return swIsWindowReachable(r) ? r : defaults;
}
