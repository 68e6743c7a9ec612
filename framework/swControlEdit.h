// Edit controls that can refuse characters: an allowed set, a forbidden set, or both.
#pragma once
#include <optional>
#include <string>

#include "framework/swControl.h"

class swCEdit : public swCControl {
public:
    swCEdit(swCWindow* parent, int id, DWORD style = 0);

    // Copies of the texts; null lifts the restriction.
    void SetAllowedChars(const char* chars);    // only these may be typed or pasted
    void SetForbiddenChars(const char* chars);  // these may not
    int OnMessage(swCMessage& message) override;

private:
    bool Refuses(unsigned int character) const;
    std::optional<std::string> allowed_;
    std::optional<std::string> forbidden_;
    unsigned int lead_ = 0;  // the lead byte of a double-byte character whose trail byte is awaited
};

// Multi-line edits; the creator chooses the style (multi-line, scrolling, border).
class swCMultiLineEdit : public swCEdit {
public:
    swCMultiLineEdit(swCWindow* parent, int id, DWORD style = 0);
};
