// The terrain table window snaps its width to whole columns while an edge is dragged.
#include <gtest/gtest.h>
#include <windows.h>

#include "game/uikit/QMRCListSizing.h"

namespace {

TEST(ListSizing, ADraggedSideSnapsToWholeColumns) {
    const int kFixed = 50, kColumn = 40;
    const struct {
        WPARAM edge;
        RECT in, out;
    } cases[] = {
        {WMSZ_RIGHT, {100, 100, 300, 200}, {100, 100, 270, 200}},        // 150 across: 3 columns
        {WMSZ_BOTTOMRIGHT, {100, 100, 270, 200}, {100, 100, 270, 200}},  // exactly 3 columns
        {WMSZ_LEFT, {100, 100, 300, 200}, {130, 100, 300, 200}},         // the left moves, the right stays
        {WMSZ_TOPLEFT, {100, 100, 300, 200}, {130, 100, 300, 200}},
        {WMSZ_BOTTOMLEFT, {100, 100, 300, 200}, {130, 100, 300, 200}},
        {WMSZ_BOTTOM, {100, 100, 300, 200}, {100, 100, 270, 200}},       // a top or bottom edge keeps the left
        {WMSZ_RIGHT, {100, 100, 120, 200}, {100, 100, 150, 200}},        // less than the fixed part: no columns
    };
    for (const auto& c : cases) {
        RECT r = c.in;
        SnapSizingToColumns(r, c.edge, kFixed, kColumn);
        EXPECT_TRUE(EqualRect(&r, &c.out)) << "edge " << c.edge << ": " << r.left << "," << r.right;
    }
}

}  // namespace
