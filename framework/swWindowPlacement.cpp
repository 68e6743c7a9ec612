// Fitting windows into the work area and keeping their placement in the settings file.
#include <algorithm>
#include <climits>
#include <string>

#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "framework/swWindowReach.h"

namespace {
const char* const placementSection = "WindowInfo";

// Far edges are reckoned in 64 bits: a position read from a damaged settings file can sit at
// the end of the int range, where adding the size would wrap around.
bool InsideWorkArea(const RECT& area, long long cx, long long cy) {
    return area.left <= cx && cx < area.right && area.top <= cy && cy < area.bottom;
}

const long long kLargestSide = 32767;

class PlacementKey {
public:
    PlacementKey(const char* name, const char* suffix)
        : key_(std::string(name ? name : "") + suffix), settings_(placementSection, key_.c_str()) {}
    bool Write(int value) const { return settings_.WriteInt(value); }
    int Read() const { return settings_.ReadInt(-1); }  // -1: missing

private:
    std::string key_;
    swCSettings settings_;
};
}  // namespace

int swCWindow::MoveInWorkArea(int px, int py, int w, int h, BOOL repaint, int mode) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    const int startX = px, startY = py;
    switch (mode) {
    case 1:
        if (px < area.left) px = area.left;
        if (py < area.top) py = area.top;
        if (static_cast<long long>(px) + w > area.right)
            px = static_cast<int>(std::max<long long>(static_cast<long long>(area.right) - w, area.left));
        if (static_cast<long long>(py) + h > area.bottom)
            py = static_cast<int>(std::max<long long>(static_cast<long long>(area.bottom) - h, area.top));
        break;
    case 2:
        if (px < area.left) px = area.left;
        if (px >= area.right) px = area.right - 1;
        if (py < area.top) py = area.top;
        if (py >= area.bottom) py = area.bottom - 1;
        break;
    case 3: {
        const long long right = static_cast<long long>(px) + w - 1, bottom = static_cast<long long>(py) + h - 1;
        if (!InsideWorkArea(area, px, py) && !InsideWorkArea(area, right, py) &&
            !InsideWorkArea(area, px, bottom) && !InsideWorkArea(area, right, bottom)) {
            px = area.left;
            py = area.top;
        }
        break;
    }
    default:
        break;
    }
    if (hwnd) MoveWindow(hwnd, px, py, w, h, repaint);
    return (px != startX || py != startY) ? 1 : 0;
}

void swCWindow::SavePlacement(const char* name) {
    if (!hwnd) return;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd, &placement)) return;
    PlacementKey(name, "WindowZoomed").Write(placement.showCmd == SW_SHOWMAXIMIZED ? 1 : 0);
    PlacementKey(name, "WindowIconic").Write(placement.showCmd == SW_SHOWMINIMIZED ? 1 : 0);
    PlacementKey(name, "WindowPosLeft").Write(placement.rcNormalPosition.left);
    PlacementKey(name, "WindowPosTop").Write(placement.rcNormalPosition.top);
    PlacementKey(name, "WindowPosRight").Write(placement.rcNormalPosition.right);
    PlacementKey(name, "WindowPosBottom").Write(placement.rcNormalPosition.bottom);
}

void swCWindow::RestorePlacement(const char* name, bool restoreSize, bool show) {
    if (!hwnd) return;
    const int zoomed = PlacementKey(name, "WindowZoomed").Read();
    const int iconic = PlacementKey(name, "WindowIconic").Read();
    UINT showCommand = SW_SHOWNORMAL;
    if (zoomed == 1) showCommand = SW_SHOWMAXIMIZED;
    if (iconic == 1) showCommand = SW_SHOWMINIMIZED;

    const int left = PlacementKey(name, "WindowPosLeft").Read();
    const int top = PlacementKey(name, "WindowPosTop").Read();
    long long right, bottom;
    bool missing = zoomed == -1 || iconic == -1 || left == -1 || top == -1;
    if (restoreSize) {
        right = PlacementKey(name, "WindowPosRight").Read();
        bottom = PlacementKey(name, "WindowPosBottom").Read();
        missing = missing || right == -1 || bottom == -1;
    } else {
        RECT current{};
        GetWindowRect(hwnd, &current);
        right = static_cast<long long>(left) + (current.right - current.left);
        bottom = static_cast<long long>(top) + (current.bottom - current.top);
    }
    // A placement the user could never reach again counts as missing: the window stays where
    // it was made, and its next save mends the file.
    missing = missing || right > LONG_MAX || bottom > LONG_MAX ||
              !swIsWindowReachable(RECT{left, top, static_cast<LONG>(right), static_cast<LONG>(bottom)});

    if (missing) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    placement.flags = 0;
    placement.showCmd = show ? showCommand : SW_HIDE;
    placement.rcNormalPosition = RECT{left, top, static_cast<LONG>(right), static_cast<LONG>(bottom)};
    SetWindowPlacement(hwnd, &placement);
}

bool swIsWindowReachable(const RECT& frame) {
    const long long w = static_cast<long long>(frame.right) - frame.left;
    const long long h = static_cast<long long>(frame.bottom) - frame.top;
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) return false;
    // Any part on a screen will do: the user can still move the window with its system menu.
    return MonitorFromRect(&frame, MONITOR_DEFAULTTONULL) != nullptr;
}
