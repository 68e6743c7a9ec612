// The frame's side of the editor's list windows: the troop list with its option window and
// the battle comparison, their menu commands, and what those windows ask of the frame.
#pragma once
#include <windows.h>

#include <memory>

#include "editor/lists/QMRMECAutoMoveWindow.h"
#include "editor/lists/QMRMECLabelListWindow.h"
#include "editor/lists/QMRMECListHost.h"

class QMRMECDocument;
class QMRMECMainWindow;
class QMRMECTroopListWindow;
class QMRMECTroopListOptionWindow;

class QMRCDetailWindows;
class QMRMECInfoHost;

class QMRMECListWindows : public QMRMECListHost, public QMRMECAutoMoveHost, public QMRMECLabelListHost {
public:
    QMRMECListWindows(QMRMECMainWindow& frame, QMRMECDocument& doc);
    ~QMRMECListWindows() override;

    // Closes every list while the frame is still whole (before its window is destroyed: the
    // game's terrain windows are remembered by their objects, which go with their windows).
    void CloseAll();

    static bool Handles(int id);
    bool IsEnabled(int id, bool free) const;
    bool IsChecked(int id) const;
    // The window a menu command opens and closes, null while it is closed.
    HWND WindowOf(int id) const;
    void Run(int id);
    // The map window tells the lists when its tools changed troops.
    void AttachMap(HWND mapWindow);
    // The document changed as a whole (opened, new, undone): the lists show it afresh.
    void DocumentReplaced();
    void ShowTroopList(bool show);
    void ShowTroopListOption(bool show);
    void ShowWeaponList(bool show);
    bool IsOptionShown() const { return option_ && IsWindow(option_); }
    QMRMECTroopListWindow* TroopList() const;

    // What the list windows ask.
    HWND FrameWindow() const override;
    void RedrawMap() override;
    void RedrawMapRow(int row) override;
    void ShowMapTroop(int side, int slot) override;
    void TroopsChanged() override;
    // The troop list draws its rows again (the reinforcement turn shown changed).
    void RedrawTroopList();
    void CloseTroopList() override;
    void ToggleTroopListOption() override;
    QMRCListSort& RememberedTroopSort() override;

    // The auto-move window and the steps it asks for (the document's route setting).
    void ShowAutoMoveWindow(bool show);
    QMRMECAutoMoveWindow* AutoMoveWindow() const;
    void AutoMoveStep(QMRMECAutoMoveStep step) override;
    void RefreshAutoMove();

    // The terrain and troop label lists.
    void ShowLabelList(QMRMECLabelListKind kind, bool show);
    QMRMECLabelListWindow* LabelList(QMRMECLabelListKind kind) const;
    void ShowMapCell(int col, int row) override;
    void CloseLabelList(QMRMECLabelListKind kind) override;
    QMRCListSort& RememberedLabelSort(QMRMECLabelListKind kind) override;
    void RefreshLabelLists();

    // The game's terrain list and tables, weapon list and weapon detail windows, built over
    // the document.
    void OnInfoRequest(UINT message, WPARAM wParam);
    QMRCDetailWindows& Details() const { return *terrain_; }

    // The frame's messages that open and close the lists (the tool window's buttons, a
    // list's own close box with 1); true when handled. The tool window's button follows.
    bool OnFrameMessage(UINT message, WPARAM wParam);
    // After a menu command: the tool window's button of that list follows.
    void MirrorCommand(int id) const;
    // Whether the list of a tool window button exists (false for buttons of other windows).
    bool IsOpenForToolButton(int button) const;
    // The placement mode changed: the auto-move window is shown only in the troop modes.
    void ShowForMode();

private:
    void SetOpen(int command, bool open);
    void CloseOwnWindows();  // the windows remembered by handle
    void RecordTerrainWindowShown(int command);  // its shown key, after the command

    QMRMECMainWindow& frame_;
    QMRMECDocument& doc_;
    HWND troopList_ = nullptr;
    HWND option_ = nullptr;
    HWND autoMove_ = nullptr;
    HWND labelLists_[2] = {nullptr, nullptr};  // terrain, troop
    std::unique_ptr<QMRMECInfoHost> infoHost_;
    std::unique_ptr<QMRCDetailWindows> terrain_;
    HWND weaponList_ = nullptr;  // the game's weapon list
};
