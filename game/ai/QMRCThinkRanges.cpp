#include "game/ai/QMRCThinkRanges.h"

#include <algorithm>

#include "game/ai/QMRCThinkContext.h"
#include "game/rules/movement/QMRCHexTroopIndex.h"
#include "game/rules/movement/QMRCMoveRange.h"

bool QMRCThinkRangeCache::Key::operator==(const Key& o) const {
    return country == o.country && troop == o.troop && restrictPlanning == o.restrictPlanning &&
           restrictFree == o.restrictFree && column == o.column && row == o.row && fuel == o.fuel && mode == o.mode &&
           flags == o.flags;
}

QMRCThinkRangeCache::Entry::Entry() = default;
QMRCThinkRangeCache::Entry::~Entry() = default;
QMRCThinkRangeCache::Entry::Entry(Entry&&) = default;
QMRCThinkRangeCache::Entry& QMRCThinkRangeCache::Entry::operator=(Entry&&) = default;
QMRCThinkRangeCache::QMRCThinkRangeCache() = default;
QMRCThinkRangeCache::~QMRCThinkRangeCache() = default;

void QMRCThinkRangeCache::Forget() {
    ++version_;
    entries_.clear();
    hexTroops_.reset();
    asksOnBoard_ = 0;
}

void QMRCThinkRangeCache::BoardChanged() {
    Forget();
    retired_ = Entry();
    retiredTroops_.reset();
    changing_ = false;
}

void QMRCThinkRangeCache::BeforeBoardChange() {
    for (QMRCThinkRanges* use : inUse_) use->Settle();
    Forget();
    changing_ = true;
}

void QMRCThinkRangeCache::BeforeFinalChange(QMRCThinkRanges* ending) {
    for (QMRCThinkRanges* use : inUse_) {
        if (use == ending)
            retired_ = use->Release();
        else
            use->Settle();
    }
    retiredTroops_ = std::move(hexTroops_);
    Forget();
    changing_ = true;
}

const QMRCHexTroopIndex* QMRCThinkRangeCache::HexTroops(const QMRCRulesContext& game) {
    if (changing_) return nullptr;  // the ranges walk the troop tables as they stand
    // Most boards get one range (the next troop moves at once), and filing costs more than
    // one walk of the tables: filed when a second range asks.
    if (!hexTroops_ && ++asksOnBoard_ < 2) return nullptr;
    if (!hexTroops_) hexTroops_.reset(new QMRCHexTroopIndex(game));
    return hexTroops_.get();
}

void QMRCThinkRangeCache::Enlist(QMRCThinkRanges* use) {
    // A use begins between two troops' actions: any command of the last one is over.
    changing_ = false;
    inUse_.push_back(use);
}

void QMRCThinkRangeCache::Leave(QMRCThinkRanges* use) {
    inUse_.erase(std::remove(inUse_.begin(), inUse_.end(), use), inUse_.end());
}

QMRCThinkRangeCache::Entry QMRCThinkRangeCache::Take(const Key& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&key](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) {
        Entry none;
        none.key = key;
        return none;
    }
    Entry found = std::move(*it);
    entries_.erase(it);
    return found;
}

void QMRCThinkRangeCache::Put(Entry entry, long builtOn) {
    if (builtOn != version_ || (!entry.planning && !entry.free && !entry.fuel)) return;
    if (static_cast<int>(entries_.size()) >= kEntries) entries_.erase(entries_.begin());
    entries_.push_back(std::move(entry));
}

namespace {
QMRCThinkRangeCache::Key KeyOf(QMRCThinkContext& context, int country, int troop, bool restrictPlanning,
                               bool restrictFree) {
    QMRCThinkRangeCache::Key key;
    key.country = country, key.troop = troop;
    key.restrictPlanning = restrictPlanning, key.restrictFree = restrictFree;
    if (const TroopRecord* t = context.world.Troop(country, troop)) {
        key.column = t->column, key.row = t->row, key.fuel = t->fuel;
        key.mode = t->weaponMode, key.flags = t->flags;
    }
    return key;
}
}  // namespace

