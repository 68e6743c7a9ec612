// The editor's start-up and run operation.
#pragma once

class QMRMECApplication {
public:
    static void Run();
};
