#include "test_windows.h"

int destroyedObjects = 0;

void PumpMessages() {
    for (int round = 0; round < 5; ++round) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    }
}

RecordingWindow::RecordingWindow(const char* name, DWORD windowStyle)
    : swCWindow(name, nullptr, 0) {
    style = windowStyle;
    x = 40;
    y = 40;
    width = 300;
    height = 200;
}

int RecordingWindow::OnMessage(swCMessage& m) {
    seen.push_back({m.msg, m.wParam, m.lParam});
    return 0;
}

int RecordingWindow::OnCommand(swCMessage& m, int id, int) {
    seen.push_back({m.msg, m.wParam, m.lParam});
    commands.push_back(id);
    return 0;
}

bool RecordingWindow::Saw(UINT msg) const { return !Only(msg).empty(); }

std::vector<SeenMessage> RecordingWindow::Only(UINT msg) const {
    std::vector<SeenMessage> found;
    for (const SeenMessage& s : seen)
        if (s.msg == msg) found.push_back(s);
    return found;
}