QMRCThinkRanges::QMRCThinkRanges(QMRCThinkContext& context, int country, int troop, bool restrictPlanning,
                                 bool restrictFree)
    : context_(context), country_(country), troop_(troop), restrictPlanning_(restrictPlanning),
      restrictFree_(restrictFree), version_(context.ranges.Version()) {
    kept_ = context_.ranges.Take(KeyOf(context, country, troop, restrictPlanning, restrictFree));
    context_.ranges.Enlist(this);
}

QMRCThinkRanges::~QMRCThinkRanges() {
    context_.ranges.Leave(this);
    // Kept only when no command ran meanwhile and the troop is as it was (the key is taken
    // again); the cache itself refuses ranges of an older board.
    QMRCThinkRangeCache::Key now = KeyOf(context_, country_, troop_, restrictPlanning_, restrictFree_);
    if (now == kept_.key) {
        context_.ranges.Put(std::move(kept_), version_);
        return;
    }
    // The troop changed although no command's after-step told the cache (an action marked it
    // acted, which spots the mines beside it): the other troops' kept ranges may show a board
    // that is gone. Deferring the troop is the computer player's own mark, not the board's.
    QMRCThinkRangeCache::Key was = kept_.key;
    was.flags &= ~kTroopThinkDeferred;
    now.flags &= ~kTroopThinkDeferred;
    if (!(now == was) && context_.ranges.Version() == version_) context_.ranges.BoardChanged();
}

void QMRCThinkRanges::Build(std::unique_ptr<QMRCMoveRange>& range, bool full, bool restrict) {
    counted_[&range == &kept_.planning ? 0 : &range == &kept_.free ? 1 : 2] = true;
    QMRCThinkStopwatch watch(context_.stats.rangeSeconds);
    const TroopRecord* t = context_.world.Troop(country_, troop_);
    range.reset(new QMRCMoveRange(context_.world.game));
    range->InitForTroop(country_, troop_);
    range->movePoints = t ? t->fuel : 0;
    range->passOnDemand = 1;  // most actions ask about a few hexes near the troop
    range->hexTroops = context_.ranges.HexTroops(context_.world.game);
    if (full) {
        range->markTroops = 1;
        range->safePass = 1;
        range->minesBlock = 1;
    }
    if (restrict) {
        const QMRCStrategicMap& map = context_.map;
        range->permissionTest = 1;
        range->hexAllowed = [&map](int c, int r) { return map.IsHexAllowed(c, r); };
    }
    range->Compute();
    if (full) range->MarkDestinations(false);
    ++context_.stats.rangesBuilt;
}

QMRCMoveRange& QMRCThinkRanges::Get(std::unique_ptr<QMRCMoveRange>& range, bool full, bool restrict) {
    // Within one use the ranges stay as built, even after the action's own command: an action
    // that needs them anew rebuilds them itself.
    if (!range) {
        Build(range, full, restrict);
    } else if (!counted_[&range == &kept_.planning ? 0 : &range == &kept_.free ? 1 : 2]) {
        counted_[&range == &kept_.planning ? 0 : &range == &kept_.free ? 1 : 2] = true;
        ++context_.stats.rangesReused;
    }
    return *range;
}

void QMRCThinkRanges::Settle() {
    for (const std::unique_ptr<QMRCMoveRange>* range : {&kept_.planning, &kept_.free, &kept_.fuel})
        if (*range) (*range)->Settle();
}

QMRCThinkRangeCache::Entry QMRCThinkRanges::Release() {
    QMRCThinkRangeCache::Entry built = std::move(kept_);
    kept_ = QMRCThinkRangeCache::Entry();
    kept_.key = built.key;
    return built;
}

QMRCMoveRange& QMRCThinkRanges::Planning() { return Get(kept_.planning, true, restrictPlanning_); }

QMRCMoveRange& QMRCThinkRanges::Free() { return Get(kept_.free, true, restrictFree_); }

QMRCMoveRange& QMRCThinkRanges::Fuel() { return Get(kept_.fuel, false, false); }
