// The editor's column-header strip buttons of its label lists, one class per strip file;
// each takes (parent, index, id, x, y), the index choosing the strip's column. The owner
// shows the sort column's header pressed through `alwaysPushed`.
#pragma once
#include "framework/swStripButton.h"

SW_STRIP_BUTTON_CLASS(swCButton55x20)
SW_STRIP_BUTTON_CLASS(swCButton70x20)
SW_STRIP_BUTTON_CLASS(swCButton90x20)
SW_STRIP_BUTTON_CLASS(swCButton230x20)
