// The game state's answers to the movement, search, fog-of-war and supply rules, beside
// its answers to the troop rules (QMRCGameStateServices). What the computer player owns
// (its chosen target country) and the after-command state (the supply-lines-changed byte)
// come through hooks that those parts set.
#pragma once
#include <functional>

#include "game/rules/board/QMRCRulesServices.h"

class QMRCGameState;

class QMRCGameStateRulesServices : public QMRCRulesServices {
public:
    explicit QMRCGameStateRulesServices(QMRCGameState& state) : state_(state) {}

    // Unset: no target country (-1), and nothing to clear.
    std::function<int(int country)> targetCountry;
    std::function<void()> supplyLinesUpdated;

    bool GetStoredHqHex(int country, int& column, int& row) const override;
    int GetTargetCountry(int country) const override { return targetCountry ? targetCountry(country) : -1; }
    int GetLargeCityLandType() const override;
    int DrawRandom(int lo, int hi) override;
    bool GetWeaponSearchValues(int weaponId, WeaponSearchValues& out) const override;
    bool GetLandSearchValues(int landType, LandSearchValues& out) const override;
    // The layers exist while a map is loaded (the game state makes them for every map).
    QMRCCountryMaskLayers& GetSearchMap() override;
    QMRCDetectionLayers& GetDetectionLayers() override;
    QMRCDetectionGrid& GetDetectionGrid() override;
    void OnSupplyLinesUpdated() override {
        if (supplyLinesUpdated) supplyLinesUpdated();
    }

private:
    QMRCGameState& state_;
};
