// The pictures of whole hexes, each the layers of one hex flattened into one cell of a
// sheet, known by the list of copies that made it. A hex that looks like one drawn before
// costs one copy instead of one per layer. Only the bookkeeping lives here: which cell
// holds which list, and when the sheet is full and starts over.
#pragma once
#include <windows.h>

#include <cstdint>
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
    // A full redraw looks up every hex of the view (about 4,000 at 16 pixels), so a lookup
    // is a hash of the list's bytes and a probe of an open table of cell numbers, with the
    // lists kept end to end: no key is built and nothing is allocated once the sheet has
    // been filled.
    struct Entry {
        uint32_t hash;
        uint32_t first;  // the list's first copy in lists_
        uint16_t count;
    };
    static uint32_t Hash(const Copy* copies, size_t count);
    bool Holds(const Entry& entry, uint32_t hash, const Copy* copies, size_t count) const;

    int cell_ = 0, columns_ = 0, rows_ = 0, next_ = 0;
    std::vector<Entry> entries_;  // per cell in use
    std::vector<Copy> lists_;
    std::vector<int32_t> table_;  // cell numbers, -1 free; a power of two, at least twice the capacity
};
