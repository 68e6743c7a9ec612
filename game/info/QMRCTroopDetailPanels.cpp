#include "game/info/QMRCTroopDetailPanels.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/info/QMRCDetailPaging.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

namespace {

namespace Colour = QMRCPanelColour;
typedef QMRCPanelSheet Sheet;
const QMRCTextAlign Left = QMRCTextAlign::Left;
const QMRCTextAlign Centre = QMRCTextAlign::Centre;

template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::string NameOf(const TroopRecord& troop) { return std::string(troop.name, strnlen(troop.name, sizeof troop.name)); }

int IconRow(int side) { return side >= 0 && side < CountryCount ? side + 1 : 0; }

}  // namespace

void DrawTroopPanel(QMRCPanelCanvas& canvas, const QMRCGameState& state, int side, const TroopRecord& troop,
                    const WeaponRecord& shown) {
    canvas.Text(Box(504, 46, 696, 58), NameOf(troop), Colour::White, Left);
    const int rank = GetExperienceRank(troop.experience);
    canvas.Cell(Sheet::InfoButtons, CellAt(320 - 16 * rank, 54, 16, 16), 504, 64, false);
    const bool experienceOn = state.GetRuleOption(RuleSwitchId::Experience) != 0;
    std::string band = "---/---";
    if (experienceOn && rank < kExperienceRanks - 1) {
        int current = 0, width = 0;
        GetExperienceBand(troop.experience, current, width);
        band = Format("%3d/%3d", current, width);
    }
    canvas.Text(Box(580, 68, 622, 80), band, Colour::White, Centre);
    if (experienceOn) {
        const int p = GetExperiencePercent(troop.experience) * 80 / 100;
        if (p > 0) canvas.Cell(Sheet::InfoButtons, Box(344, 86, 344 + p, 96), 624, 69, false);
        if (p < 80) canvas.Cell(Sheet::InfoButtons, Box(344 + p, 96, 424, 106), 624 + p, 69, false);
    } else {
        canvas.Cell(Sheet::InfoButtons, Box(344, 96, 424, 106), 624, 69, false);
    }
    // Against the members the troop had when the map started, not its weapon's per-troop
    // count: a troop split or refilled since keeps its own complement.
    const int full = troop.GetMemberComplement();
    const int live = troop.CountMembers();
    canvas.Text(Box(484, 90, 496, 102), Format("%2d", live), StockColour(live, full, Colour::White), Centre);
    canvas.Text(Box(496, 90, 514, 102), Format("/%2d", full), Colour::White, Centre);
    canvas.Text(Box(568, 90, 580, 102), Format("%2d", troop.fatigue), Colour::White, Centre);
    canvas.Cell(Sheet::InfoButtons, CellAt(troop.jammedBy ? 296 : 240, 36, 56, 18), 632, 84, false);
    canvas.Text(Box(508, 112, 586, 124), Format("X:%03d,Y:%03d", troop.column, troop.row), Colour::White, Left);
    const int layer = shown.GetAltitude();
    if (layer >= 0 && layer < 6) canvas.Cell(Sheet::InfoButtons, CellAt(352 + 56 * layer, 36, 56, 18), 632, 106, false);
    const int icon = shown.GetClassIconIndex(state);
    for (int i = 0; i < shown.members && i < TroopRecord::kMaxMembers; ++i) {
        if (troop.members[i] == 0) continue;
        const int x = 504 + 40 * (i % 5), y = 132 + 24 * (i / 5);
        canvas.Cell(Sheet::CategoryIcons, CellAt(16 * icon, 16 * IconRow(side), 16, 16), x, y, true);
        canvas.Text(Box(x + 20, y + 4, x + 32, y + 16), Format("%2d", troop.members[i]), Colour::White, Left);
    }
    if (troop.condition & TroopRecord::kConditionTransport)
        canvas.Text(Box(454, 184, 574, 196), Format("輸送目標 X:%03d,Y:%03d", troop.goalColumn, troop.goalRow),
                    Colour::White, Left);
}

void DrawCargoPanel(QMRCPanelCanvas& canvas, const QMRCGameState& state, int side, const TroopRecord& troop,
                    int viewer) {
    std::string path;
    QMRCGameState::MakeDataPath(path, "info_carry.bmp", DataKindBitmap);
    canvas.Picture(path, Box(444, 204, 716, 460));
    const WeaponRecord* own = state.FindWeapon(troop.weaponId);
    if (!own || own->CountCarrySlots() == 0) return;
    if (!IsCargoVisible(state, side, viewer)) {
        for (int k = 0; k < 8; ++k)
            canvas.Text(Box(476, 268 + 20 * k, 668, 280 + 20 * k), "？？？？？？？？？？？？？？？？", Colour::White, Left);
        return;
    }
    int k = 0;
    for (int j = 0; j < TroopRecord::kCargoEntries; ++j) {
        int cargoSide = side;
        const int ref = troop.GetCargo(j, cargoSide);
        if (ref == 0) continue;
        const TroopRecord* carried = state.mapContents.troops.GetTroop(cargoSide, ref - 1);
        if (!carried) continue;
        const WeaponRecord* weapon = state.FindWeapon(carried->weaponId);
        const int y = 268 + 20 * k;
        if (weapon)
            canvas.Cell(Sheet::CategoryIcons, CellAt(16 * weapon->GetClassIconIndex(state), 16 * IconRow(cargoSide), 16, 16),
                        456, 264 + 20 * k, true);
        canvas.Text(Box(476, y, 668, y + 12), NameOf(*carried), Colour::White, Left);
        const int full = carried->GetMemberComplement();
        const int live = carried->CountMembers();
        canvas.Text(Box(674, y, 686, y + 12), Format("%2d", live), StockColour(live, full, Colour::White), Centre);
        canvas.Text(Box(686, y, 704, y + 12), Format("/%2d", full), Colour::White, Centre);
        ++k;
    }
}
