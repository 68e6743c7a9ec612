// Scenarios for the computer-versus-computer harness: a bundled map or scenario of the game
// folder with every taking-part country played by the computer, or a generated open map of
// two countries facing each other, each with a capital, a factory, an airport and towns that
// pay an income, funds to produce with, and a number of troops a side among them a few
// supply vehicles; neutral cities lie between and around them.
#pragma once
#include <string>

class QMRCGameState;

struct CvcGeneratedMap {
    int size = 64;            // width and height in hexes
    int troopsPerSide = 50;
    unsigned seed = 1;        // the map's own layout, not the game's random pool
};

// False with a message in `error` when the file cannot be loaded.
bool LoadCvcScenario(QMRCGameState& state, const std::string& path, std::string& error);
bool GenerateCvcScenario(QMRCGameState& state, const CvcGeneratedMap& map, std::string& error);
// Every country that takes part is played by the computer.
void MakeAllCountriesComputer(QMRCGameState& state);
