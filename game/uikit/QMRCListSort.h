// A list's order as a window remembers it between openings: the sort column (or mode) and
// whether it is turned round.
#pragma once

struct QMRCListSort {
    int column = 0;
    bool descending = false;
};
