// The headquarters overview: the whole map at one or two pixels a cell with a white frame
// around what the map window shows; dragging in it picks the part the map window shows.
#pragma once
#include <windows.h>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

class QMRMECDocument;
class swCStripButton;

// Where the overview's picture lies and how a pointer becomes the view's top-left cell.
struct QMRMECHqGeometry {
    int columns = 0, rows = 0;
    int scale = 1;                    // pixels a cell
    int clientWidth = 0, clientHeight = 0;
    int originX = 0, originY = 4;     // the picture's top-left in the client area

    static QMRMECHqGeometry ForMap(int columns, int rows);
    // The view's top-left cell when the pointer at (x, y) is its centre; the column (row) may
    // be negative when the view is wider (higher) than the map.
    POINT TopLeftFor(int x, int y, int visibleColumns, int visibleRows) const;
    // The view frame (inclusive picture coordinates) around a view at (column, row).
    RECT Frame(int column, int row, int visibleColumns, int visibleRows) const;
    bool Contains(int x, int y) const;
};

class QMRMECHqWindow : public swCWindow {
public:
    static const char* const kClassName;
    enum Control { StyleTerrain = 1000, StyleMuted = 1001 };
    // Messages the frame posts to it.
    enum Message : UINT { HqMsgRedrawAll = 1129, HqMsgRedrawCell = 1130, HqMsgViewMoved = 1131, HqMsgNewMap = 1132 };
    static const UINT kClosedMessage = 1135;    // to the frame, wParam 1
    static const UINT kMapScrollMessage = 1130; // to the map window: (row << 16) | column

    // `style` is the miniature's look the program remembers (0 terrain colours, 1 muted
    // colours): the window starts with it and keeps it up to date.
    QMRMECHqWindow(HWND frame, HWND mapWindow, QMRMECDocument& doc, int& style);
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    const QMRMECHqGeometry& Geometry() const { return geometry_; }
    bool FrameShown() const { return frameShown_; }
    bool Dragging() const { return dragging_; }
    int Style() const { return style_; }
    // The look's strip button (StyleTerrain or StyleMuted), null when it is missing.
    swCStripButton* StyleButton(int id) const;
    // The colour the picture holds at a cell (for tests).
    COLORREF PixelOfCell(int column, int row);

    // Mouse (client pixels); the window's messages call these, tests may too.
    void OnLeftButtonDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnLeftButtonUp();

private:
    void Layout(bool first);
    void DrawMap();
    void Compose();
    void RedrawCell(int column, int row);
    void ViewRect(int& column, int& row, int& columns, int& rows) const;
    void SetStyle(int style);

    QMRMECDocument& doc_;
    int& style_;
    HWND frame_, map_;
    QMRMECHqGeometry geometry_;
    swCBitmap mapPicture_, display_;
    bool dragging_ = false, frameShown_ = false;
    int dragColumn_ = 0, dragRow_ = 0;
};
