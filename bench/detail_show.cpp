// Shows the troop detail window of one weapon of the game's tables, for looking at its picture
// and panels by hand and for tools/screens_details.sh. Usage: detail_show.exe [weapon id] [side]
// [game folder or -] (defaults: the first ground weapon, side 0 (blue); side 8 is the civilians).
// The troop stands alone on a plain map at full strength in its default mode; the window is
// closed by its own close button.
// detail_show.exe victory FILE [game folder or -] shows the victory conditions of a scenario
// of the game folder (FILE as "map\\name.v2s") in the game's read-only form, 勝利条件確認.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_game_folder.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"
#include "game/info/QMRCTroopDetailDialog.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "tests/support/info_host.h"

int main(int argc, char** argv) {
    const bool victory = argc > 1 && std::string(argv[1]) == "victory";
    int weaponId = argc > 1 && !victory ? std::atoi(argv[1]) : 0;
    const int side = argc > 2 && !victory ? std::atoi(argv[2]) : 0;
    const std::string folder = argc > 3 && std::string(argv[3]) != "-" ? argv[3] : DefaultGameFolder();
    swCSettings("SimpleMode").WriteInt(0);
    QMRCGameState* state = new QMRCGameState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    QMRCGamePictures pictures(*state);
    pictures.Load();
    if (victory) {
        const std::string file = folder + (argc > 2 ? argv[2] : "map\\five_rivers.v2s");
        if (!state->LoadScenarioFile(file.c_str())) return 1;
        VictoryConditionRecord block[CountryCount];
        GetVictoryConditions(*state, block);
        std::printf("shown victory\n");
        std::fflush(stdout);
        QMRCVictoryConditionDialog dialog(nullptr, *state, block, true);
        dialog.ShowModal();
        return 0;
    }
    for (int i = 0; i < state->GetWeaponCount() && !weaponId; ++i)
        if (state->GetWeaponAt(i).GetAltitude() == 3) weaponId = state->GetWeaponAt(i).id;
    TroopWeapon w;
    if (!state->GetTroopWeapon(weaponId, w)) return 1;

    QMRCMapPlanes& planes = state->mapContents.planes;
    if (!planes.SetMapSize(12, 12)) return 1;
    planes.ClearAll();
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column) planes.Cell(column, row)->landType = 1;
    state->CreateMapLayers();
    for (int c = 0; c < 2; ++c) {
        state->GetCountry(c).player = PlayerUser;
        state->GetCountry(c).inGame = 1;
    }
    TroopRecord t = {};
    t.SetState(TroopRecord::kOnMap);
    t.weaponId = static_cast<uint16_t>(weaponId);
    t.column = t.row = 5;
    t.weaponMode = static_cast<uint8_t>(w.defaultMode >= 0 && w.defaultMode < kWeaponModes ? w.defaultMode : 0);
    for (int m = 0; m < w.membersPerTroop && m < TroopRecord::kMaxMembers; ++m)
        t.members[m] = static_cast<uint8_t>(w.strengthPerMember);
    t.memberComplement = static_cast<uint8_t>(t.CountMembers());
    for (int a = 0; a < kArmamentSlots; ++a) t.ammo[a] = static_cast<uint8_t>(w.modes[t.weaponMode].ammunition[a]);
    t.fuel = static_cast<uint16_t>(w.modes[t.weaponMode].fuel);
    std::snprintf(t.name, sizeof t.name, "第1中隊");
    const int index = state->mapContents.troops.AddTroop(side, t);
    state->gameRunning = true;

    TestInfoHost host(*state);  // seen by blue
    std::printf("shown %d\n", weaponId);
    std::fflush(stdout);
    RunTroopDetailDialog(host, nullptr, side, index);
    return 0;
}
