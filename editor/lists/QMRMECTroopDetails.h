// The editor's builds of the game's troop detail and arm change dialogs: the dialogs read
// the master state, so the document's troop tables are mirrored into it first; the arm
// change is written back into the document as one undo step.
#pragma once
#include <functional>

#include "game/info/QMRCInfoWindowHost.h"

class QMRMECDocument;
class swCWindow;

// The information windows' host over the document: no game runs, and every side is seen.
class QMRMECInfoHost : public QMRCInfoWindowHost {
public:
    QMRMECInfoHost(QMRMECDocument& doc, swCWindow* main) : doc_(doc), main_(main) {}
    QMRCGameState& State() override;
    swCWindow* MainWindow() override { return main_; }
    int Phase() const override { return 0; }
    int Turn() const override { return 0; }
    int TurnLimit() const override { return 0; }
    int GetViewingCountry() const override { return kSeesAll; }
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
    std::function<void(UINT message, WPARAM wParam)> onPost;

    static const int kSeesAll = 8;  // the civilian side's view: every side's cargo is shown

private:
    QMRMECDocument& doc_;
    swCWindow* main_;
};

// The document's troop tables as the master state's (what the game's dialogs read).
void MirrorDocumentTroops(QMRMECDocument& doc);
// Shows any troop that exists, placed or not; nothing for an empty slot.
void RunEditorTroopDetail(swCWindow* opener, QMRMECDocument& doc, int side, int slot);
// True when the user chose another mode, which the troop now has (with its full load).
bool RunEditorArmChange(swCWindow* opener, QMRMECDocument& doc, int side, int slot);
