#include "framework/swControlEdit.h"

#include <mbstring.h>

namespace {
// Characters below this code (Backspace, Tab, Return, Ctrl+C...) are never filtered;
// Ctrl+V and Ctrl+X are, so that nothing refused gets in by the clipboard.
const unsigned int firstFilteredCode = 20;

bool SetContains(const std::string& set, unsigned int character) {
    // Searched as multibyte text: a double-byte character of the set is one character,
    // so a single byte never matches half of one.
    return _mbschr(reinterpret_cast<const unsigned char*>(set.c_str()), character) != nullptr;
}
}  // namespace

swCEdit::swCEdit(swCWindow* p, int id, DWORD s) : swCControl("Edit", p, id, s) {}

void swCEdit::SetAllowedChars(const char* chars) {
    if (chars)
        allowed_ = std::string(chars);
    else
        allowed_.reset();
}

void swCEdit::SetForbiddenChars(const char* chars) {
    if (chars)
        forbidden_ = std::string(chars);
    else
        forbidden_.reset();
}

bool swCEdit::Refuses(unsigned int character) const {
    if (character < firstFilteredCode) return false;
    if (allowed_ && !SetContains(*allowed_, character)) return true;
    if (forbidden_ && SetContains(*forbidden_, character)) return true;
    return false;
}

int swCEdit::OnMessage(swCMessage& m) {
    if (m.msg == WM_CHAR && Refuses(static_cast<unsigned int>(m.wParam))) return 1;
    return swCControl::OnMessage(m);
}

swCMultiLineEdit::swCMultiLineEdit(swCWindow* p, int id, DWORD s) : swCEdit(p, id, s) {}
