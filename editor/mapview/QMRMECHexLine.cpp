#include "editor/mapview/QMRMECHexLine.h"

#include <cstdlib>

void WalkHexLine(int c0, int r0, int c1, int r1, const std::function<void(int, int)>& step) {
    if (c0 == c1 && r0 == r1) {
        step(c0, r0);
        return;
    }
    if (c0 == c1) {
        const int s = r1 > r0 ? 1 : -1;
        for (int r = r0;; r += s) {
            step(c0, r);
            if (r == r1) break;
        }
        return;
    }
    if (r0 == r1) {
        const int s = c1 > c0 ? 1 : -1;
        for (int c = c0;; c += s) {
            step(c, r0);
            if (c == c1) break;
        }
        return;
    }
    const int dc = c1 - c0, dr = r1 - r0;
    const int sx = dc > 0 ? 1 : -1, sy = dr > 0 ? 1 : -1;
    const int ax = std::abs(dc), ay = std::abs(dr);
    int c = c0, r = r0;
    if (ax >= ay) {
        int err = 0;
        for (int i = 0; i <= ax; ++i) {
            if (err >= ax) {
                err -= ax;
                if ((r & 1) && sx < 0) step(c, r);
                r += sy;
                if ((r & 1) && sx > 0) step(c - 1, r);
            }
            step(c, r);
            c += sx;
            err += ay;
        }
    } else {
        int err = 0;
        for (int i = 0; i <= ay; ++i) {
            int extra = 0;
            if (err >= ay) {
                err -= 2 * ay;
                if ((r & 1) && sx > 0) {
                    if (err + 2 * ax >= ay)
                        step(c, r);
                    else
                        extra = -1;
                }
                if (!(r & 1) && sx < 0) {
                    if (err + 2 * ax >= ay)
                        step(c, r);
                    else
                        extra = 1;
                }
                c += sx;
            }
            step(c + extra, r);
            r += sy;
            err += 2 * ax;
        }
    }
}

int SideToward(int col, int row, int otherCol, int otherRow) {
    if (otherRow == row) return otherCol >= col ? 3 : 0;
    if (otherRow > row) {
        if (otherCol < col) return 1;
        if (otherCol > col) return 2;
        return (otherRow & 1) ? 2 : 1;
    }
    if (otherCol < col) return 5;
    if (otherCol > col) return 4;
    return (otherRow & 1) ? 4 : 5;
}
