// The window services when no window exists: for tests, the computer-versus-computer
// harness, and the running game until a window sets its own. Every answer is the list's
// headless answer (QMRC_WINDOW_SERVICES): nothing is shown but a warning to a user acting in
// person (on the desktop), the main window counts as hidden, an attack selection is accepted
// as the rules proposed it, the supply and fill windows do not answer (the request stands), no
// chime plays. Each call is counted by its name, and error reports are kept, so a test or a
// log can see what would have been shown.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/rules/services/QMRCWindowServices.h"

class QMRCHeadlessWindowServices : public QMRCWindowServices {
public:
    // How often a member was called (any thread); 0 for one never called.
    int CallCount(const std::string& member) const;
    int TotalCalls() const;
    std::vector<std::string> Errors() const;  // the texts ReportError was given

#define QMRC_HEADLESS_WINDOW_SERVICE(Answer, Name, Parameters, Arguments, Const, Headless) \
    Answer Name Parameters Const override {                                                \
        Count(#Name);                                                                      \
        return Answer(Headless);                                                           \
    }
    QMRC_WINDOW_SERVICES(QMRC_HEADLESS_WINDOW_SERVICE)
#undef QMRC_HEADLESS_WINDOW_SERVICE

protected:
    void Count(const char* member) const;
    void KeepError(const std::string& text);

private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, int> calls_;
    std::vector<std::string> errors_;
};
