// The table of the eight countries: name, player, state, funds, income, buildings, troops,
// production type, anthem, allies and pact partners. The country information window draws
// it in its layout; the ending screens draw it in a compact one on their own picture.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class QMRCGameState;
class swCBitmap;

// What one country's column shows.
struct QMRCCountryColumn {
    bool takesPart = false;
    bool grey = false;  // defeated or destroyed: every text of the column
    std::string name, player, state, funds, income, buildings, troops, productionType, anthem;
    std::vector<int> allies, pacts;  // the other countries, in country order
};

// `hide`: another country's figures are hidden from the viewing country unless the rule
// that opens them is on (the window hides, the ending screens show all).
// `buildingIncome`: the map's building-income switch of the game in play.
QMRCCountryColumn MakeCountryColumn(QMRCGameState& state, int country, int viewer, bool hide, bool buildingIncome = true);

// The left edge of a country's column and the top of its block.
int CountryTableColumnX(int country);
int CountryTableBlockY(int country, bool compact, bool simple);

void DrawCountryTableCaptions(HDC dc, QMRCGameState& state, bool compact);
// `background` (may be null) gives back each cell's picture before its new value.
void DrawCountryTableValues(HDC dc, QMRCGameState& state, int viewer, swCBitmap* background, bool hide, bool compact,
                            bool buildingIncome = true);
void DrawCountryTableCountryTexts(HDC dc, QMRCGameState& state, int country, int x, int y);

// The country whose anthem cell holds the client point, or -1.
int CountryAtAnthemCell(int x, int y, bool simple);
