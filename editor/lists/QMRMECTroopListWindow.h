// The editor's troop list ("部隊表"): every troop slot of one side of the document, sorted
// by the column the user picks, with the editing commands on whole troops: disband, delete
// the side's troops, properties, show on the map, and the reinforcement-turn change and
// deletion. It shares the game's troop list window class, columns and sorting; its
// companion window ticks the shown columns. Every change goes through the document.
#pragma once
#include <vector>

#include "framework/swControl.h"
#include "framework/swWindow.h"
#include "game/uikit/QMRCDisplayItemsWindow.h"
#include "game/uikit/QMRCListWindow.h"

class QMRMECDocument;
class QMRMECListHost;
class QMRMECTroopListWindow;

// The shown columns: bits 0-9 of the settings key "TroopListOption" (all by default).
int EditorTroopListMask();
void SetEditorTroopListMask(int mask);

// The owner-drawn rows of the list.
class QMRMECTroopListBox : public swCControl {
public:
    QMRMECTroopListBox(QMRMECTroopListWindow& owner, QMRMECDocument& doc);
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    QMRMECTroopListWindow& owner_;
    QMRMECDocument& doc_;
};

class QMRMECTroopListWindow : public QMRCListWindow {
public:
    // Private messages (numbers of this window class).
    enum : UINT {
        Refresh = 1129, ShowFirstSide = 1130, ShowSide = 1131, RedrawList = 1132, RebuildMsg = 1133,
        UpdateButtonsMsg = 1134, ColumnsChanged = 1135,
    };
    enum Control {
        ListBox = 1000, HeaderFirst = 1001, DetailButton = 1011, PropertyButton = 1012, ShowButton = 1013,
        DisbandButton = 1014, CountLine = 1015, SideCombo = 1016, DeleteAllButton = 1017, ChangeTurnButton = 1018,
        DeleteTurnButton = 1019, OptionButton = 1020,
    };
    static const int kMinColumnsWidth = 452;

    QMRMECTroopListWindow(QMRMECListHost& host, QMRMECDocument& doc);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int Side() const { return side_; }
    QMRMECDocument& Document() { return doc_; }
    const std::vector<int>& Entries() const { return entries_; }
    bool Descending() const;
    int ColumnsWidth() const;
    void SelectSide(int side);
    void SortByColumn(int key, bool keepDirection);
    void UpdateCountLine();
    void UpdateButtons();
    void LayoutColumns();
    // The entry of the selected row when it names a used slot, else -1.
    int SelectedEntry() const;
    void SelectRow(int row);

    // The commands of the buttons (the tests call them as a click would).
    void Disband();
    void DeleteAll();
    void ChangeReinforcementTurn();
    void DeleteReinforcementTurn();
    void OpenProperties();
    void ShowOnMap();

private:
    QMRCListFrameSize FrameSize() const override;
    void CloseRequested() override;
    void Rebuild(bool keepSelection);
    void Layout(int width, int height);
    void AfterTroopsChanged();

    QMRMECListHost& host_;
    QMRMECDocument& doc_;
    int side_ = -1;
    std::vector<int> entries_;
    QMRMECTroopListBox* list_ = nullptr;
    QMRCSortHeaders headers_;
};

// "表示項目": a check box per column of the troop list.
class QMRMECTroopListOptionWindow : public QMRCDisplayItemsWindow {
public:
    enum { Label = 1031, CheckFirst = 1021 };
    explicit QMRMECTroopListOptionWindow(QMRMECTroopListWindow& list);
    // Made shown, beside the list.
    bool Create() override;

private:
    std::vector<QMRCDisplayItem> OfferedItems() const override;
    HFONT Font() const override;
    unsigned Remembered() const override;
    void Remember(unsigned option) override;

    QMRMECDocument& doc_;  // holds the shown columns until the editor ends
};
