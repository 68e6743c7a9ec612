#include "game/presentation/QMRCBriefingPages.h"

#include <algorithm>

#include "game/presentation/QMRCScenarioText.h"

namespace {

const int kConditionLines = 16, kConditionWidth = 74;

template <size_t N>
void Terminate(char (&field)[N]) {
    field[N - 1] = '\0';
}

void AddLines(std::vector<QMRCConditionLine>& out, const char* text, int length) {
    std::string line;
    int offset = 0;
    while (offset >= 0) {
        offset = NextTextLine(text, length, offset, kConditionWidth, line);
        if (!line.empty()) out.push_back({line, false});
    }
}

}  // namespace

std::vector<std::vector<QMRCConditionLine>> PaginateConditions(const char* conditions, int conditionsLength,
                                                               const char* participants, int participantsLength) {
    std::vector<QMRCConditionLine> lines;
    AddLines(lines, conditions, conditionsLength);
    // Where the conditions end: a blank line and the heading, or the heading on a new page.
    const int used = static_cast<int>(lines.size()) % kConditionLines;
    if (used >= 1 && used <= 13) {
        lines.push_back({"", false});
    } else if (used >= 14) {
        while (lines.size() % kConditionLines) lines.push_back({"", false});
    }
    lines.push_back({"", true});
    AddLines(lines, participants, participantsLength);
    std::vector<std::vector<QMRCConditionLine>> pages;
    for (size_t i = 0; i < lines.size() && pages.size() < size_t(kMaxTextPages); i += kConditionLines)
        pages.emplace_back(lines.begin() + i, lines.begin() + std::min(lines.size(), i + kConditionLines));
    return pages;
}

bool HasBriefingText(const ScenarioHeader& h) {
    for (const char* field : {h.briefingHeadline, h.briefingSubheading, h.briefingBody, h.orderName, h.orderBody,
                              h.conditions, h.participants})
        if (field[0]) return true;
    return false;
}

QMRCBriefingPages::QMRCBriefingPages(const ScenarioHeader& header, bool review, bool lockFirst)
    : header_(header), review_(review), lockFirst_(lockFirst) {
    Terminate(header_.briefingHeadline);
    Terminate(header_.briefingSubheading);
    Terminate(header_.briefingBody);
    Terminate(header_.orderName);
    Terminate(header_.orderBody);
    Terminate(header_.conditions);
    Terminate(header_.participants);
    briefing_ = PaginateText(header_.briefingBody, sizeof header_.briefingBody, kNewsPage);
    order_ = PaginateText(header_.orderBody, sizeof header_.orderBody, kOrderPage);
    // A scrolling part is one page: Next leaves it at once, Back enters it on that page.
    if (ScrollDisplay(BriefingPart)) {
        briefing_.resize(std::min<size_t>(briefing_.size(), 1));
        briefingRest_ = CutContinuation(header_.briefingBody, sizeof header_.briefingBody, kNewsPage);
    }
    if (ScrollDisplay(OrderPart)) {
        order_.resize(std::min<size_t>(order_.size(), 1));
        orderRest_ = CutContinuation(header_.orderBody, sizeof header_.orderBody, kOrderPage);
    }
    // A part that is shown has at least its (maybe empty) first page.
    if (briefing_.empty()) briefing_.push_back(0);
    if (order_.empty()) order_.push_back(0);
    conditions_ = PaginateConditions(header_.conditions, sizeof header_.conditions, header_.participants,
                                     sizeof header_.participants);
    firstPart_ = PartShown(BriefingPart) ? BriefingPart : PartShown(OrderPart) ? OrderPart : ConditionsPart;
    part_ = firstPart_;
}

bool QMRCBriefingPages::PartShown(int part) const {
    if (part == BriefingPart) return !review_ && header_.briefingDisplay != 0;
    if (part == OrderPart) return header_.orderDisplay != 0;
    return true;
}

bool QMRCBriefingPages::ScrollDisplay(int part) const {
    if (part == BriefingPart) return header_.briefingDisplay == 2;
    if (part == OrderPart) return header_.orderDisplay == 2;
    return false;
}

int QMRCBriefingPages::PageCount(int part) const {
    if (part == BriefingPart) return static_cast<int>(briefing_.size());
    if (part == OrderPart) return static_cast<int>(order_.size());
    return static_cast<int>(conditions_.size());
}

bool QMRCBriefingPages::BackOffered() const { return !(lockFirst_ && !review_ && part_ == firstPart_ && page_ == 0); }

void QMRCBriefingPages::Enter(int part, bool lastPage) {
    part_ = part;
    page_ = lastPage ? std::max(0, PageCount(part) - 1) : 0;
}

bool QMRCBriefingPages::Next() {
    if (page_ + 1 < PageCount(part_)) {
        ++page_;
        return true;
    }
    if (part_ == BriefingPart) {
        Enter(PartShown(OrderPart) ? OrderPart : ConditionsPart, false);
        return true;
    }
    if (part_ == OrderPart) {
        Enter(ConditionsPart, false);
        return true;
    }
    return false;
}

bool QMRCBriefingPages::Back() {
    if (!BackOffered()) return true;  // nothing to go back to; the screen stays
    if (page_ > 0) {
        --page_;
        return true;
    }
    for (int part = part_ - 1; part >= BriefingPart; --part) {
        if (PartShown(part)) {
            Enter(part, true);
            return true;
        }
    }
    return false;
}
