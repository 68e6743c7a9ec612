#include "game/presentation/QMRCScenarioText.h"

namespace {

// Shift-JIS lead bytes: the first byte of a double-byte character.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

int NextTextLine(const char* text, int length, int start, int maxBytes, std::string& line) {
    line.clear();
    if (start < 0 || !text) return -1;
    int p = start;
    while (true) {
        if (p >= length || text[p] == '\0') return line.empty() ? -1 : p;
        const unsigned char c = static_cast<unsigned char>(text[p]);
        if (c == '\r') {
            ++p;
            continue;
        }
        if (c == '\n') {
            ++p;
            if (!line.empty()) return p;
            continue;
        }
        if (IsLeadByte(c)) {
            // A lead byte at the end of the text is malformed: the text stops there.
            if (p + 1 >= length || text[p + 1] == '\0') return line.empty() ? -1 : p + 1;
            if (static_cast<int>(line.size()) + 2 > maxBytes) return p;
            line.push_back(text[p]);
            line.push_back(text[p + 1]);
            p += 2;
        } else {
            line.push_back(text[p]);
            ++p;
        }
        if (static_cast<int>(line.size()) >= maxBytes) return p;
    }
}

std::vector<int> PaginateText(const char* text, int length, const QMRCPageLayout& layout) {
    std::vector<int> pages;
    std::string line;
    int offset = 0;
    while (offset >= 0 && static_cast<int>(pages.size()) < kMaxTextPages) {
        const int pageStart = offset;
        int lines = 0;
        for (; lines < layout.lines; ++lines) {
            const int next = NextTextLine(text, length, offset, layout.WidthOf(lines), line);
            if (line.empty()) {
                offset = -1;
                break;
            }
            offset = next;
        }
        if (lines > 0) pages.push_back(pageStart);
        if (lines < layout.lines) break;
    }
    return pages;
}

std::vector<int> PaginateEnding(const char* text, int length) {
    std::vector<int> pages = PaginateText(text, length, kNewsPage);
    if (pages.empty()) pages.push_back(0);
    return pages;
}

std::vector<std::string> PageLines(const char* text, int length, int start, const QMRCPageLayout& layout) {
    std::vector<std::string> lines;
    std::string line;
    int offset = start;
    for (int k = 0; k < layout.lines && offset >= 0; ++k) {
        offset = NextTextLine(text, length, offset, layout.WidthOf(k), line);
        if (line.empty()) break;
        lines.push_back(line);
    }
    return lines;
}

QMRCContinuation CutContinuation(const char* text, int length, const QMRCPageLayout& firstPage) {
    QMRCContinuation rest;
    std::string line;
    int offset = 0;
    for (int k = 0; k < firstPage.lines && offset >= 0; ++k) offset = NextTextLine(text, length, offset, firstPage.WidthOf(k), line);
    if (offset < 0) return rest;
    const int start = offset;
    while (offset >= 0) {
        offset = NextTextLine(text, length, offset, kContinuationWidth, line);
        if (line.empty()) break;
        if (rest.lines == 0) rest.start = start;
        ++rest.lines;
    }
    return rest;
}

std::vector<std::string> ContinuationLines(const char* text, int length, int start) {
    std::vector<std::string> lines;
    std::string line;
    for (int offset = start; offset >= 0;) {
        offset = NextTextLine(text, length, offset, kContinuationWidth, line);
        if (line.empty()) break;
        lines.push_back(line);
    }
    return lines;
}
