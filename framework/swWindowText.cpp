// Fixed-point numbers in a window's text ("1.500" for 1500 with factor 1000).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/swWindow.h"

void swCWindow::SetTextAsNumber(int value, int factor) {
    char buffer[64];
    const char* format = nullptr;
    switch (factor) {
    case 1000: format = "%d.%03d"; break;
    case 100: format = "%d.%02d"; break;
    case 10: format = "%d.%01d"; break;
    default: break;
    }
    if (format)
        std::snprintf(buffer, sizeof buffer, format, value / factor, std::abs(value % factor));
    else
        std::snprintf(buffer, sizeof buffer, "%d", value);
    if (hwnd) SetWindowTextA(hwnd, buffer);
}

int swCWindow::GetTextAsNumber(int factor) {
    char buffer[256] = {};
    if (hwnd) GetWindowTextA(hwnd, buffer, sizeof buffer);
    int number = std::atoi(buffer) * factor;
    const bool negative = number < 0;
    if (negative) number = -number;
    if (const char* point = std::strchr(buffer, '.')) number += std::atoi(point + 1);
    return negative ? -number : number;
}
