// A small game for the command and combat rules: a map of plain land, a few weapons, the
// country records with their alliances, and a host that records what the rules showed and
// wrote into the history, in order.
#pragma once
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/rules/commands/QMRCAttackSequence.h"
#include "game/rules/commands/QMRCCommandAvailability.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/rules/commands/QMRCInterception.h"
#include "game/rules/commands/QMRCMissiles.h"
#include "game/rules/commands/QMRCTroopMove.h"
#include "gamedata/QMRCMapLayers.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "gamedata_map/fake_game_services.h"

// Land types.
const int kPlain = 1;
const int kForest = 2;  // 50 percent defence for wheels and feet
const int kSea = 3;

// Weapons of the fixture.
const int kTank = 1;       // ground, 10 members of 10; a gun for close range
const int kGunner = 2;     // ground; an area-effect shell for range 2-3
const int kInfantry = 3;   // ground, soft; rifles that answer at close range
const int kTruck = 4;      // ground; carries two ground troops
const int kMissile = 5;    // a cruise missile's warhead
const int kEcmPlane = 6;   // altitude 1, ECM radius 2
const int kCity = 7;       // land type registered for land kind 13
const int kCapital = 8;    // land kind 12
const int kBridge = 9;     // land kind 20
const int kPillbox = 10;   // land kind 7
const int kEngineer = 8;   // ground; builds pillboxes and bridges, repairs twice as fast

class CommandWorldGame : public FakeGameServices, public QMRCCommandHost {
public:
    // The country records are the board's (countries), which the command host hands out
    // for changes too; turn, phase, viewer and the users' countries answer the board.
    uint8_t civilianMask = 0;
    uint8_t capitalMask = 0;  // the victory check's capital-defeat mask
    bool human[8] = {};
    int turn = 3, phase = kPhaseAction, viewer = 0;
    int options[16] = {};
    bool seeAll = true;
    bool mainWindowShown = true;
    int torpedoCost = -1;
    int actingMovePoints = 0;  // the acting range's move points, as a selection leaves them
    bool troopsMerge = false;  // whether two troops may merge, as the supply rules answer
    std::vector<std::pair<int, int>> ecmMarked;  // (country, column * 256 + row)
    bool hasCapital = false;
    int capitalColumn = 0, capitalRow = 0;
    bool counterDeclined = false;
    bool waitingForUser = false;  // the game thread is parked in a user's phase
    // Runs while the battle is displayed (a real display, for tests that show one).
    std::function<void(const BattleDisplaySide&, const BattleDisplaySide&)> onBattle;
    std::vector<std::string> shown;  // displays, notices and history, in order
    std::function<void()> onAnimate;  // runs as a move is animated

    CommandWorldGame() {
        for (int c = 0; c < 8; ++c) {
            countries[c].allianceMask = static_cast<uint8_t>(1 << c);
            countries[c].player = PlayerComputer;  // every country takes part
            countries[c].inGame = 1;
        }
    }

    // Relations as the game state keeps them: alliance and pact masks, and the civilian mask.
    bool IsAllied(int a, int b) const override {
        if (a == b) return true;
        if (a >= 0 && a < 8 && b >= 0 && b < 8) return countries[a].allianceMask >> b & 1;
        const int c = (a >= 0 && a < 8) ? a : b;
        return c >= 0 && c < 8 && (civilianMask >> c & 1);
    }
    bool HasPact(int a, int b) const override {
        return a >= 0 && a < 8 && b >= 0 && b < 8 && (countries[a].pactMask >> b & 1);
    }
    void Ally(int a, int b) {
        countries[a].allianceMask |= static_cast<uint8_t>(1 << b);
        countries[b].allianceMask |= static_cast<uint8_t>(1 << a);
    }
    void Pact(int a, int b) {
        countries[a].pactMask |= static_cast<uint8_t>(1 << b);
        countries[b].pactMask |= static_cast<uint8_t>(1 << a);
    }
    bool IsTroopVisibleTo(int c, int code, int index) const override {
        return seeAll || FakeGameServices::IsTroopVisibleTo(c, code, index);
    }

