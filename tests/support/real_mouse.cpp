#include "support/real_mouse.h"

void ClickWithTheMouse(POINT screen, MouseButton button) {
    const int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT input[3] = {};
    for (INPUT& i : input) {
        i.type = INPUT_MOUSE;
        i.mi.dx = screen.x * 65535 / w;
        i.mi.dy = screen.y * 65535 / h;
        i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
    }
    const bool left = button == MouseButton::Left;
    input[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
    input[1].mi.dwFlags |= left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
    input[2].mi.dwFlags |= left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
    SendInput(3, input, sizeof(INPUT));
}
