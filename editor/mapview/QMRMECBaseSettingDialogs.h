// What a base building on the map provides in the game: the missile settings of a missile
// base (kind, stock, launch interval) and the production tiers of an air or naval base.
// Both write the clicked cell straight away on OK and leave it alone otherwise.
#pragma once
#include <windows.h>

#include "editor/mapview/QMRMECCellDialog.h"

class QMRMECDocument;

class QMRMECMissileSettingDialog : public QMRMECCellDialog {
public:
    static constexpr int kTemplate = 152;
    enum Control {
        OkButton = 1006, CancelButton = 1007, KindList = 1008, CountEdit = 1009, IntervalEdit = 1010,
        KindLabel = 1011, CountLabel = 1012, IntervalLabel = 1013,
    };
    QMRMECMissileSettingDialog(HWND owner, QMRMECDocument& doc, int col, int row);
    int OnInitDialog() override;
    int ExchangeData(int direction) override;
};

class QMRMECProductTierDialog : public QMRMECCellDialog {
public:
    static constexpr int kTemplate = 158;
    enum Control { OkButton = 1006, CancelButton = 1007, TierLabel = 1011, FirstTier = 1014, SecondTier = 1015 };
    QMRMECProductTierDialog(HWND owner, QMRMECDocument& doc, int col, int row);
    int OnInitDialog() override;
    int ExchangeData(int direction) override;

private:
    bool AirBase() const;
};

// The production-tier flags the two boxes stand for (0: both tiers of the base), or -1 when
// neither is ticked (refused).
int ProductTierFlags(bool airBase, bool first, bool second);

// The building's settings dialog for the cell: missiles for a missile base, else production
// tiers. True after OK; the cell's change is one undo step and marks the document changed.
bool RunBaseSettingDialog(HWND owner, QMRMECDocument& doc, int col, int row);
