#include "game/uikit/QMRCTitleText.h"

#include <cstring>

std::string TrimTitleBlanks(const char* text, size_t size) {
    std::string title(text, strnlen(text, size));
    for (;;) {
        if (!title.empty() && title.back() == ' ') {
            title.pop_back();
        } else if (title.size() >= 2 && static_cast<unsigned char>(title[title.size() - 2]) == 0x81 &&
                   static_cast<unsigned char>(title.back()) == 0x40) {
            // A trailing 0x81 0x40 pair is the full-width blank only when 0x81 is a lead byte.
            size_t i = 0;
            bool lead = false;
            while (i < title.size() - 2) {
                unsigned char b = static_cast<unsigned char>(title[i]);
                i += ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
            }
            lead = i == title.size() - 2;
            if (!lead) break;
            title.resize(title.size() - 2);
        } else {
            break;
        }
    }
    return title;
}
