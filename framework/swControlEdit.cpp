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
    if (m.msg != WM_CHAR) return swCControl::OnMessage(m);
    const unsigned int byte = static_cast<unsigned int>(m.wParam);
    // A double-byte character typed into this ANSI window comes as two messages, its lead
    // byte then its trail byte. The trail byte is half of a character, not a character:
    // judged alone, the 0x5C of "ソ" or "表" would be refused as '\' and leave the lead byte
    // behind. The lead byte is held until its trail byte comes and the whole character is
    // judged and put in as one, which every edit control takes whole.
    if (lead_) {
        const unsigned int lead = lead_;
        const unsigned int character = (lead << 8) | (byte & 0xFF);
        lead_ = 0;
        if (Refuses(character)) return 1;
        const char text[3] = {static_cast<char>(lead), static_cast<char>(byte), 0};
        // Put in as text, as typing would: replacing the selection, undoable.
        if (previousProc)
            CallWindowProcA(previousProc, hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
        m.result = 0;
        return 1;
    }
    if (byte <= 0xFF && IsDBCSLeadByte(static_cast<BYTE>(byte))) {
        lead_ = byte;
        return 1;
    }
    if (Refuses(byte)) return 1;
    return swCControl::OnMessage(m);
}

swCMultiLineEdit::swCMultiLineEdit(swCWindow* p, int id, DWORD s) : swCEdit(p, id, s) {}
