// The floating troop list ("部隊表"): every troop slot of one side, sorted by the column the
// user picks, with a count line, and the buttons for details, renaming, showing a troop on
// the map and disbanding it (in the action phase). A click on a row's serial number lets the
// user give the troop another free serial number. Its companion option window ticks the
// shown columns.
#pragma once
#include <vector>

#include "framework/swWindow.h"
#include "game/uikit/QMRCDisplayItemsWindow.h"
#include "game/uikit/QMRCListWindow.h"

class QMRCInfoWindowHost;
class QMRCTroopListBox;
class swCControl;

class QMRCTroopListWindow : public QMRCListWindow {
public:
    static const char* const kClassName;
    enum : UINT {
        ListChanged = WM_USER + 105,
        ShowCurrentSide = WM_USER + 106,
        ShowSide = WM_USER + 107,
        ColumnsChanged = WM_USER + 108,
        SerialChosen = WM_USER + 109,
        UpdateButtons = WM_USER + 110,
    };

    QMRCTroopListWindow(QMRCInfoWindowHost& host);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int Side() const { return side_; }
    const std::vector<int>& List() const { return list_; }
    QMRCTroopListBox* ListBox() const { return listBox_; }
    bool Descending() const;
    void SortBy(int column, bool atCreation = false);
    void ShowSideList(int side);
    void SetOptionButtonText(bool optionVisible);
    void SetOptionWindow(swCWindow* option) { optionWindow_ = option; }
    // The option window sits at the right edge, level with the client area, behind the list.
    void PlaceOptionWindow();

private:
    QMRCListFrameSize FrameSize() const override;
    void CloseRequested() override;
    void Layout(int width, int height);
    void LayoutHeaders();
    void UpdateCount();
    void RefreshButtons();
    void RebuildList();
    int SelectedTroop() const;  // troop index of a selected troop in play, else -1
    void OpenSerialChooser(int troop);
    void CloseSerialChooser(bool apply);
    void Rename();
    bool MayDisband(int troop) const;
    int TroopsInPlay() const;
    void Disband();
    int ColumnsWidth() const;

    QMRCInfoWindowHost& host_;
    int side_ = -1;
    int chooserTroop_ = -1;
    std::vector<int> list_;
    QMRCTroopListBox* listBox_ = nullptr;
    swCControl* chooser_ = nullptr;
    swCWindow* optionWindow_ = nullptr;
    swCControl* optionButton_ = nullptr;
    swCControl* countLine_ = nullptr;
    QMRCSortHeaders headers_;
    swCControl* buttons_[4] = {};  // disband, details, rename, show
};

// "表示項目": one check box per troop list column.
class QMRCTroopListOptionWindow : public QMRCDisplayItemsWindow {
public:
    static const char* const kClassName;
    QMRCTroopListOptionWindow(QMRCInfoWindowHost& host, QMRCTroopListWindow& list);
    bool Create() override;

private:
    std::vector<QMRCDisplayItem> OfferedItems() const override;
    HFONT Font() const override;
    unsigned Remembered() const override;
    void Remember(unsigned option) override;

    QMRCInfoWindowHost& host_;
    QMRCTroopListWindow& owner_;
};

// Free serial numbers of a side in ascending order, with the troop's own one inserted
// before the first free number above it; `selected` is its place in the list.
std::vector<int> SerialChoices(const std::vector<int>& freeSerials, int own, int& selected);
