#include "editor/mapview/QMRMECNumberFields.h"

#include "framework/swControlEdit.h"

void FilterNumberField(swCWindow* dialog, int id) {
    // Made on the heap, the control belongs to its window and is deleted with it.
    swCEdit* edit = new swCEdit(dialog, id);
    edit->SetAllowedChars("0123456789.-");
}
