#include "game/mapview/QMRCHexPictureCache.h"

void QMRCHexPictureCache::Reset(int cell, int sheetWidth, int sheetHeight) {
    cell_ = cell;
    columns_ = cell > 0 ? sheetWidth / cell : 0;
    rows_ = cell > 0 ? sheetHeight / cell : 0;
    Forget();
}

void QMRCHexPictureCache::Forget() {
    cells_.clear();
    next_ = 0;
}

QMRCHexPictureCache::Found QMRCHexPictureCache::Find(const std::vector<Copy>& copies) {
    Found found;
    if (Capacity() <= 0) return found;
    key_.assign(reinterpret_cast<const char*>(copies.data()), copies.size() * sizeof(Copy));
    auto it = cells_.find(key_);
    if (it != cells_.end()) {
        found.index = it->second;
        return found;
    }
    if (next_ >= Capacity()) {
        Forget();
        found.restart = true;
    }
    found.index = next_++;
    found.fresh = true;
    cells_.emplace(key_, found.index);
    return found;
}

RECT QMRCHexPictureCache::CellRect(int index) const {
    if (columns_ <= 0) return RECT{0, 0, 0, 0};
    const int x = (index % columns_) * cell_, y = (index / columns_) * cell_;
    return RECT{x, y, x + cell_, y + cell_};
}
