// The game's start-up and run operation.
#pragma once

class QMRCApplication {
public:
    // Checks that the game may start, opens the main window, runs the message loop and,
    // after a switch between normal and simple mode, starts the program again.
    static void Run();
};
