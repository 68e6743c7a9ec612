// The three movement ranges of the troop an action runs for, built on first use: most
// actions find nothing to do before they need a range, and a range costs a pass over the
// troop's whole reach.
//   planning range: units and zones of control, known mines impassable, a second safe pass,
//                   restricted to the hexes the strategic map permits, destinations marked;
//   free range:     the same without the restriction;
//   fuel range:     terrain alone, as far as the fuel reaches.
//
// A troop's ranges outlive the action and even the row: while no command has run since they
// were built (the board is as it was) and the troop itself is unchanged, the next row that
// asks for the same troop's ranges gets them again (QMRCThinkRangeCache). A use that ends with
// its troop changed behind the cache's back drops every kept range.
//
// The ranges take their hexes on demand (QMRCMoveRange::passOnDemand): they read the game as
// their passes go on, so before anything changes the board the ranges in use are settled and
// the kept ones dropped (QMRCThinkRangeCache::BeforeBoardChange).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class QMRCHexTroopIndex;
class QMRCMoveRange;
class QMRCThinkContext;
struct QMRCRulesContext;
class QMRCThinkRanges;

// Ranges kept from earlier rows, for at most kEntries troops: every entry is dropped as soon
// as a command runs, and the oldest when the table is full. It also files the board's troops
// by hex once per board, for every range built until the next change.
class QMRCThinkRangeCache {
public:
    static const int kEntries = 16;
    struct Key {
        int country = -1, troop = -1;
        bool restrictPlanning = true, restrictFree = false;
        int column = -1, row = -1, fuel = -1, mode = -1, flags = -1;
        bool operator==(const Key& o) const;
    };
    struct Entry {
        Entry();
        ~Entry();
        Entry(Entry&&);
        Entry& operator=(Entry&&);
        Key key;
        std::unique_ptr<QMRCMoveRange> planning, free, fuel;
    };

    QMRCThinkRangeCache();
    ~QMRCThinkRangeCache();
    // A command ran: the board changed, nothing kept is valid any more.
    void BoardChanged();
    // A command or a mark is about to change the board: the ranges in use take the rest of
    // their hexes from the board as it is, and nothing kept outlives it.
    void BeforeBoardChange();
    // The same before a command that ends the action of the troop whose ranges `ending` holds
    // (it is marked acted or leaves the map): they are not settled, which would take the rest
    // of the troop's whole reach, but put aside unsettled with the filing they read: the
    // command reads its route from one of them before it changes the board, and nothing reads
    // them after. Dropped when the change is over.
    void BeforeFinalChange(QMRCThinkRanges* ending);
    // The troops of the board as it is, filed by hex for the ranges built on it: filed on the
    // second ask after a change (null at the first), dropped at the next change. Null from
    // BeforeBoardChange until the change is over (BoardChanged, or the next use begins): the
    // board may be part-way through a command.
    const QMRCHexTroopIndex* HexTroops(const QMRCRulesContext& game);
    // The uses whose ranges BeforeBoardChange settles.
    void Enlist(QMRCThinkRanges* use);
    void Leave(QMRCThinkRanges* use);
    long Version() const { return version_; }
    // Takes the entry of the key out of the table; an empty entry when there is none.
    Entry Take(const Key& key);
    // Keeps the ranges when the board is still that of the version they were built on.
    void Put(Entry entry, long builtOn);
    size_t Size() const { return entries_.size(); }

private:
    void Forget();

    long version_ = 0;
    std::vector<Entry> entries_;  // oldest first
    std::vector<QMRCThinkRanges*> inUse_;
    std::unique_ptr<QMRCHexTroopIndex> hexTroops_;
    // The ending use's ranges and the filing they read, kept until the command is over.
    Entry retired_;
    std::unique_ptr<QMRCHexTroopIndex> retiredTroops_;
    bool changing_ = false;  // between BeforeBoardChange and BoardChanged
    int asksOnBoard_ = 0;    // ranges that asked for the filing since the last change
};

class QMRCThinkRanges {
public:
    // The deferred pass hands over the restriction the other way round.
    QMRCThinkRanges(QMRCThinkContext& context, int country, int troop, bool restrictPlanning = true,
                    bool restrictFree = false);
    ~QMRCThinkRanges();

    QMRCMoveRange& Planning();
    // The planning range when it is built (or kept from an earlier row), else null: it starts
    // from where the troop stood then, which an action's own move may have left.
    const QMRCMoveRange* BuiltPlanning() const { return kept_.planning.get(); }
    QMRCMoveRange& Free();
    QMRCMoveRange& Fuel();
    // Takes the rest of the built ranges' hexes: they answer as built whatever changes next.
    void Settle();
    // Hands the built ranges over: a later ask builds them again on the board as it is then.
    QMRCThinkRangeCache::Entry Release();

private:
    void Build(std::unique_ptr<QMRCMoveRange>& range, bool full, bool restrict);
    QMRCMoveRange& Get(std::unique_ptr<QMRCMoveRange>& range, bool full, bool restrict);

    QMRCThinkContext& context_;
    int country_, troop_;
    bool restrictPlanning_, restrictFree_;
    QMRCThinkRangeCache::Entry kept_;
    long version_;  // the board version when this use began
    bool counted_[3] = {false, false, false};  // planning, free, fuel: built or counted as reused
};
