// Shows the results report of a won game on a bundled scenario, with statistics of a few
// turns made up for it, for looking at the report by hand and for the screenshots of
// tools/screens.sh. Usage: results_show.exe [game folder]
// The report opens over a plain window of its own, in the foreground as the game's main
// window is: Wine draws the caption of a dialog that is activated while still hidden, in a
// process that owns no foreground window yet, as inactive, and leaves it so once it shows.
#include <windows.h>

#include <string>

#include "bench/bench_game_folder.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/presentation/QMRCResultsReportDialog.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/CountryTroopCounters.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

class Frame : public swCWindow {
public:
    Frame() : swCWindow("HexfrontResultsShow", nullptr, 0) {}
};


}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : DefaultGameFolder();
    swCSettings("SimpleMode").WriteInt(0);
    QMRCGameState* state = new QMRCGameState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    QMRCGamePictures pictures(*state);
    pictures.Load();
    if (!state->LoadScenarioFile((folder + "map\\strait_crisis.v2s").c_str())) return 1;
    // Blue and yellow won; red and green lost.
    const int results[CountryCount] = {5, 101, 102, 5, 0, 0, 0, 0};
    for (int c = 0; c < CountryCount; ++c) {
        CountryRecord& country = state->GetCountry(c);
        if (!country.player) continue;
        country.inGame = results[c] > 100 ? 2 : 1;
        country.result = static_cast<uint16_t>(results[c]);
        country.incomeTotal = 24000;
        country.spendingTotal = 9000;
        // It began with a tenth more members than it holds now and produced 60 more during
        // play, all of them lost again.
        const int now = state->mapContents.troops.CountSideMembers(c);
        SetMembersAtStart(country, now + now / 10);
        country.membersFielded = now + now / 10 + 60;
        country.membersLost = now / 10 + 60;
    }
    QMRCTurnState turn;
    turn.turn = 18;
    turn.turnLimit = 40;
    turn.currentCountry = 0;
    for (int t = 0; t < 18; ++t) {
        TurnStatsRecord record = {};
        for (int c = 0; c < 4; ++c) {
            const int trend = c == 0 || c == 3 ? t : -t / 2;
            record.country[c].buildings = 8 + trend / 2 + c;
            record.country[c].buildingIncome = 600 + trend * 40 + c * 30;
            record.country[c].troops = 14 + trend / 3;
            record.country[c].troopValue = 9000 + trend * 300;
            record.country[c].enemyMembersDestroyed = t * (c + 2);
            record.country[c].membersLost = t * (4 - c);
            record.country[c].valueLost = t * 250 * (4 - c);
        }
        turn.stats.Push(record);
    }
    Frame frame;
    frame.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    frame.text = "Hexfront results";
    frame.x = 0, frame.y = 0, frame.width = 1024, frame.height = 768;
    frame.Create();
    SetForegroundWindow(frame.hwnd);
    QMRCResultsReportDialog report(&frame, *state, turn, QMRCResultsMusic());
    report.ShowModal();
    return 0;
}
