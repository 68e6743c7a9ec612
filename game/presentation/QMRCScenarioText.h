// Cutting a scenario's Shift-JIS texts into display lines of a byte width and recording where
// each page starts, for the newspaper pages of the briefing and of the ending. A double-byte
// character is never split, line breaks end lines, and no line is ever empty.
#pragma once
#include <string>
#include <vector>

// One line from `start` of at most `maxBytes` bytes of the NUL-terminated `text` (read no
// further than `length` bytes). Returns where the next line starts, -1 when the text is done.
int NextTextLine(const char* text, int length, int start, int maxBytes, std::string& line);

// A page's line widths: the first `firstLines` lines of `firstWidth` bytes, the rest of the
// page's `lines` of `secondWidth`.
struct QMRCPageLayout {
    int lines, firstLines, firstWidth, secondWidth;
    int WidthOf(int line) const { return line < firstLines ? firstWidth : secondWidth; }
};

// The briefing body and the ending: 15 lines, 8 of 50 bytes then 7 of 48.
const QMRCPageLayout kNewsPage = {15, 8, 50, 48};
// The operation order: 14 lines, 7 of 74 bytes then 7 of 48.
const QMRCPageLayout kOrderPage = {14, 7, 74, 48};

const int kMaxTextPages = 600;

// The start offset of every page of the text (at most 600 pages; none for an empty text).
std::vector<int> PaginateText(const char* text, int length, const QMRCPageLayout& layout);
// The ending: as above, but always at least one (possibly empty) page.
std::vector<int> PaginateEnding(const char* text, int length);
// Scroll display: after the first page the text runs on in lines of 74 bytes.
const int kContinuationWidth = 74;
struct QMRCContinuation {
    int start = -1;  // where the first continuation line starts; -1: the text ends on the first page
    int lines = 0;
};
QMRCContinuation CutContinuation(const char* text, int length, const QMRCPageLayout& firstPage);
// Every continuation line from `start`.
std::vector<std::string> ContinuationLines(const char* text, int length, int start);
// The lines of the page that starts at `start`.
std::vector<std::string> PageLines(const char* text, int length, int start, const QMRCPageLayout& layout);
