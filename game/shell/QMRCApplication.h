// The game's start-up and run operation.
#pragma once

class QMRCApplication {
public:
    static void Run();
};
