#include "editor/shell/EditorText.h"

#include <cstring>

void TruncateSjis(std::string& text, int limit) {
    if (limit < 0) limit = 0;
    size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsSjisLeadByte(c)) {
            // The whole character must fit before the limit.
            if (static_cast<int>(i) >= limit - 1 || i + 1 >= text.size()) break;
            i += 2;
        } else {
            if (static_cast<int>(i) >= limit) break;
            ++i;
        }
    }
    text.resize(i);
}

void CopySjisField(char* field, int size, const std::string& text) {
    if (size <= 0) return;
    std::string cut = text;
    TruncateSjis(cut, size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, cut.data(), cut.size());
}

void TerminateSjisField(char* field, int size) {
    if (size > 0) CopySjisField(field, size, std::string(field, strnlen(field, size)));
}

std::string SjisCopyToCrLf(const char* source) {
    std::string out;
    for (size_t i = 0; source[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(source[i]);
        if (IsSjisLeadByte(c)) {
            if (!source[i + 1]) break;  // a lone lead byte at the end is dropped
            out += source[i];
            out += source[++i];
        } else if (c == '\r' && source[i + 1] == '\n') {
            out += "\r\n";
            ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += source[i];
        }
    }
    return out;
}

std::string SjisCopyUnescapeNewlines(const char* source) {
    std::string out;
    for (size_t i = 0; source[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(source[i]);
        if (IsSjisLeadByte(c)) {
            if (!source[i + 1]) break;
            out += source[i];
            out += source[++i];
        } else if (c == '\\' && source[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += source[i];
        }
    }
    return out;
}
