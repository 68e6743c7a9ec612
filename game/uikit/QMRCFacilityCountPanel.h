// The building counts of a previewed map: a 209 x 121 owner-drawn child control, a table
// with one row per kind of building and one column per owner (countries 0-7 under their
// marks, then nobody).
#pragma once
#include <windows.h>

#include <memory>

#include "gamedata/ScenarioFileFormat.h"

class swCBitmap;

class QMRCFacilityCountPanel {
public:
    static const int kWidth = 209, kHeight = 121;
    enum Kind { Capitals, Cities, Airports, Factories, Ports, Facilities, KindCount };
    static const int kOwners = 9;  // owner byte: 0 nobody, 1-8 countries 0-7

    QMRCFacilityCountPanel();
    ~QMRCFacilityCountPanel();

    bool Create(HWND dialog, int id, int x, int y);
    HWND Handle() const { return window_; }

    // The map whose cells are counted; without one the game state's buildings are.
    void SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells);
    // Recounts the buildings by owner and kind, and repaints.
    void Update();
    // Blanks the numbers and repaints.
    void Clear();
    void Draw(const DRAWITEMSTRUCT& item) const;

    // -1 while blank.
    int Count(int owner, Kind kind) const { return counts_[owner][kind]; }

    // The row of a land kind, or -1 for land that is no building shown here.
    static int KindOfLand(int landKind);

private:
    void Blank();
    HWND window_ = nullptr;
    const MapHeaderRecord* header_ = nullptr;
    const ScenarioCellRecord* cells_ = nullptr;
    std::unique_ptr<swCBitmap> marks_;
    int counts_[kOwners][KindCount];
};
