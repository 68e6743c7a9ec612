#include "game/info/QMRCTroopNameDialog.h"

#include <cstring>
#include <vector>

#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kFont14 = 4;

HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, DWORD exStyle, int id, int x, int y,
               int w, int h, HFONT font) {
    HWND child = CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (child && font) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

}  // namespace

bool StoreTroopName(TroopRecord& troop, const std::string& typed) {
    // The characters' ends, so that blanks are taken off whole and the cut never splits one.
    std::vector<size_t> ends;
    for (size_t at = 0; at < typed.size();) {
        at += IsDBCSLeadByteEx(932, static_cast<BYTE>(typed[at])) && at + 1 < typed.size() ? 2 : 1;
        ends.push_back(at);
    }
    auto isBlank = [&](size_t i) {
        const size_t begin = i ? ends[i - 1] : 0;
        const std::string ch = typed.substr(begin, ends[i] - begin);
        return ch == " " || ch == "\t" || ch == "\x81\x40";
    };
    while (!ends.empty() && isBlank(ends.size() - 1)) ends.pop_back();
    if (ends.empty()) return false;
    size_t keep = 0;
    for (size_t end : ends) {
        if (end > static_cast<size_t>(kTroopNameLimit)) break;
        keep = end;
    }
    std::memset(troop.name, 0, sizeof troop.name);
    std::memcpy(troop.name, typed.data(), keep);
    return true;
}

QMRCTroopNameDialog::QMRCTroopNameDialog(swCWindow* owner, QMRCGameState& state, TroopRecord& troop)
    : swCDialog(kTroopNameDialogTemplate, owner, nullptr), state_(state), troop_(troop) {}

int QMRCTroopNameDialog::OnInitDialog() {
    const HFONT font = QMRCGamePictures::Current()->fonts[kFont14];
    RECT want = {0, 0, 246, 74};
    AdjustWindowRectEx(&want, GetWindowLongA(hwnd, GWL_STYLE), FALSE, GetWindowLongA(hwnd, GWL_EXSTYLE));
    const int w = want.right - want.left, h = want.bottom - want.top;
    POINT origin = {0, 0};
    RECT ownerClient = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (parent && parent->hwnd) {
        GetClientRect(parent->hwnd, &ownerClient);
        ClientToScreen(parent->hwnd, &origin);
    }
    MoveInWorkArea(origin.x + (ownerClient.right - w) / 2, origin.y + (ownerClient.bottom - h) / 2, w, h, TRUE, 0);
    char name[sizeof troop_.name + 1] = {};
    std::memcpy(name, troop_.name, sizeof troop_.name);
    MakeChild(hwnd, "Static", "部隊名の変更", SS_LEFT, 0, kLabelId, 4, 4, 84, 14, font);
    HWND edit = MakeChild(hwnd, "Edit", name, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kNameId, 4, 20,
                          238, 22, font);
    SendMessageA(edit, EM_LIMITTEXT, kTroopNameLimit, 0);
    MakeChild(hwnd, "Button", "OK", BS_PUSHBUTTON | WS_TABSTOP, 0, kOkId, 19, 46, 96, 24, font);
    MakeChild(hwnd, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, kCancelId, 127, 46, 96, 24, font);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    return 0;
}

int QMRCTroopNameDialog::OnMessage(swCMessage& message) {
    switch (message.msg) {
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(message.lParam));
        return 1;
    }
    return swCDialog::OnMessage(message);
}

int QMRCTroopNameDialog::OnCommand(swCMessage&, int id, int) {
    if (id == kOkId) {
        char typed[256] = {};
        GetDlgItemTextA(hwnd, kNameId, typed, sizeof typed);
        if (!StoreTroopName(troop_, typed)) {
            ShowMessageBox(hwnd, "部隊名が空白です。\n部隊名を入力してください。", "注意", MB_OK | MB_ICONWARNING);
            return 1;
        }
        result = 1;
        EndModal();
        return 1;
    }
    if (id == kCancelId) {
        result = 0;
        EndModal();
        return 1;
    }
    // Return does not store a half-typed name and Escape does not drop it: only the buttons.
    return id == IDOK || id == IDCANCEL ? 1 : 0;
}

bool RunTroopNameDialog(swCWindow* owner, QMRCGameState& state, TroopRecord& troop) {
    QMRCTroopNameDialog dialog(owner, state, troop);
    return dialog.ShowModal() && dialog.result == 1;
}
