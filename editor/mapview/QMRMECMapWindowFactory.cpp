#include "editor/mapview/QMRMECMapWindowFactory.h"

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "framework/swError.h"

HWND CreateEditorMapWindow(HWND parent, const RECT& area, QMRMECDocument& document) {
    // Made with `new`, the window object goes with its window.
    QMRMECMapWindow* window = new QMRMECMapWindow(parent, area, document);
    if (!window->hwnd) {
        delete window;
        return nullptr;
    }
    try {
        window->CreateSurface(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    } catch (const swCError& error) {
        error.Show(parent, nullptr);  // a missing picture: the window stays, drawing what it has
    }
    ShowWindow(window->hwnd, SW_SHOW);
    window->Resize(area.right - area.left, area.bottom - area.top);
    if (document.mapLoaded) window->NewMap();
    UpdateWindow(window->hwnd);
    return window->hwnd;
}

void RebuildEditorMapSurface(HWND mapWindow, int width, int height) {
    auto* window = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(mapWindow));
    if (!window || width <= 0 || height <= 0) return;
    try {
        window->CreateSurface(width, height);
    } catch (const swCError& error) {
        error.Show(GetParent(mapWindow), nullptr);
    }
}

void RefreshEditorMapWindow(HWND mapWindow) {
    if (mapWindow) SendMessageA(mapWindow, EdMapMsgRefreshAll, 0, 0);
}

void ReloadEditorMapPictures(HWND mapWindow) {
    if (mapWindow) SendMessageA(mapWindow, EdMapMsgReloadSets, 0, 0);
}

void ClearEditorMapUnderlay(HWND mapWindow) {
    if (mapWindow) SendMessageA(mapWindow, EdMapMsgClearUnderlay, 0, 0);
}

void CancelEditorMapTroopPick(HWND mapWindow) {
    if (mapWindow) SendMessageA(mapWindow, EdMapMsgCancelPick, 0, 0);
}

void StartEditorMapAfresh(HWND mapWindow) {
    if (mapWindow) SendMessageA(mapWindow, EdMapMsgNewMap, 0, 0);
}

void ResizeEditorMapWindow(HWND mapWindow, int width, int height) {
    auto* window = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(mapWindow));
    if (!window || width <= 0 || height <= 0) return;
    try {
        window->Resize(width, height);
    } catch (const swCError&) {  // a lost frame: the next paint presents again
    }
}

void UpdateEditorMapScreenOrigin(HWND mapWindow) {
    if (auto* window = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(mapWindow))) window->UpdateSurfaceOrigin();
}
