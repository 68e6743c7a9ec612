// The map window's underlay: the picture kept beside the map view, put into what the
// window shows when it is presented, so that the view's own picture (reused when the map
// scrolls) always holds the map alone.
#include <utility>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "framework/swBitmap.h"

void QMRMECMapWindow::SetUnderlay(QMRMECUnderlayPicture picture, const QMRMECUnderlayPlacement& placement) {
    underlay_ = std::move(picture);
    PlaceUnderlay(placement);
}

void QMRMECMapWindow::PlaceUnderlay(const QMRMECUnderlayPlacement& placement) {
    underlayPlacement_ = placement;
    if (placement.wholeMap) underlayPlacement_.column = underlayPlacement_.row = 0;
    Present();
}

void QMRMECMapWindow::ClearUnderlay() {
    underlay_ = QMRMECUnderlayPicture();
    underlayPlacement_ = QMRMECUnderlayPlacement();
    Present();
}

bool QMRMECMapWindow::ShowsUnderlay() const {
    if (!doc_.mapLoaded) return false;
    return doc_.underlayMode == kUnderlayOnly || (doc_.underlayMode == kUnderlayBlend && !underlay_.Empty());
}

std::vector<uint32_t> QMRMECMapWindow::ShownPixels() {
    std::vector<uint32_t> pixels = view_.ReadPixels();
    if (!ShowsUnderlay()) return pixels;
    const QMRCMapViewGeometry& g = view_.Geometry();
    const POINT corner = g.HexToPoint(0, 0);
    QMRMECUnderlayView shown;
    shown.cell = g.cell;
    shown.mapX = -corner.x, shown.mapY = -corner.y;
    shown.columns = doc_.Width(), shown.rows = doc_.Height();
    ComposeUnderlay(pixels, g.clientWidth, g.clientHeight, shown, underlay_, underlayPlacement_, doc_.underlayMode);
    return pixels;
}

void QMRMECMapWindow::PresentWithUnderlay() {
    HWND top = GetAncestor(hwnd, GA_ROOT);
    if (!IsWindowVisible(top) || IsIconic(top)) return;
    const std::vector<uint32_t> pixels = ShownPixels();
    const int w = view_.Geometry().clientWidth, h = view_.Geometry().clientHeight;
    if (w <= 0 || h <= 0 || pixels.size() < static_cast<size_t>(w) * h) return;
    BITMAPINFO info = swTopDownInfo32(w, h);
    HDC dc = GetDC(hwnd);
    SetDIBitsToDevice(dc, 0, 0, w, h, 0, 0, 0, h, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(hwnd, dc);
}
