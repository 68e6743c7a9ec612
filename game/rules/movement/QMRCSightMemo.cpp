#include "game/rules/movement/QMRCSightMemo.h"

#include <algorithm>

#include "game/rules/search/QMRCHexAreaSearch.h"
#include "game/rules/search/QMRCPaintSearches.h"
#include "gamedata/HexGeometry.h"

int QMRCSightSource::Reach() const {
    int reach = 0;  // a radius of 0 or less still paints the centre
    for (int r : radius) reach = std::max(reach, r);
    return reach;
}

bool QMRCSightSource::operator==(const QMRCSightSource& o) const {
    if (on != o.on) return false;
    if (!on) return true;
    if (owner != o.owner || column != o.column || row != o.row) return false;
    return std::equal(radius, radius + kLayers, o.radius);
}

namespace {
// Empties every layer of the hexes within a disc.
class ClearSightDisc : public QMRCHexAreaSearch {
public:
    ClearSightDisc(int width, int height, QMRCCountryMaskLayers& layers)
        : QMRCHexAreaSearch(width, height), layers_(layers) {}

protected:
    void Visit(int column, int row) override {
        const int k = row * MapWidth() + column;
        for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l) layers_.LayerData(l)[k] = 0;
    }

private:
    QMRCCountryMaskLayers& layers_;
};
}  // namespace

QMRCSightPainting::QMRCSightPainting(int width, int height, bool layered)
    : width_(width), height_(height), layers_(width, height) {
    layers_.SetLayered(layered);
}

void QMRCSightPainting::Paint(const QMRCSightSource& s) {
    for (int l = 0; l < QMRCSightSource::kLayers; ++l) {
        QMRCSearchAreaPaint paint(width_, height_, layers_, s.owner, l);
        paint.Run(s.column, s.row, s.radius[l]);
    }
}

void QMRCSightPainting::ClearDisc(int column, int row, int radius) {
    ClearSightDisc clear(width_, height_, layers_);
    clear.Run(column, row, radius);
}

int QMRCSightPainting::Update(const SourceTables& sources) {
    // Sources are compared table by table and slot by slot, so that a troop added to one
    // table moves no other table's sources.
    struct Change {
        size_t table, slot;
    };
    const QMRCSightSource off;
    auto at = [&off](const SourceTables& tables, size_t t, size_t i) -> const QMRCSightSource& {
        return t < tables.size() && i < tables[t].size() ? tables[t][i] : off;
    };
    std::vector<Change> changed;
    size_t on = 0;
    const size_t tableCount = std::max(sources.size(), sources_.size());
    for (size_t t = 0; t < tableCount; ++t) {
        const size_t slots = std::max(t < sources.size() ? sources[t].size() : 0, t < sources_.size() ? sources_[t].size() : 0);
        for (size_t i = 0; i < slots; ++i) {
            if (at(sources, t, i).on) ++on;
            if (at(sources_, t, i) != at(sources, t, i)) changed.push_back({t, i});
        }
    }
    int painted = 0;
    if (!painted_ || changed.size() * 2 > on) {
        // Many changes: painting everything afresh costs less than finding who is touched.
        allChanged_ = true;
        for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l) layers_.ZeroLayer(l);
        for (const std::vector<QMRCSightSource>& table : sources)
            for (const QMRCSightSource& s : table)
                if (s.on) Paint(s), ++painted;
    } else if (!changed.empty()) {
        std::vector<QMRCSightDisc> cleared;
        for (const Change& c : changed) {
            const QMRCSightSource& was = at(sources_, c.table, c.slot);
            if (!was.on) continue;
            ClearDisc(was.column, was.row, was.Reach());
            cleared.push_back({was.column, was.row, was.Reach()});
        }
        // Outside the cleared discs, only changed sources paint anything new.
        changedDiscs_.insert(changedDiscs_.end(), cleared.begin(), cleared.end());
        for (const Change& c : changed) {
            const QMRCSightSource& now = at(sources, c.table, c.slot);
            if (now.on) changedDiscs_.push_back({now.column, now.row, now.Reach()});
        }
        for (size_t t = 0; t < sources.size(); ++t) {
            for (size_t i = 0; i < sources[t].size(); ++i) {
                const QMRCSightSource& s = sources[t][i];
                if (!s.on) continue;
                bool paint = at(sources_, t, i) != s;
                for (size_t d = 0; !paint && d < cleared.size(); ++d)
                    paint = GetHexDistance(HexPos{s.column, s.row}, HexPos{cleared[d].column, cleared[d].row}) <=
                            s.Reach() + cleared[d].radius;
                if (paint) Paint(s), ++painted;
            }
        }
    }
    painted_ = true;
    sources_ = sources;
    return painted;
}
