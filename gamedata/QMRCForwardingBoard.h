// A board that passes every question on to another board: the base of a board that answers
// a few questions its own way (the editor's, where no game runs and every side is seen).
#pragma once
#include "gamedata/QMRCBoardQueries.h"

class QMRCForwardingBoard : public QMRCBoardQueries {
public:
    int GetRuleOption(RuleSwitchId ruleSwitch) const override { return Base().GetRuleOption(ruleSwitch); }
    bool IsAllied(int a, int b) const override { return Base().IsAllied(a, b); }
    bool HasPact(int a, int b) const override { return Base().HasPact(a, b); }
    const CountryRecord& GetCountry(int country) const override { return Base().GetCountry(country); }
    bool TakesPart(int country) const override { return Base().TakesPart(country); }
    bool IsHumanSide(int side) const override { return Base().IsHumanSide(side); }
    int GetCurrentSide() const override { return Base().GetCurrentSide(); }
    int GetTurn() const override { return Base().GetTurn(); }
    int GetPhase() const override { return Base().GetPhase(); }
    int GetViewingCountry() const override { return Base().GetViewingCountry(); }
    int GetMapWidth() const override { return Base().GetMapWidth(); }
    int GetMapHeight() const override { return Base().GetMapHeight(); }
    const MapCellRecord* GetCell(HexPos hex) const override { return Base().GetCell(hex); }
    int GetLandTypeAt(HexPos hex) const override { return Base().GetLandTypeAt(hex); }
    const TroopRecord* GetTroop(int side, int index) const override { return Base().GetTroop(side, index); }
    bool GetHexTroop(HexPos hex, int slot, HexStackEntry& entry) const override {
        return Base().GetHexTroop(hex, slot, entry);
    }
    int GetHexBuildingIndex(HexPos hex) const override { return Base().GetHexBuildingIndex(hex); }

protected:
    // Asked on every question, so that it can follow a state that is replaced.
    virtual const QMRCBoardQueries& Base() const = 0;
};
