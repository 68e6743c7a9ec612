// What the sight map's sources painted, kept between updates: one set of layers for the
// buildings and one for the troops, each with the sources (position, owner, radius per
// layer) it was painted from. A source paints only its owner's bit, so the troops of the
// sides an update repaints are the troop layers without the kept sides' bits. When sources
// change, the hexes the changed ones had painted are cleared and every source that reaches
// them is painted again: the layers are bitwise ORs, so the result is what painting every
// source afresh gives.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/QMRCMapLayers.h"

struct QMRCSightSource {
    static const int kLayers = QMRCCountryMaskLayers::kLayers;
    bool on = false;
    int owner = 0, column = 0, row = 0;
    int radius[kLayers] = {};
    int Reach() const;  // the disc every painted hex lies within
    bool operator==(const QMRCSightSource& o) const;
    bool operator!=(const QMRCSightSource& o) const { return !(*this == o); }
};

// A disc of hexes whose painting may have changed.
struct QMRCSightDisc {
    int column, row, radius;
};

// One set of layers and the sources painted on it.
class QMRCSightPainting {
public:
    typedef std::vector<std::vector<QMRCSightSource>> SourceTables;  // by table, then slot
    QMRCSightPainting(int width, int height, bool layered);
    // Brings the layers to what the sources paint; returns how many sources were painted.
    int Update(const SourceTables& sources);
    const QMRCCountryMaskLayers& Layers() const { return layers_; }
    QMRCCountryMaskLayers& Layers() { return layers_; }
    // The hexes the updates since the last TakeChanges may have changed: every hex when
    // everything was painted afresh, else the discs of the sources that changed, where they
    // were and where they are.
    bool AllChanged() const { return allChanged_; }
    const std::vector<QMRCSightDisc>& ChangedDiscs() const { return changedDiscs_; }
    void TakeChanges() { allChanged_ = false, changedDiscs_.clear(); }

private:
    void Paint(const QMRCSightSource& s);
    void ClearDisc(int column, int row, int radius);
    int width_, height_;
    bool painted_ = false;
    bool allChanged_ = true;
    std::vector<QMRCSightDisc> changedDiscs_;
    QMRCCountryMaskLayers layers_;
    SourceTables sources_;
};

struct QMRCSightMemo {
    QMRCSightMemo(int width, int height, bool layered)
        : width(width), height(height), layered(layered), buildings(width, height, layered),
          troops(width, height, layered) {}
    int width, height;
    bool layered;
    QMRCSightPainting buildings, troops;
    // The search map the last compose wrote, its version after, and the masks it used: while
    // all match, only the hexes the paintings changed need composing again.
    uint64_t composedVersion = 0;
    uint16_t composedKeep = 0, composedSkip = 0;
    int lastPainted = 0;  // sources painted by the last update, for tests and the benchmark
    int lastComposed = 0;  // search map entries the last compose wrote, likewise
};
