// The figures of the results report apart from its drawing: the page walk, the graph
// scales and the evaluation of a won game with its score.
#pragma once
#include <cstdint>
#include <string>

// ---- Pages --------------------------------------------------------------------------------

// The report's pages: 0 the results table, 1-7 statistics graphs, 8 the evaluation, 9 the
// campaign's surviving troops, 10 the credits. Which of 9 and 10 exist depends on the result.
class QMRCResultsPages {
public:
    // resultKind: 0 won, 1 neither, 2 lost. campaignEndsHere: the campaign ends with this map.
    QMRCResultsPages(int resultKind, bool campaign, bool campaignEndsHere, bool hasTroopList);

    int Current() const { return page_; }
    // The current page is the last one.
    bool OnLastPage() const;
    // The forward button reads as the end: on the last page, and on the evaluation whenever
    // neither credits nor a further map follow it (a campaign lost for good still goes on to
    // its troop list from there).
    bool ShowsEndButton() const;
    // Goes forward; false when the report ends instead.
    bool Forward();
    // Goes back; false on the first page.
    bool Back();

private:
    bool HasPage(int page) const;
    int resultKind_;
    bool campaign_, campaignEndsHere_, hasTroopList_;
    int page_ = 0;
};

// ---- Graph scales -------------------------------------------------------------------------

struct QMRCValueScale {
    uint32_t limit, tickStep, labelStep;
};
// The first row whose limit is not below the largest value (the last row above it).
QMRCValueScale ChooseValueScale(uint32_t largest);
// 50, 100, 250, 500 or 1000 turns across the graph.
int ChooseTurnScale(int turn);
struct QMRCTurnTicks {
    int step, labelStep;
};
QMRCTurnTicks TurnTicksOf(int turnScale);

// ---- Evaluation ---------------------------------------------------------------------------

// What the evaluation rates, as the game left it.
struct QMRCEvaluationInput {
    int turnLimit = 0;  // 0: no limit
    int currentTurn = 0;
    int64_t fundsReceived = 0, fundsSpent = 0;
    // Every member the country fielded: those on the map when play began and every one that
    // joined later (produced, arrived as reinforcements, filled up).
    int membersFielded = 0;
    int membersAtStart = 0;    // the live members on the map when play began
    int membersOnMap = 0;      // the live members of its troops on the map now
    int membersDelivered = 0;  // members that left the map alive at their goals
    int buildings = 0, buildingsNotHeld = 0;
};

// Every value is -1 when the game was not won: nothing is rated then.
struct QMRCEvaluation {
    int32_t turnLimit, turnsPlayed, turnsLeft, turnsShare;
    int64_t fundsReceived, fundsSpent, balance, fundsShare;
    // The members at the start of play, those lost of every member committed (at the start
    // and joined since), and those now (on the map and delivered alive). The troops share is
    // now against the start.
    int32_t membersAtStart, membersLost, membersNow, troopsShare;
    int32_t buildings, buildingsNotHeld, buildingsHeld, territoryShare;
    int32_t score;
};

QMRCEvaluation ComputeEvaluation(const QMRCEvaluationInput& input, bool won);
// The page's twelve figures, category by category (turns, funds, troops, territory), each
// category's three in the order they stand down the page.
struct QMRCEvaluationFigures {
    int64_t figure[4][3];
};
QMRCEvaluationFigures EvaluationPageFigures(const QMRCEvaluation& evaluation);
// The rank level 0-5 of a share in percent (below 40 none; 80 and above the highest).
int LevelOfShare(int64_t share);
// A figure in eight places; "--------" for a figure that is not rated.
std::string FormatEvaluationFigure(int64_t value);
// The rank icon's level for a share, or -1 when no icon is drawn: only a share of exactly -1
// (not rated) has none; another negative share ranks lowest.
int EvaluationIconLevel(int64_t share);

// ---- Credits ------------------------------------------------------------------------------

// The rows of the staff roll in view at roll position p (two rows a step), over the whole
// height of the page: rows [top, bottom) of the roll drawn with row `top` at page row y;
// nothing when bottom <= top. The roll enters at the page's foot and leaves at its head.
struct QMRCRollSlice {
    int top, bottom, y;
};
QMRCRollSlice StaffRollSlice(int p, int rollRows, int pageHeight);