    const QMRCBoardQueries& Board() const override { return *this; }
    CountryRecord& WritableCountry(int c) override { return countries[c]; }
    uint8_t& CivilianAllianceMask() override { return civilianMask; }
    uint8_t& CapitalDefeatMask() override { return capitalMask; }
    bool IsHumanSide(int c) const override { return c >= 0 && c < 8 && human[c]; }
    int GetTurn() const override { return turn; }
    int GetPhase() const override { return phase; }
    int GetViewingCountry() const override { return viewer; }
    int GetOption(CommandOption o) const override { return options[o]; }
    bool IsWaitingForUser() const override { return waitingForUser; }
    std::set<std::pair<int, int>> hiddenHexes;  // no troop is seen there
    bool IsTroopSeenAt(int c, int code, int index, int column, int row) const override {
        return !hiddenHexes.count({column, row}) && IsTroopVisibleTo(c, code, index);
    }
    bool IsEcmAreaMarked(int c, int column, int row) const override {
        for (const auto& m : ecmMarked)
            if (m.first == c && m.second == column * 256 + row) return true;
        return false;
    }
    int GetTorpedoPathCost(int, int, int, int, int, int, int) const override { return torpedoCost; }
    int GetActingMovePoints() const override { return actingMovePoints; }
    bool CanMergeTroops(int, int, int, int) const override { return troopsMerge; }
    bool GetCapitalHex(int, int& column, int& row) const override {
        column = capitalColumn;
        row = capitalRow;
        return hasCapital;
    }
    int GetCityLandType() const override { return kCity; }
    std::vector<uint32_t> interceptors;  // what the interceptor search finds, in order
    void SearchInterceptors(int, int, int, int, int, const std::vector<uint32_t>& used,
                            std::vector<uint32_t>& out) override {
        for (uint32_t p : interceptors)
            if (std::find(used.begin(), used.end(), p) == used.end()) out.push_back(p);
    }
    void CheckVictory(int notices) override { Note("victory " + std::to_string(notices)); }
    void UpdateSearchAreas() override { Note("search"); }
    void UpdateFogOfWar() override { Note("fog"); }
    void UpdateStatsBuildingOwner(int from, int to, int land, bool income) override {
        Note("stats " + std::to_string(from) + ">" + std::to_string(to) + " land " +
             std::to_string(land) + (income ? " income" : ""));
    }
    void AddBattle(const QMRCCombatantPair& pair, bool oneWay, bool misfire) override {
        Note(std::string(misfire ? "misfire " : "battle ") + (oneWay ? "one-way " : "") +
             std::to_string(pair.side[1].owner) + ":" + std::to_string(pair.side[1].index));
    }
    HexPos groundTarget{-1, -1};  // the hex of the last ground attack
    void AddGroundAttack(const QMRCCombatantPair& pair, bool misfire) override {
        groundTarget = HexPos{pair.side[1].column, pair.side[1].row};
        Note(misfire ? "ground misfire" : "ground attack");
    }
    void AddMissileHit(const QMRCCombatantPair&) override { Note("missile hit"); }
    void AddMineRemoval(int, int, int column, int row, bool) override {
        Note("mine removed " + std::to_string(column) + "," + std::to_string(row));
    }
    void AddSeaMineSweep(int, int, int column, int row, bool) override {
        Note("sea mines swept " + std::to_string(column) + "," + std::to_string(row));
    }
    QMRCDetectionLayers detection{10, 10};
    const QMRCDetectionLayers* GetDetectionLayers() const override { return &detection; }
    void PaintSearchedHex(int c, int column, int row) override {
        Note("searched " + std::to_string(c) + " " + std::to_string(column) + "," + std::to_string(row));
    }
    void AddMineHit(int, int, int column, int row, bool sea, int mb, int ma, int, int) override {
        Note(std::string(sea ? "sea" : "land") + " mine hit " + std::to_string(column) + "," +
             std::to_string(row) + " " + std::to_string(mb) + ">" + std::to_string(ma));
    }
    void AddTroopEvent(int kind, int c, int index, int value) override {
        Note("event " + std::to_string(kind) + " " + std::to_string(c) + ":" + std::to_string(index) + " " +
             std::to_string(value));
    }
    void AddBuildingEvent(int kind, int, int, int after, int before, int owner, int land) override {
        Note("building " + std::to_string(kind) + " " + std::to_string(before) + ">" + std::to_string(after) +
             " owner " + std::to_string(owner) + " land " + std::to_string(land));
    }
    int GetRuinedPillboxLandType() const override { return kPlain; }
    std::vector<std::string> launches;
    void AddMissileLaunch(int c, int index, int column, int row, int slot) override {
        Note("launch " + std::to_string(c) + ":" + std::to_string(index) + " at " + std::to_string(column) + "," +
             std::to_string(row) + " slot " + std::to_string(slot));
    }
    // Routes run straight along the mover's row, one point a hex.
    const QMRCMapContents* routeMap = nullptr;
    bool TraceRoute(int code, int index, int column, int row, int, std::vector<RouteStep>& route) const override {
        const TroopRecord* t = routeMap->troops.GetTroop(code, index);
        if (!t || t->row != row) return false;
        const int step = column > t->column ? 1 : -1;
        int cost = 0;
        for (int c = t->column + step; c != column + step; c += step) route.push_back(RouteStep{HexPos{c, row}, ++cost});
        return true;
    }
    // A missile's flight along the same straight routes: as far as the move points go, back to
    // the last hex whose slot of the missile's layer is free (the real stop search round the
    // reach hex is the search answers' own).
    int missileLayer = 1;
    // A test may hand the flight to the real answers instead.
    std::function<bool(int, int, int, int, int, std::vector<RouteStep>&)> missileFlight;
    bool TraceMissileFlight(int code, int index, int column, int row, int movePoints,
                            std::vector<RouteStep>& route) const override {
        if (missileFlight) return missileFlight(code, index, column, row, movePoints, route);
        std::vector<RouteStep> all;
        if (!TraceRoute(code, index, column, row, movePoints, all)) return false;
        size_t stop = 0;
        for (size_t i = 0; i < all.size() && all[i].cost <= movePoints; ++i) {
            const HexOccupancyRecord* hex = routeMap->planes.Occupancy(all[i].hex.column, all[i].hex.row);
            const int slot = StoredStackSlot(missileLayer, GetRuleOption(RuleSwitchId::Stacking) != 0);
            if (hex && hex->slotSide[slot] == 0) stop = i + 1;
        }
        route.insert(route.end(), all.begin(), all.begin() + stop);
        return stop > 0;
    }
    void EndActionAndWait() override { Note("end action"); }
    std::vector<std::tuple<int, int, int>> enemies;  // (code, index, distance) the enemy search finds
    void ListEnemyTroops(int, int, int, int radius, std::vector<HexPos>& hexes, std::vector<int>& codes,
                         std::vector<int>& indexes) const override {
        for (const auto& e : enemies)
            if (std::get<2>(e) <= radius) {
                hexes.push_back(HexPos{0, 0});
                codes.push_back(std::get<0>(e));
                indexes.push_back(std::get<1>(e));
            }
    }
    int modeCost = 0;
    int GetModeSupplyCost(int, int, int) const override { return modeCost; }
    bool attackTargetFound = false;
    bool FindAttackTarget(int, int, int, int, bool) const override { return attackTargetFound; }

