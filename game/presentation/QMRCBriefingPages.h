// The pages of a scenario's briefing screen: the briefing (headline, picture, text), the
// operation order and the conditions with the sides taking part, and how the user walks
// through them forward and back. Read-only over a copy of the scenario's texts.
#pragma once
#include <string>
#include <vector>

#include "game/presentation/QMRCScenarioText.h"
#include "gamedata/ScenarioFileFormat.h"

enum QMRCBriefingPart { BriefingPart = 0, OrderPart = 1, ConditionsPart = 2 };

// One line of the conditions pages: text, or the heading of the participating sides.
struct QMRCConditionLine {
    std::string text;
    bool heading = false;
};

// The conditions, a blank line and the heading, then the participants: 16 lines a page, the
// heading never left at the foot of a page.
std::vector<std::vector<QMRCConditionLine>> PaginateConditions(const char* conditions, int conditionsLength,
                                                               const char* participants, int participantsLength);

class QMRCBriefingPages {
public:
    // review: the order sheet during play (no briefing part); lockFirst: the back button
    // is not offered on the first page of the part the screen opened on (later campaign maps).
    QMRCBriefingPages(const ScenarioHeader& header, bool review, bool lockFirst);

    const ScenarioHeader& Header() const { return header_; }
    int Part() const { return part_; }
    int Page() const { return page_; }
    int PageCount(int part) const;
    bool PartShown(int part) const;
    // The briefing or the order shown as one scrolling page: its first page as laid out for
    // paging, then the rest in continuation lines.
    bool ScrollDisplay(int part) const;
    const QMRCContinuation& Continuation(int part) const { return part == BriefingPart ? briefingRest_ : orderRest_; }
    bool OnLastPage() const { return part_ == ConditionsPart && page_ + 1 >= PageCount(ConditionsPart); }
    bool BackOffered() const;

    // Next: false when there is nothing further (the last page). Back: false when the
    // screen is to close, cancelled.
    bool Next();
    bool Back();

    // The start offsets of the briefing's and the order's pages, and the conditions pages.
    const std::vector<int>& BriefingPages() const { return briefing_; }
    const std::vector<int>& OrderPages() const { return order_; }
    const std::vector<std::vector<QMRCConditionLine>>& ConditionPages() const { return conditions_; }

private:
    void Enter(int part, bool lastPage);
    ScenarioHeader header_;
    bool review_, lockFirst_;
    std::vector<int> briefing_, order_;
    QMRCContinuation briefingRest_, orderRest_;
    std::vector<std::vector<QMRCConditionLine>> conditions_;
    int firstPart_ = ConditionsPart;
    int part_ = ConditionsPart, page_ = 0;
};

// Whether a scenario holds any text worth a briefing screen.
bool HasBriefingText(const ScenarioHeader& header);
