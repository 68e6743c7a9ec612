#include "framework/swSelfClippedControls.h"

#include <algorithm>

swCSelfClippedControls::swCSelfClippedControls(HWND parent) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const ATOM atom = static_cast<ATOM>(GetClassLongA(child, GCW_ATOM));
        const DWORD style = GetClassLongA(child, GCL_STYLE);
        if (!(style & CS_PARENTDC)) continue;
        if (std::any_of(changed_.begin(), changed_.end(), [atom](const Changed& c) { return c.atom == atom; }))
            continue;
        SetClassLongA(child, GCL_STYLE, static_cast<LONG>(style & ~CS_PARENTDC));
        changed_.push_back(Changed{child, atom});
    }
}

swCSelfClippedControls::~swCSelfClippedControls() {
    // Through the same windows: the owner lets this go while its children still exist.
    for (const Changed& c : changed_)
        if (IsWindow(c.sample))
            SetClassLongA(c.sample, GCL_STYLE, static_cast<LONG>(GetClassLongA(c.sample, GCL_STYLE) | CS_PARENTDC));
}
