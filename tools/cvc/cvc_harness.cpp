// The computer-versus-computer harness: plays a bundled or generated scenario with every
// country computer-controlled and no windows, and prints per turn the time of each side's
// action phase, the movement ranges built and a hash of the game state; at the end the
// computer's counts of moves, attacks, captures and production, and what the rules did
// (supplies, repairs, missile launches, mines) whoever asked for it.
//
//   cvc_harness.exe [--map FILE | --generate SIZE TROOPS] [--turns N] [--maps N] [--seed S] [--timeout SECONDS]
//                   [--sample FILE] [--rule N=V ...]
//
// FILE is a path (map\bay32.v2m is looked up in the game folder). A campaign goes on through
// the maps its outcomes choose, at most --maps of them (10 unless given; 0: no limit). The seed fills the game's
// random pool: two runs with the same seed print the same hashes. --sample writes where the game
// thread spent its time (tools/cvc_profile.sh names the functions). --rule sets rule switch N to V
// over what the scenario chose (a game under rules no bundled scenario plays).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CvcGame.h"
#include "CvcSampler.h"
#include "CvcScenario.h"
#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "game/rules/victory/QMRCVictory.h"
#include "gamedata/QMRCDataFiles.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "gamedata/RuleRecord.h"

#include <utility>
#include <vector>

namespace {

int AnswerPrompt(const swCPromptRequest& request) {
    if (request.kind == swPromptMessageBox) std::fprintf(stderr, "message: %s\n", request.text ? request.text : "");
    return request.kind == swPromptMessageBox ? IDOK : IDCANCEL;
}

std::string GameFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder = folder.substr(0, folder.find_last_of('\\'));  // tools
    folder = folder.substr(0, folder.find_last_of('\\'));  // the build folder
    return folder + "\\Hexfront\\";
}

// A country's result as the victory rules left it.
const char* ResultName(int result) {
    switch (result) {
    case ResultUndecided: return "undecided";
    case ResultLastAlliance: return "won (last alliance)";
    case ResultConditions: return "won (victory conditions)";
    case ResultTimeLimitWin: return "won (turn limit)";
    case ResultTimeLimitLoss: return "lost (turn limit)";
    case ResultCapitalLost: return "lost (capital taken)";
    case ResultAnnihilated: return "lost (annihilated)";
    case ResultTransportFailed: return "lost (transport failed)";
    default: return IsLossResult(result) ? "lost" : "won";
    }
}