    BattleDisplaySide lastBattle[2];
    std::vector<std::string> levels;  // level effects asked for: "code:index before>after"
    bool transportTestPasses = true;
    bool PassesTransportTest(int) const override { return transportTestPasses; }

    // The windows of the fixture: headless, but the displays, notices and effects are noted
    // in order, and the user's answers come from the fixture's fields.
    struct Windows_ : QMRCHeadlessWindowServices {
        explicit Windows_(CommandWorldGame& game) : g(game) {}
        CommandWorldGame& g;
        bool IsMainWindowShown() const override {
            Count("IsMainWindowShown");
            return g.mainWindowShown;
        }
        bool RunAttackSelect(QMRCCombatantPair&, bool, int mode) override {
            g.Note("select " + std::to_string(mode));
            return !g.counterDeclined;
        }
        void ShowEventNotice(int kind, int a, int b) override {
            g.Note("notice " + std::to_string(kind) + " " + std::to_string(a) + " " + std::to_string(b));
        }
        void ShowBuildingNotice(int kind, int, int, int, int ownerBefore) override {
            g.Note("building notice " + std::to_string(kind) + " owner " + std::to_string(ownerBefore));
        }
        void BringMainWindowToFront() override { g.Note("main window to front"); }
        void ShowGameEndNotice(int c, int reason) override {
            g.Note("game end " + std::to_string(c) + " " + std::to_string(reason));
        }
        void ShowBattle(const BattleDisplaySide& a, const BattleDisplaySide& d, bool byMessage) override {
            g.lastBattle[0] = a;
            g.lastBattle[1] = d;
            if (g.onBattle) g.onBattle(a, d);
            g.Note(byMessage ? "battle display by message" : "battle display");
        }
        void PlayLineEffect(int, int, int c2, int) override { g.Note(c2 < 0 ? "line to nowhere" : "line"); }
        void PlayAreaExplosion(int, int) override { g.Note("area explosion"); }
        void PlayExplosion(int column, int row, int, int) override {
            g.Note("explosion " + std::to_string(column) + "," + std::to_string(row));
        }
        void PlayBombardment(int, int) override { g.Note("bombardment"); }
        void RefreshAfterSurrender() override { g.Note("refresh"); }
        void RequestMapRefresh() override { g.Note("map"); }
        void RedrawMapView() override { g.Note("map drawn"); }
        void RefreshPanelTroop() override { g.Note("panel troop"); }
        // "animate <first column> <hexes> sound <slot> mark <bits> keep|drop"
        void AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keep) override {
            if (g.onAnimate) g.onAnimate();
            g.Note("animate " + (hexes.empty() ? std::string("-") : std::to_string(hexes[0].column)) + " " +
                   std::to_string(hexes.size()) + " sound " + std::to_string(sound) + " mark " +
                   std::to_string(mark) + (keep ? " keep" : " drop"));
        }
        void PostGaugeAndBattleResults(bool gauge, bool battleResults) override {
            if (gauge) g.Note("gauge");
            if (battleResults) g.Note("battle results");
        }

