// The developer's placement dialog: a new troop of any weapon of a country's production
// type put onto one hex, at no cost and outside the turn order. Result 1 when a troop was
// placed, 0 otherwise; one dialog places at most one troop.
#pragma once
#include <vector>

#include "framework/swDialog.h"
#include "resources/resource.h"

class QMRCGameState;

class QMRCDeployDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_PRODUCTION;
    enum Control { WeaponList = 1000, HexPicture = 1001, LandName = 1002, OkButton = 1009, CancelButton = 1010 };

    QMRCDeployDialog(swCWindow* parent, QMRCGameState& state, int column, int row, int country);

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;

    const std::vector<int>& Candidates() const { return candidates_; }

private:
    void Place();
    void Close(int value);

    QMRCGameState& state_;
    int column_, row_, country_;
    std::vector<int> candidates_;  // weapon ids in ascending order, one per list row
};
