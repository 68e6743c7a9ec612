// Plays the battle animation of two weapons of the game's tables over and over, for looking
// at it by hand. Usage: battle_show.exe [attacker weapon id] [defender weapon id] [game folder
// or -] [attacker armament code] [defender armament code] [attacker drawing kind] [defender
// drawing kind] (defaults: a main battle tank against a frigate, as a blue and a red troop;
// the codes and kinds, when given, replace the weapons' own, to look at shots no weapon of
// our tables fires).
#include <windows.h>

#include <cstdlib>
#include <string>

#include "bench/bench_game_folder.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/battle/QMRCBattleEngine.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCClashreelUnitTable.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

int main(int argc, char** argv) {
    const int attackerId = argc > 1 ? std::atoi(argv[1]) : 0;
    const int defenderId = argc > 2 ? std::atoi(argv[2]) : 0;
    const std::string folder = argc > 3 && std::string(argv[3]) != "-" ? argv[3] : DefaultGameFolder();
    const int codes[2] = {argc > 4 ? std::atoi(argv[4]) : -1, argc > 5 ? std::atoi(argv[5]) : -1};
    const int kinds[2] = {argc > 6 ? std::atoi(argv[6]) : -1, argc > 7 ? std::atoi(argv[7]) : -1};
    swCSettings("SimpleMode").WriteInt(0);
    QMRCGameState* state = new QMRCGameState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    QMRCGamePictures pictures(*state);
    pictures.Load();
    state->clashreelUnits->Load(0, *state);
    const WeaponRecord* weapons[2] = {attackerId ? state->GetWeapon(attackerId) : nullptr,
                                      defenderId ? state->GetWeapon(defenderId) : nullptr};
    for (int i = 0; i < state->GetWeaponCount() && (!weapons[0] || !weapons[1]); ++i) {
        const WeaponRecord& w = state->GetWeaponAt(i);
        if (!weapons[0] && w.altitude == 3 && w.HasArmament(*state, 0)) weapons[0] = &w;
        if (!weapons[1] && w.altitude == 4 && w.HasArmament(*state, 0)) weapons[1] = &w;
    }
    if (!weapons[0] || !weapons[1]) return 1;

    HWND parent = CreateWindowExA(0, "STATIC", "battle_show", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1280, 1000, nullptr,
                                  nullptr, nullptr, nullptr);
    QMRCBattleEngine engine;
    if (!engine.Init(GetModuleHandleA(nullptr), parent, folder + "cr\\")) {
        MessageBoxA(nullptr, engine.Error().c_str(), "battle_show", MB_OK);
        return 1;
    }
    std::string names[2];
    ClashreelUnitRecord units[2] = {};
    BattleAnimationSideRecord records[2] = {};
    for (int s = 0; s < 2; ++s) {
        names[s].assign(weapons[s]->name, strnlen(weapons[s]->name, sizeof weapons[s]->name));
        BattleAnimationSideRecord& r = records[s];
        r.sideCode = s;
        r.weaponId = weapons[s]->id;
        r.altitude = weapons[s]->altitude;
        r.weaponName = r.troopName = names[s].c_str();
        r.slot = 0;
        r.terrain = 2;
        r.figuresAtStart = 10;
        r.figuresNow = s == 0 ? 8 : 6;
        r.hits = s == 0 ? 5 : 2;
        r.critical = s == 0;
        r.unit = state->clashreelUnits->Find(weapons[s]->id);
        if (r.unit && (codes[s] >= 0 || kinds[s] >= 0)) {
            units[s] = *r.unit;
            if (codes[s] >= 0) units[s].entries[0].a = static_cast<int16_t>(codes[s]);
            if (kinds[s] >= 0) units[s].byte2 = static_cast<uint8_t>(kinds[s]);
            r.unit = &units[s];
        }
    }
    engine.Play(records, true);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.hwnd == parent && msg.message == BattlePaneMsg::Hide) engine.Play(records, true);  // again
        DispatchMessageA(&msg);
    }
    return 0;
}
