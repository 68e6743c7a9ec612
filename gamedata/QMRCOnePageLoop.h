// Placing a function that holds a loop run once per hex of a map. The game runs under a
// user-mode emulator that chains a jump straight to its target only within one 4 KB page of
// code: a loop that straddles a page boundary pays a look-up on every turn (a third more
// time for the scenario load's hex loop). Such a function is kept out of line and aligned to
// a power of two no smaller than its code, so it never straddles one.
#pragma once

#define HEXFRONT_ONE_PAGE_LOOP(alignment) __attribute__((noinline, aligned(alignment)))
