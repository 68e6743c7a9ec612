// The editor's builds of the game's troop detail and arm change dialogs: the dialogs read
// the master state, so the document's troop tables are mirrored into it first; the arm
// change is written back into the document as one undo step.
#pragma once
#include <functional>

#include "game/info/QMRCInfoWindowHost.h"
#include "gamedata/QMRCForwardingBoard.h"

class QMRMECDocument;
class swCWindow;

// The master state's board as the editor's windows read it: no game runs (turn and phase
// 0), and the author sees every side.
class QMRMECInfoBoard : public QMRCForwardingBoard {
public:
    explicit QMRMECInfoBoard(QMRMECDocument& doc) : doc_(doc) {}
    int GetTurn() const override { return 0; }
    int GetPhase() const override { return 0; }
    int GetViewingCountry() const override { return kSeesAll; }

    static const int kSeesAll = 8;  // the civilian side's view: every side's cargo is shown

protected:
    const QMRCBoardQueries& Base() const override;

private:
    QMRMECDocument& doc_;
};

// The information windows' host over the document: no game runs, and every side is seen.
class QMRMECInfoHost : public QMRCInfoWindowHost {
public:
    QMRMECInfoHost(QMRMECDocument& doc, swCWindow* main) : doc_(doc), main_(main), board_(doc) {}
    QMRCGameState& State() override;
    swCWindow* MainWindow() override { return main_; }
    // The editor opens none of the windows that change these.
    QMRCRememberedOptions& Remembered() override { return remembered_; }
    const QMRCBoardQueries& Board() const override { return board_; }
    int TurnLimit() const override { return 0; }
    void ShowTroop(int, int) override {}
    void TroopRenamed(int, int) override {}
    // What the windows ask of the main window goes to the editor's frame, when it listens.
    void PostMain(UINT message, WPARAM wParam, LPARAM) override {
        if (onPost) onPost(message, wParam);
    }
    // No game runs in the editor: nothing is placed from a pool or disbanded from a list.
    bool RequestTroopPlacement(int) override { return false; }
    bool CanDisband(int, int) override { return false; }
    bool MapCommandBusy(int& actingSide, int& actingIndex) override {
        actingSide = actingIndex = -1;
        return false;
    }
    void DisbandTroop(int, int) override {}
    QMRCDialogBuild Build() const override { return QMRCDialogBuild::Editor; }
    // Troop details page in the order of the editor's troop list, civilians included, as it
    // is sorted now (`troopOrder`; none: by slot).
    bool SideTroopOrder(int side, std::vector<int>& entries) override;
    std::function<void(UINT message, WPARAM wParam)> onPost;
    const QMRCListSort* troopOrder = nullptr;

private:
    QMRMECDocument& doc_;
    swCWindow* main_;
    QMRMECInfoBoard board_;
    QMRCRememberedOptions remembered_;
};

// The document's troop tables as the master state's (what the game's dialogs read).
void MirrorDocumentTroops(QMRMECDocument& doc);
// Shows any troop that exists, placed or not; nothing for an empty slot. Its previous and next
// buttons go in the troop list's order, sorted as `order` says.
void RunEditorTroopDetail(swCWindow* opener, QMRMECDocument& doc, int side, int slot, const QMRCListSort& order);
// True when the user chose another mode, which the troop now has (with its full load).
bool RunEditorArmChange(swCWindow* opener, QMRMECDocument& doc, int side, int slot);
