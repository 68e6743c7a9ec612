// Dialog objects of the framework. (Grows with the dialog layer.)
#pragma once
#include "framework/swWindow.h"

class swCDialog : public swCWindow {
public:
    swCDialog* nextModeless = nullptr;  // link of the application's modeless chain
};
