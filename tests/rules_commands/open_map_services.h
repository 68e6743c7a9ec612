// The further answers the movement range and the searches ask for; nothing on the
// fixture's open map needs them.
#pragma once
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/board/QMRCRulesServices.h"
#include "gamedata/QMRCMapLayers.h"

class OpenMapServices : public QMRCRulesServices {
public:
    bool GetStoredHqHex(int, int&, int&) const override { return false; }
    int GetTargetCountry(int) const override { return -1; }
    int GetLargeCityLandType() const override { return -1; }
    int DrawRandom(int lo, int) override { return lo; }
    bool GetWeaponSearchValues(int, WeaponSearchValues&) const override { return true; }
    bool GetLandSearchValues(int, LandSearchValues&) const override { return true; }
    QMRCCountryMaskLayers& GetSearchMap() override { return searchMap; }
    QMRCDetectionLayers& GetDetectionLayers() override { return detection; }
    QMRCDetectionGrid& GetDetectionGrid() override { return grid; }
    void OnSupplyLinesUpdated() override {}

    QMRCCountryMaskLayers searchMap{10, 10};
    QMRCDetectionLayers detection{10, 10};
    QMRCDetectionGrid grid{10, 10};
};
