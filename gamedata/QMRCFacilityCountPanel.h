// The building counts of a previewed map: a 209 x 121 owner-drawn child control with one
// row per owner (neutral, then countries 0-7) and one column per kind of building.
#pragma once
#include <windows.h>

#include "gamedata/ScenarioFileFormat.h"

class QMRCFacilityCountPanel {
public:
    static const int kWidth = 209, kHeight = 121;
    enum Column { Capitals, Cities, Airports, Factories, Others, ColumnCount };
    static const int kRows = 9;  // neutral, countries 0-7

    bool Create(HWND dialog, int id, int x, int y);
    HWND Handle() const { return window_; }

    void SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells);
    // Recounts the buildings of the map by owner and kind, and repaints.
    void Update();
    // Blanks the numbers and repaints.
    void Clear();
    void Draw(const DRAWITEMSTRUCT& item) const;

    // -1 while blank.
    int Count(int ownerRow, int column) const { return counts_[ownerRow][column]; }

private:
    void Blank();
    HWND window_ = nullptr;
    const MapHeaderRecord* header_ = nullptr;
    const ScenarioCellRecord* cells_ = nullptr;
    int counts_[kRows][ColumnCount];
};
