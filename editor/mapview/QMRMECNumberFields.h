// The number fields of the editor's property dialogs: only "0123456789.-" may be typed or
// pasted into them (each dialog reads its numbers back strictly and names a wrong entry).
#pragma once

class swCWindow;

// Filters the dialog's edit of this id, which must exist already; the filter goes with the edit.
void FilterNumberField(swCWindow* dialog, int id);
