// The game state's answers to the map and troop rules: rules, relations, terrain and
// weapons from its tables, money from the country records, the landing tests of the
// occupancy rules. What later parts of the rules engine own (fog of war, the entering
// test of movement, statistics, history, the main window's sounds go to the window services) comes through hooks
// that those parts set; until then the stand-ins below answer.
#pragma once
#include <functional>

#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/rules/movement/QMRCHexOccupancy.h"
#include "gamedata/QMRCGameServices.h"
#include "gamedata/QMRCGameState.h"

class QMRCGameStateServices : public QMRCGameServices {
public:
    explicit QMRCGameStateServices(QMRCGameState& state)
        : state_(state), occupancy_(state.mapContents, *this) {}

    QMRCHexOccupancy& Occupancy() { return occupancy_; }

    // The window services the money alarm sounds through (null: headless services here).
    void SetWindowServices(QMRCWindowServices* windows) { windows_ = windows; }
    QMRCWindowServices& Windows() { return windows_ ? *windows_ : headless_; }

    // Hooks of later parts; unset, a troop is seen by its own side and its allies only,
    // and nothing is recorded or played.
    std::function<bool(int country, int code, int index)> troopVisible;
    std::function<void(int country, int members)> addKills;
    std::function<void(int country, int weaponId, int members, int carrySize)> addLosses;
    std::function<void(int country, int troop)> recordSupply;
    std::function<void()> transportTroopChanged;
    // Raises the battle results' changed flag of the action under way.
    std::function<void()> battleResultsChanged;
    // The command rules' test whether a troop may still act; unset, one that has not
    // acted this turn may.
    std::function<bool(int country, int index)> canTroopAct;

    bool IsCurrentCountryNotUser() const { return !state_.IsHumanSide(state_.currentSide); }
    // Some troop of the current country on the map, produced, with an auto-move order, that
    // may still act.
    bool HasPendingAutoMove() const;

    const QMRCBoardQueries& Board() const override { return state_.Board(); }
    bool IsTroopVisibleTo(int country, int code, int index) const override;
    int GetEffectiveLandType(const MapCellRecord& cell) const override {
        return state_.GetEffectiveLandType(cell);
    }
    bool GetLandTraits(int landType, LandTraits& out) const override {
        return state_.GetLandTraits(landType, out);
    }
    int GetPillboxLandType() const override { return state_.specialLands.pillbox; }
    int GetRoadLandType() const override { return state_.specialLands.road; }
    int GetBridgeBaseVariant() const override { return state_.specialLands.bridgeImage; }
    int GetWeaponLayer(int weaponId) const override;
    int GetWeaponPricePerMember(int weaponId) const override;

    const TroopWeapon* FindTroopWeapon(int weaponId) const override { return state_.FindTroopWeapon(weaponId); }
    bool IsNight() const override { return state_.IsNight(); }
    // From the game header, which a campaign's maps and its saves carry.
    bool IsCampaignGame() const override { return state_.loadedGame.gameHeader.campaign == 1; }
    int GetCampaignExperienceDivisor() const override {
        return state_.loadedGame.gameHeader.campaignRecord.stageCount;
    }
    uint32_t GetFunds(int country) const override;
    uint32_t SpendFunds(int country, uint32_t amount) override;
    uint32_t AddFunds(int country, uint32_t amount);
    void OnMembersLost(int country, int members) override;
    void OnTransportTroopChanged() override;
    void AddKills(int country, int members) override;
    void AddLosses(int country, int weaponId, int members, int carrySize) override;
    void OnTroopDestroyed(int byCountry, int ofCountry) override;
    void OnSupplied(int country, int troopIndex) override;
    bool IsLandingHexForClass1(int column, int row, int country) const override {
        return occupancy_.IsLandingHexForClass1(column, row, country);
    }
    bool IsLandingHexForClass2(int column, int row, int country) const override {
        return occupancy_.IsLandingHexForClass2(column, row, country);
    }
private:
    bool IsCountry(int c) const { return c >= 0 && c < CountryCount; }

    QMRCGameState& state_;
    QMRCHexOccupancy occupancy_;
    QMRCWindowServices* windows_ = nullptr;
    QMRCHeadlessWindowServices headless_;
};
