#include "game/mapview/QMRCHexPictureCache.h"

#include <algorithm>
#include <cstring>

void QMRCHexPictureCache::Reset(int cell, int sheetWidth, int sheetHeight) {
    cell_ = cell;
    columns_ = cell > 0 ? sheetWidth / cell : 0;
    rows_ = cell > 0 ? sheetHeight / cell : 0;
    size_t size = 16;
    while (size < 2 * static_cast<size_t>(std::max(0, Capacity()))) size *= 2;
    table_.assign(size, -1);
    entries_.clear();
    entries_.reserve(static_cast<size_t>(std::max(0, Capacity())));
    Forget();
}

void QMRCHexPictureCache::Forget() {
    std::fill(table_.begin(), table_.end(), -1);
    entries_.clear();
    lists_.clear();
    next_ = 0;
}

uint32_t QMRCHexPictureCache::Hash(const Copy* copies, size_t count) {
    // FNV-1a over the copies' fields.
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < count; ++i) {
        const int16_t fields[7] = {copies[i].slot, copies[i].x,     copies[i].y,     copies[i].left,
                                   copies[i].top,  copies[i].right, copies[i].bottom};
        for (int16_t f : fields) {
            hash = (hash ^ static_cast<uint16_t>(f)) * 16777619u;
        }
    }
    return hash ^ (hash >> 15);
}

bool QMRCHexPictureCache::Holds(const Entry& entry, uint32_t hash, const Copy* copies, size_t count) const {
    if (entry.hash != hash || entry.count != count) return false;
    const Copy* held = lists_.data() + entry.first;
    for (size_t i = 0; i < count; ++i)
        if (held[i].slot != copies[i].slot || held[i].x != copies[i].x || held[i].y != copies[i].y ||
            held[i].left != copies[i].left || held[i].top != copies[i].top || held[i].right != copies[i].right ||
            held[i].bottom != copies[i].bottom)
            return false;
    return true;
}

QMRCHexPictureCache::Found QMRCHexPictureCache::Find(const std::vector<Copy>& copies) {
    Found found;
    if (Capacity() <= 0 || table_.empty() || copies.size() > 0xFFFF) return found;
    const uint32_t hash = Hash(copies.data(), copies.size());
    const size_t mask = table_.size() - 1;
    size_t at = hash & mask;
    for (; table_[at] >= 0; at = (at + 1) & mask)
        if (Holds(entries_[static_cast<size_t>(table_[at])], hash, copies.data(), copies.size())) {
            found.index = table_[at];
            return found;
        }
    if (next_ >= Capacity()) {
        Forget();
        found.restart = true;
        for (at = hash & mask; table_[at] >= 0; at = (at + 1) & mask) {
        }
    }
    found.index = next_++;
    found.fresh = true;
    table_[at] = found.index;
    entries_.push_back(Entry{hash, static_cast<uint32_t>(lists_.size()), static_cast<uint16_t>(copies.size())});
    lists_.insert(lists_.end(), copies.begin(), copies.end());
    return found;
}

RECT QMRCHexPictureCache::CellRect(int index) const {
    if (columns_ <= 0) return RECT{0, 0, 0, 0};
    const int x = (index % columns_) * cell_, y = (index / columns_) * cell_;
    return RECT{x, y, x + cell_, y + cell_};
}
