// The land palette: every terrain item the author can paint, on nine tabs (basic terrain,
// two groups of buildings by owner, bridges, temporary bridges, roads and rivers, and the
// destroyed forms), in a grid of 20-pixel cells. A click makes the item the document's
// land selection, which the map's terrain tools then place.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "editor/mapview/QMRMECCellPreview.h"
#include "framework/swToolTip.h"
#include "framework/swWindow.h"

class QMRMECDocument;

struct QMRMECLandItem {
    uint8_t used = 0;
    uint8_t reserved = 0;
    int16_t owner = 0;   // 0 neutral, 1-8 sides 0-7
    int16_t land = 0;    // land table index
    int16_t image = 0;   // tile number; bridges: the variant 0-8
    uint8_t destroyed = 0;
    uint8_t reserved2 = 0;
};

// The palette's items, tab by tab, free of any window.
class QMRMECLandPaletteGrid {
public:
    static const int kTabs = 9, kColumns = 30, kRows = 9, kCell = 20;
    explicit QMRMECLandPaletteGrid(const QMRMECDocument& doc) : doc_(doc) {}

    void Rebuild(int tab);
    int Tab() const { return tab_; }
    const QMRMECLandItem& Item(int column, int row) const { return items_[row][column]; }
    std::string ToolText(int column, int row) const;
    // Whether the item is the document's land selection.
    bool IsSelected(const QMRMECLandItem& item) const;
    // The item at a point of the grid (pixels from its corner): copied into the document's
    // land selection; a copy or delete draw kind becomes the pen. False for an empty cell.
    bool Click(int x, int y, QMRMECDocument& doc) const;

private:
    const QMRMECDocument& doc_;
    int tab_ = 0;
    QMRMECLandItem items_[kRows][kColumns] = {};
};

class QMRMECLandPaletteWindow : public swCWindow {
public:
    static const char* const kClassName;
    explicit QMRMECLandPaletteWindow(HWND owner, QMRMECDocument& doc);
    ~QMRMECLandPaletteWindow() override;
    int OnMessage(swCMessage& message) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;

    QMRMECLandPaletteGrid& Grid() { return grid_; }
    POINT GridOrigin() const { return origin_; }
    HWND ToolTips() const { return tips_ ? tips_->hwnd : nullptr; }
    void ShowTab(int tab);
    // Told after a click chose an item (the tool window's preview, the draw-kind buttons).
    std::function<void()> selectionChanged;
    static const int kPictureWidth = 360, kPictureHeight = 180;
    // Paints the shown tab's picture at the grid origin of `dc`.
    void Paint(HDC dc);

private:
    void DrawPicture();
    void Rebuild(int tab);  // the grid's items, their picture and a tooltip for each

    QMRMECDocument& doc_;
    QMRMECLandPaletteGrid grid_;
    HWND tabs_ = nullptr;
    swCToolTip* tips_ = nullptr;
    POINT origin_ = {8, 48};
    HBITMAP picture_ = nullptr;  // the shown tab, 360 x 180
    QMRMECTerrainTiles tiles_;
};
