// The build-count window: for every side, the neutral owner and in total, how many
// buildings of each building land type stand on the map, and for the first four types and
// the total the income they yield. Kept current by the document's building changes.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

class QMRMECDocument;

// The figures, free of any window.
class QMRMECBuildCountTable {
public:
    static const int kColumns = 10;  // sides 0-7, neutral, total
    static const int kRows = 20;     // 19 building types, all buildings
    static const int kNeutral = 8, kTotal = 9, kAll = 19;

    explicit QMRMECBuildCountTable(const QMRMECDocument& doc);
    void Recount();
    // One building of the land type and owner (0 neutral, 1-8 sides 0-7) added (+1) or gone (-1).
    // The column it changed, or -1 when the land type has no row.
    int Change(int land, int owner, int delta);
    int Count(int column, int row) const { return counts_[column][row]; }
    int Income(int column, int row) const { return sums_[column][row]; }
    int RowOfLand(int land) const;
    int LandOfRow(int row) const;

private:
    const QMRMECDocument& doc_;
    std::vector<int> rowOfLand_;
    int counts_[kColumns][kRows] = {};
    int sums_[kColumns][kRows] = {};
};

// The figures written over the picture buildcnt.bmp, which carries the grid, the headings and
// the building names.
class QMRMECBuildCountWindow : public swCWindow {
public:
    static const char* const kClassName;
    static const char* const kPictureName;  // "buildcnt.bmp"
    QMRMECBuildCountWindow(HWND owner, QMRMECDocument& doc);
    int OnMessage(swCMessage& message) override;
    QMRMECBuildCountTable& Table() { return table_; }

    // The box a figure of the column is written in: the count of the row, or with `income`
    // the income sum 14 pixels lower (rows 0-3 and the total row only).
    static RECT FigureBox(int column, int row, bool income);
    static bool HasIncomeLine(int row);
    // Whether buildcnt.bmp was read; without it the figures stand on plain grey.
    bool HasPicture() const { return hasPicture_; }
    // The picture with the figures written into it.
    HBITMAP Picture() const { return picture_.Handle(); }

private:
    void DrawColumn(int column);
    void DrawAllColumns();

    QMRMECDocument& doc_;
    HWND owner_;
    QMRMECBuildCountTable table_;
    swCBitmap picture_;
    bool hasPicture_ = false;
};
