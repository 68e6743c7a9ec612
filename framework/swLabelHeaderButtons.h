// The editor's column-header strip buttons of its label lists, one class per strip file;
// each takes (parent, index, id, x, y), the index choosing the strip's column. The owner
// shows the sort column's header pressed through `alwaysPushed`.
#pragma once
#include "framework/swStripButton.h"

#define SW_LABEL_HEADER_CLASS(Name)                                    \
    class Name : public swCStripButton {                               \
    public:                                                            \
        Name(swCWindow* parent, int index, int id, int x, int y);      \
        static swCStripCells Cells(int index);                         \
    };
SW_LABEL_HEADER_CLASS(swCButton55x20)
SW_LABEL_HEADER_CLASS(swCButton70x20)
SW_LABEL_HEADER_CLASS(swCButton90x20)
SW_LABEL_HEADER_CLASS(swCButton230x20)
#undef SW_LABEL_HEADER_CLASS
