// The underlay position dialog: the whole map in miniature with a white frame where the
// underlay picture lies; the author drags the frame to place the picture on a cell's corner,
// or chooses to stretch it over the whole map. It changes nothing in the document.
#pragma once
#include <windows.h>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"

class QMRMECDocument;

// Where a picture lies over the miniature, free of any window.
struct QMRMECEbaucheLayout {
    int columns = 0, rows = 0;           // the map in cells
    int scale = 1;                       // miniature pixels a cell
    int mapWidth = 0, mapHeight = 0;     // the map in pixels at 32-pixel cells
    int pictureWidth = 0, pictureHeight = 0;

    static QMRMECEbaucheLayout For(int columns, int rows, int pictureWidth, int pictureHeight);
    // A picture as wide or as high as the map can only be stretched over it.
    bool PictureCoversMap() const { return pictureWidth >= mapWidth || pictureHeight >= mapHeight; }
    // The cell for the picture's top-left corner when its centre lies under (x, y) of the
    // miniature, kept so that the picture stays on the map.
    POINT CellAt(int x, int y) const;
    // The frame (inclusive miniature pixels) of a picture at a cell, or of the whole map.
    RECT Frame(int column, int row, bool wholeMap) const;
};

class QMRMECEbauchePositionDialog : public swCDialog {
public:
    static constexpr int kTemplate = 172;
    enum Control { WholeMapCheck = 1020 };

    QMRMECEbauchePositionDialog(swCWindow* owner, const QMRMECDocument& doc, int pictureWidth, int pictureHeight,
                                int column, int row, bool wholeMap);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int Column() const { return column_; }
    int Row() const { return row_; }
    bool WholeMap() const { return wholeMap_; }
    const QMRMECEbaucheLayout& Layout() const { return layout_; }
    const RECT& Miniature() const { return miniature_; }  // in client pixels
    bool Dragging() const { return dragging_; }
    // The colour of a cell in the map's miniature (without the frame).
    COLORREF PixelOfCell(int column, int row) const;

    // Mouse (client pixels); the dialog's messages call these, tests may too.
    void OnLeftButtonDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnLeftButtonUp();

private:
    void MoveTo(int x, int y);
    void DrawFrame();

    const QMRMECDocument& doc_;
    QMRMECEbaucheLayout layout_;
    int column_, row_;
    bool wholeMap_;
    bool dragging_ = false;
    RECT miniature_ = {0, 0, 0, 0};
    swCBitmap map_, shown_;
};
