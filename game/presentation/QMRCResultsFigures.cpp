#include "game/presentation/QMRCResultsFigures.h"

#include <algorithm>
#include <cstdio>

// ---- Pages --------------------------------------------------------------------------------

QMRCResultsPages::QMRCResultsPages(int resultKind, bool campaign, bool campaignEndsHere, bool hasTroopList)
    : resultKind_(resultKind), campaign_(campaign), campaignEndsHere_(campaign && campaignEndsHere),
      hasTroopList_(hasTroopList) {}

bool QMRCResultsPages::HasPage(int page) const {
    if (page <= 8) return page >= 0;
    if (page == 9) return campaignEndsHere_ && hasTroopList_;
    if (page == 10) return resultKind_ == 0 && (!campaign_ || campaignEndsHere_);
    return false;
}

bool QMRCResultsPages::OnLastPage() const {
    for (int p = page_ + 1; p <= 10; ++p)
        if (HasPage(p)) return false;
    return true;
}

bool QMRCResultsPages::ShowsEndButton() const {
    if (page_ == 8) return resultKind_ != 0 || (campaign_ && !campaignEndsHere_);
    return OnLastPage();
}

bool QMRCResultsPages::Forward() {
    for (int p = page_ + 1; p <= 10; ++p) {
        if (HasPage(p)) {
            page_ = p;
            return true;
        }
    }
    return false;
}

bool QMRCResultsPages::Back() {
    for (int p = page_ - 1; p >= 0; --p) {
        if (HasPage(p)) {
            page_ = p;
            return true;
        }
    }
    return false;
}

// ---- Graph scales -------------------------------------------------------------------------

QMRCValueScale ChooseValueScale(uint32_t largest) {
    static const QMRCValueScale kRows[] = {
        {50, 1, 10},          {100, 1, 10},          {200, 5, 50},           {400, 5, 50},
        {800, 10, 50},        {2000, 20, 100},       {4000, 50, 200},        {5000, 50, 200},
        {10000, 100, 500},    {20000, 200, 1000},    {50000, 500, 2000},     {100000, 1000, 5000},
        {200000, 2000, 10000}, {500000, 5000, 20000}, {1000000, 10000, 100000},
    };
    for (const QMRCValueScale& row : kRows)
        if (row.limit >= largest) return row;
    return kRows[sizeof kRows / sizeof kRows[0] - 1];
}

int ChooseTurnScale(int turn) {
    for (int scale : {50, 100, 250, 500, 1000})
        if (scale >= turn) return scale;
    return 1000;
}

QMRCTurnTicks TurnTicksOf(int turnScale) {
    if (turnScale <= 100) return {1, 10};
    if (turnScale <= 250) return {5, 50};
    return {10, 50};
}

// ---- Evaluation ---------------------------------------------------------------------------

int LevelOfShare(int64_t share) {
    static const int kLevels[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5};
    if (share < 0) return 0;
    const int64_t row = share / 10;
    return row > 10 ? 5 : kLevels[row];  // a force grown beyond its start ranks highest
}

QMRCEvaluation ComputeEvaluation(const QMRCEvaluationInput& in, bool won) {
    QMRCEvaluation e;
    if (!won) {
        e.turnLimit = e.turnsPlayed = e.turnsLeft = e.turnsShare = -1;
        e.fundsReceived = e.fundsSpent = e.balance = e.fundsShare = -1;
        e.membersAtStart = e.membersLost = e.membersNow = e.troopsShare = -1;
        e.buildings = e.buildingsNotHeld = e.buildingsHeld = e.territoryShare = -1;
        e.score = -1;
        return e;
    }
    e.turnLimit = in.turnLimit;
    e.turnsPlayed = std::min(in.currentTurn, in.turnLimit);
    e.turnsLeft = in.turnLimit - e.turnsPlayed;
    // Without a turn limit there are no turns to spare.
    e.turnsShare = in.turnLimit != 0 ? e.turnsLeft * 100 / in.turnLimit : 0;
    e.fundsReceived = in.fundsReceived;
    e.fundsSpent = in.fundsSpent;
    e.balance = in.fundsReceived - in.fundsSpent;
    e.fundsShare = in.fundsSpent == 0 ? 100 : in.fundsReceived != 0 ? e.balance * 100 / in.fundsReceived : 0;
    // Whatever is not still in hand of what was committed was lost; a count of fielded
    // members below those in hand (a game saved before they were counted) commits those.
    e.membersNow = in.membersOnMap + in.membersDelivered;
    e.membersAtStart = in.membersAtStart;
    e.membersLost = std::max(in.membersFielded, e.membersNow) - e.membersNow;
    // The rank measures the force kept against the one the country began with, so that what it
    // produced or received later is no burden on it.
    e.troopsShare =
        in.membersAtStart != 0 ? static_cast<int32_t>(int64_t(e.membersNow) * 100 / in.membersAtStart) : 0;
    e.buildings = in.buildings;
    e.buildingsNotHeld = in.buildingsNotHeld;
    e.buildingsHeld = in.buildings - in.buildingsNotHeld;
    // A map without buildings has no territory to win.
    e.territoryShare = in.buildings > 0 ? e.buildingsHeld * 100 / in.buildings : 0;
    const int points = (LevelOfShare(e.fundsShare) + LevelOfShare(e.territoryShare) + LevelOfShare(e.troopsShare) +
                        LevelOfShare(e.turnsShare)) * 20;
    e.score = points / 4;
    return e;
}

QMRCEvaluationFigures EvaluationPageFigures(const QMRCEvaluation& e) {
    return {{{e.turnLimit, e.turnsPlayed, e.turnsLeft},
             {e.fundsReceived, e.fundsSpent, e.balance},
             {e.membersAtStart, e.membersLost, e.membersNow},
             {e.buildings, e.buildingsNotHeld, e.buildingsHeld}}};
}

std::string FormatEvaluationFigure(int64_t value) {
    if (value < 0) return "--------";
    char text[16];
    std::snprintf(text, sizeof text, "%8d", static_cast<int>(std::min<int64_t>(value, 99999999)));
    return text;
}

int EvaluationIconLevel(int64_t share) { return share == -1 ? -1 : LevelOfShare(share); }

QMRCRollSlice StaffRollSlice(int p, int rollRows, int pageHeight) {
    // Row r of the roll stands at page row pageHeight - p + r.
    QMRCRollSlice slice;
    slice.top = std::max(0, p - pageHeight);
    slice.bottom = std::min(rollRows, p);
    slice.y = pageHeight - p + slice.top;
    return slice;
}
