// The production dialog: a user's country buys troops at one hex in its production phase.
// With storage on, productions are collected for the building and made together on OK;
// with it off, "生産" makes one troop on the hex and closes the dialog. A weapon with several
// modes has its mode chosen: the new troop's right after it is made, a pending one's by
// "Pack選択".
#pragma once
#include <memory>
#include <vector>

#include "framework/swDialog.h"
#include "framework/swStripButton.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCProductionDesk.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "resources/resource.h"

class QMRCArmChooser;

class QMRCProductionDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_PRODUCTION;
    enum Control {
        WeaponList = 1000, HexPicture = 1001, LandName = 1002, FundsLabel = 1003, TroopsLabel = 1004,
        FundsValue = 1005, TroopsValue = 1006, ProducedLabel = 1007, ProducedValue = 1008, OkButton = 1009,
        CancelButton = 1010, StoredLabel = 1011, StoredList = 1012, ProduceButton = 1013, CancelProductionButton = 1014,
        StorageCount = 1015, SortByClass = 1016, SortByName = 1017, SortByPrice = 1018, PackButton = 1019,
        DetailButton = 1020, MarketLabel = 1021, MarketValue = 1022, MachinesLabel = 1023, MachinesCombo = 1024,
        UpperMark = 1025, LowerMark = 1026,
    };

    QMRCProductionDialog(swCWindow* parent, QMRCPlayState& state, int column, int row, QMRCArmChooser& arms);
    ~QMRCProductionDialog() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;

    const QMRCProductionDesk& Desk() const { return desk_; }
    // The weapon shown in list row `row`, -1 outside the list.
    int WeaponOfRow(int row) const;

private:
    void Produce();
    void ChoosePack();
    // The pending production (0 = first) the stored list's selection shows; -1 when none.
    int SelectedPending() const;
    void CancelProduction();
    void Commit();
    void ShowWeaponDetail();
    void SortList(int id);
    // Holds the active sort header down, the others up.
    void ShowActiveSort();
    void ShowCounts();
    void UpdateButtons();
    int Machines() const;
    void Warn(const char* text);
    void DrawWeaponRow(const DRAWITEMSTRUCT& item);
    void DrawStoredRow(const DRAWITEMSTRUCT& item);
    void FillStoredList();

    QMRCPlayState& state_;
    QMRCArmChooser& arms_;
    QMRCModalInputGuard modal_{state_};
    QMRCProductionDesk desk_;
    std::vector<int> order_;  // candidate weapon ids in display order
    int activeSort_ = 0;
    swCStripButton* headers_[3] = {};  // class, name, price; owned by their windows
    int width_ = 588;
};
