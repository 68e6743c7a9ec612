// The pictures of whole hexes, each the layers of one hex flattened into one cell of a
// sheet, known by the list of copies that made it. A hex that looks like one drawn before
// costs one copy instead of one per layer. Only the bookkeeping lives here: which cell
// holds which list, and when the sheet is full and starts over.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class QMRCHexPictureCache {
public:
    // One keyed copy of a picture cell, relative to the hex's top-left pixel.
    struct Copy {
        int16_t slot, x, y;
        int16_t left, top, right, bottom;  // in the source sheet
    };

    // A sheet of the given size in pixels holding cells of the given size; forgets all.
    void Reset(int cell, int sheetWidth, int sheetHeight);
    // Forgets what the cells hold (their pictures were made from sheets that changed).
    void Forget();
    int CellSize() const { return cell_; }
    int Capacity() const { return columns_ * rows_; }
    int Columns() const { return columns_; }  // cells per row of the sheet
    int Used() const { return next_; }

    struct Found {
        int index = -1;
        bool fresh = false;    // the cell is new: the caller draws the copies into it
        bool restart = false;  // the sheet was full: every cell is forgotten, clear the sheet
    };
    // The cell of the list of copies, reserving one when the list is new.
    Found Find(const std::vector<Copy>& copies);
    RECT CellRect(int index) const;

private:
    int cell_ = 0, columns_ = 0, rows_ = 0, next_ = 0;
    std::unordered_map<std::string, int> cells_;
    std::string key_;
};