        void ShowStrengthChange(int code, int index, int before, int after, const std::atomic<bool>*) override {
            g.levels.push_back(std::to_string(code) + ":" + std::to_string(index) + " " + std::to_string(before) + ">" +
                             std::to_string(after));
        }
    } windows{*this};
    QMRCWindowServices& Windows() override { return windows; }
    std::set<std::pair<int, int>> redrawn;  // the hexes marked for redrawing
    void SetRedraw(int column, int row) override {
        if (column < 0) Note("redraw all");
        else redrawn.insert({column, row});
    }

    void Note(const std::string& s) { shown.push_back(s); }
    bool Shown(const std::string& s) const {
        for (const auto& x : shown)
            if (x == s) return true;
        return false;
    }
};

// The whole fixture; big tables, so it lives on the heap.
struct CommandWorld {
    QMRCMapContents map;
    CommandWorldGame game;
    QMRCTroopRules troops{map, game};
    QMRCHexOccupancy occupancy{map, game};
    QMRCRandomPool pool;
    QMRCCommandState state;
    QMRCCombatValues values{map, game, troops, occupancy, pool, game};
    QMRCTroopRemoval removal{values, state};
    QMRCAttackSequence attack{values, state};
    QMRCInterception interception{values, state, attack};
    QMRCTroopMove move{values, state, attack, interception};
    QMRCBuildingWork building{values, state};
    QMRCMissiles missiles{values, state, attack, interception};

    CommandWorld();

    // A troop on the map with full ammunition and fuel; placed in its hex slot.
    int Add(int side, int weapon, int column, int row, int members = 10, int strength = 10);
    TroopRecord& T(int side, int index) { return *map.troops.GetTroop(side, index); }
    TroopWeapon& W(int weapon) { return game.weapons[weapon]; }
    void Place(int side, int index);
    MapCellRecord& Cell(int column, int row) { return *map.planes.Cell(column, row); }

    // Fills the state's pair for an attack by (side, index) on (tside, tindex), at rest.
    void PrepareAttack(int side, int index, int tside, int tindex, int slot = -2);
    void PrepareHexAttack(int side, int index, int column, int row);
    int AddBuilding(int column, int row, int landType, int owner);  // owner -1: none
    // The acting troop walks the route and carries out the command.
    void Walk(int side, int index, std::vector<HexPos> route, CommandKind kind = kCommandNone,
              const CommandTarget& target = CommandTarget::None());
    // A pool whose first draw in [lo, hi] is `want`.
    void SeedFirstDraw(int lo, int hi, int want);
};

inline std::unique_ptr<CommandWorld> MakeWorld() { return std::unique_ptr<CommandWorld>(new CommandWorld); }
