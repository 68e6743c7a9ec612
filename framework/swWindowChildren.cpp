// Walking a window's descendants.
#include <cstring>

#include "framework/swWindow.h"

namespace {
BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

struct ClassSearch {
    const char* name;
    HWND found;
};

BOOL CALLBACK MatchClass(HWND child, LPARAM param) {
    auto* search = reinterpret_cast<ClassSearch*>(param);
    char name[256] = {};
    GetClassNameA(child, name, sizeof name);
    if (std::strcmp(name, search->name) != 0) return TRUE;
    search->found = child;
    return FALSE;
}
}  // namespace

void swCWindow::ListChildren(std::vector<HWND>& children) {
    if (hwnd) EnumChildWindows(hwnd, &CollectChild, reinterpret_cast<LPARAM>(&children));
}

HWND swCWindow::FindChildByClass(const char* name) {
    ClassSearch search{name ? name : "", nullptr};
    if (hwnd) EnumChildWindows(hwnd, &MatchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