void PrintTurn(const CvcTurnLine& line) {
    if (line.map > 0) std::printf("map %d ", line.map);
    std::printf("turn %3d:", line.turn);
    for (int s = 0; s < 9; ++s)
        if (line.played[s]) std::printf(" %s%d %.3fs", s == 8 ? "civ" : "c", s == 8 ? 0 : s, line.seconds[s]);
    std::printf("  moves %ld  attacks %ld  produced %ld  ranges %ld  hash %016llx\n", line.moves, line.attacks,
                line.productions, line.ranges, static_cast<unsigned long long>(line.hash));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string map;
    CvcGeneratedMap generated;
    bool generate = false;
    int turns = 50, timeout = 3600, maps = 10;
    unsigned seed = 1;
    std::string samplePath;
    std::vector<std::pair<int, int>> ruleSwitches;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--map") && i + 1 < argc) {
            map = argv[++i];
        } else if (!std::strcmp(argv[i], "--generate") && i + 2 < argc) {
            generate = true;
            generated.size = std::atoi(argv[++i]);
            generated.troopsPerSide = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--turns") && i + 1 < argc) {
            turns = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--maps") && i + 1 < argc) {
            maps = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc) {
            timeout = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--sample") && i + 1 < argc) {
            samplePath = argv[++i];
        } else if (!std::strcmp(argv[i], "--rule") && i + 1 < argc) {
            int number = -1, value = -1;
            if (std::sscanf(argv[++i], "%d=%d", &number, &value) != 2 || number < 0 || number >= RuleSwitchCount ||
                value < 0 || value > 255) {
                std::fprintf(stderr, "--rule takes N=V with N from 0 to %d and V from 0 to 255\n", RuleSwitchCount - 1);
                return 2;
            }
            ruleSwitches.emplace_back(number, value);
        } else {
            std::fprintf(stderr,
                         "usage: cvc_harness [--map FILE | --generate SIZE TROOPS] [--turns N] [--maps N] [--seed S] "
                         "[--timeout SECONDS] [--sample FILE] [--rule N=V ...]\n");
            return 2;
        }
    }
    if (map.empty() && !generate) map = "map\\bay32.v2m";

    swSetPromptHook(&AnswerPrompt);
    swCSettings("SimpleMode").WriteInt(0);
    const std::string folder = GameFolder();
    SetDataFolderOverride(folder.c_str());
    QMRCPlayState* state = new QMRCPlayState;
    theApp.document = state;
    state->Initialize();

    std::string error;
    bool loaded;
    if (generate) {
        loaded = GenerateCvcScenario(*state, generated, error);
    } else {
        for (char& ch : map)
            if (ch == '/') ch = '\\';
        const std::string path = map.find(':') == std::string::npos && map[0] != '\\' ? folder + map : map;
        loaded = LoadCvcScenario(*state, path, error);
    }
    if (!loaded) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const auto& rule : ruleSwitches) {
        state->GetActiveRules().switches[rule.first] = static_cast<uint8_t>(rule.second);
        std::printf("rule %d set to %d\n", rule.first, rule.second);
    }
    SeedRandom(seed);  // the pool is filled once here; the game draws only from it
    state->randomPool.Fill();
    if (generate)
        std::printf("generated %dx%d map, %d troops a side, seed %u\n", generated.size, generated.size,
                    generated.troopsPerSide, seed);
    else
        std::printf("%s, seed %u\n", map.c_str(), seed);

    CvcSampler sampler;
    if (!samplePath.empty()) sampler.Start();
    const DWORD start = GetTickCount();
    CvcResult result = PlayCvcGame(*state, turns, timeout, PrintTurn, samplePath.empty() ? nullptr : &sampler, maps);
    const double seconds = (GetTickCount() - start) / 1000.0;
    if (!samplePath.empty()) {
        sampler.Stop();
        if (sampler.Write(samplePath))
            std::printf("%ld samples of the game thread written to %s\n", sampler.Samples(), samplePath.c_str());
        else
            std::fprintf(stderr, "cannot write the samples to %s\n", samplePath.c_str());
    }

    double total = 0;
    int phases = 0;
    for (const CvcTurnLine& line : result.turns)
        for (int s = 0; s < CountryCount; ++s)
            if (line.played[s]) total += line.seconds[s], ++phases;
    std::printf("%s after turn %d%s; %.1f s in all\n", result.finished ? "ended" : "TIMED OUT",
                result.lastTurn - 1, result.gameOver ? " (decided)" : "", seconds);
    if (result.mapsPlayed > 1) std::printf("campaign maps played %d\n", result.mapsPlayed);
    // Who won: every country that took part with its result code.
    std::printf("results:");
    for (int c = 0; c < CountryCount; ++c) {
        const CountryRecord& country = state->GetCountry(c);
        if (!country.player) continue;
        const int code = result.mapEnded ? result.mapEndResults[c] : country.result;
        const long funds = result.mapEnded ? result.mapEndFunds[c] : country.funds;
        std::printf(" c%d %d (%s), funds %ld;", c, code, ResultName(code), funds);
    }
    std::printf("\n");
    // The victory targets and who holds them at the end (of a single map: a campaign has
    // moved on to its next map by now).
    QMRCMapContents& contents = state->mapContents;
    const bool campaign = state->loadedGame.gameHeader.campaign == 1;
    for (int slot = 0; !campaign && slot < contents.planes.GetMapLabelCount(); ++slot) {
        const MapLabelRecord* label = contents.planes.IsMapLabelUsed(slot) ? contents.planes.GetMapLabel(slot) : nullptr;
        const BuildingRecord* b = label && label->objective ? contents.GetHexBuilding(label->column, label->row) : nullptr;
        if (!b) continue;
        if (b->owner) std::printf("target %d,%d held by c%d\n", label->column, label->row, b->owner - 1);
        else std::printf("target %d,%d held by nobody\n", label->column, label->row);
    }
    std::printf("country turns %d, %.3f s each on average\n", phases, phases ? total / phases : 0.0);
    std::printf("computer: moves %ld, attacks %ld, captures %ld, automatic supply steps %ld, production %ld, ranges %ld\n",
                result.stats.moves, result.stats.attacks, result.stats.captures, result.stats.autoSupplySteps,
                result.stats.productions, result.stats.rangesBuilt);
    const CvcRulesTally& rules = result.rules;
    std::printf("rules: supplies %ld, troop repairs %ld, building repairs %ld, missile launches %ld, "
                "mines cleared %ld, mine hits %ld\n",
                rules.supplies, rules.troopRepairs, rules.buildingRepairs, rules.missileLaunches, rules.minesCleared,
                rules.mineHits);
    std::printf("action kinds (kind: runs/finished):");
    for (int k = 1; k < QMRCThinkStats::kKinds; ++k)
        if (result.stats.kindRuns[k]) std::printf(" %d:%ld/%ld", k, result.stats.kindRuns[k], result.stats.kindFinished[k]);
    std::printf("\n");
    if (result.deployments) std::printf("campaign deployments %ld\n", result.deployments);
    // Where the armies stand at the end: troops that can no longer move are the usual reason
    // a long game goes quiet.
    std::printf("troops at the end (counted against the limit / on the map / out of fuel / without ammunition / stored):");
    for (int c = 0; c < CountryCount; ++c) {
        if (state->GetCountry(c).player == PlayerNone) continue;
        int onMap = 0, noFuel = 0, noAmmo = 0, stored = 0;
        const QMRCTroopTables& troops = state->mapContents.troops;
        for (int i = 0; i < troops.GetUsedCount(c); ++i) {
            const TroopRecord* t = troops.GetTroop(c, i);
            if (!t || !t->IsOnMap() || t->HasFlag(TroopRecord::kProducing)) continue;
            ++onMap;
            noFuel += t->fuel == 0;
            stored += t->HasFlag(TroopRecord::kStored);
            bool any = false;
            for (uint8_t a : t->ammo) any = any || a > 0;
            noAmmo += !any;
        }
        std::printf(" c%d %d/%d/%d/%d/%d;", c, troops.CountTroops(c), onMap, noFuel, noAmmo, stored);
    }
    std::printf("\n");
    // Production needs an intact own building on its owner's supply line with a free hex.
    std::printf("own buildings at the end (intact / on the supply line / a ground troop on the hex):");
    for (int c = 0; c < CountryCount; ++c) {
        if (state->GetCountry(c).player == PlayerNone) continue;
        int intact = 0, linked = 0, occupied = 0;
        for (const BuildingRecord& b : state->mapContents.buildings) {
            if (b.owner != c + 1 || !b.IsIntact()) continue;
            ++intact;
            linked += (b.flags & BuildingRecord::kOnOwnersSupplyLine) != 0;
            const HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(b.column, b.row);
            occupied += hex && hex->slotSide[3] != 0;
        }
        std::printf(" c%d %d/%d/%d;", c, intact, linked, occupied);
    }
    std::printf("\n");
    std::printf("ranges reused while no command had run %ld\n", result.stats.rangesReused);
    std::printf("movement ranges' set-up took %.1f s of the computer turns' %.1f s\n", result.stats.rangeSeconds, total);
    theApp.document = nullptr;
    SetDataFolderOverride(nullptr);
    delete state;
    return result.finished ? 0 : 3;
}
