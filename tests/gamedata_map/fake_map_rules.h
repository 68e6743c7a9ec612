// A small stand-in for the game's answers: the board's switches and alliances, land flags
// and weapons that each test sets as it needs.
#pragma once
#include <map>
#include <set>
#include <tuple>

#include "gamedata/MapCellRecord.h"
#include "gamedata/QMRCMapRules.h"
#include "support/fixture_board.h"

template <class Base>
class FakeMapRulesOf : public Base, public FixtureBoard {
public:
    std::set<std::tuple<int, int, int>> visible;  // (country, code, index)
    std::map<int, LandTraits> lands;
    std::map<int, int> weaponLayer, weaponPrice;
    int pillboxType = 7, roadType = 9, bridgeBase = 40, riverType = 1;

    const QMRCBoardQueries& Board() const override { return *this; }
    bool IsTroopVisibleTo(int c, int code, int index) const override {
        return visible.count(std::make_tuple(c, code, index)) != 0;
    }
    int GetEffectiveLandType(const MapCellRecord& cell) const override {
        return cell.HasRiver() ? riverType : cell.landType;
    }
    bool GetLandTraits(int t, LandTraits& out) const override {
        auto it = lands.find(t);
        if (it == lands.end()) return false;
        out = it->second;
        return true;
    }
    int GetPillboxLandType() const override { return pillboxType; }
    int GetRoadLandType() const override { return roadType; }
    int GetBridgeBaseVariant() const override { return bridgeBase; }
    int GetWeaponLayer(int id) const override {
        auto it = weaponLayer.find(id);
        return it == weaponLayer.end() ? -1 : it->second;
    }
    int GetWeaponPricePerMember(int id) const override { return Find(weaponPrice, id); }

protected:
    static int Find(const std::map<int, int>& m, int key) {
        auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    }
};

using FakeMapRules = FakeMapRulesOf<QMRCMapRules>;
