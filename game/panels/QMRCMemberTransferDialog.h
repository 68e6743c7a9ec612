// The merge and split dialogs: two troops side by side with their members as rows of icons,
// their fuel, fatigue and experience, and two arrows that move one member at a time. They
// change nothing in the game; after OK the caller reads the right troop's live members.
#pragma once
#include <memory>

#include "framework/swDialog.h"
#include "game/panels/QMRCMemberTransferPlan.h"

class swCBitmap;
class QMRCGameState;
class QMRCGameStateThreadHost;

class QMRCMemberTransferDialog : public swCDialog {
public:
    enum { kTemplate = 118 };
    enum ControlId { kOk = 1000, kCancel = 1001, kToLeft = 1002, kToRight = 1003 };
    static const int kClientWidth = 438;
    static const int kClientHeight = 127;

    ~QMRCMemberTransferDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    QMRCMemberTransferPlan& Plan() { return *plan_; }
    // The right troop's live members; what the caller hands to the rules after OK.
    int RightMembers() const { return plan_->RightMembers(); }

protected:
    QMRCMemberTransferDialog(swCWindow* parent, QMRCGameState& state, int side, const char* title,
                             std::unique_ptr<QMRCMemberTransferPlan> plan);

private:
    void LoadFace();
    void DrawFace();
    void DrawMembers();
    void DrawStatus();
    void UpdateButtons();
    void Restore(const RECT& area);

    QMRCGameState& state_;
    int side_;
    const char* title_;
    std::unique_ptr<QMRCMemberTransferPlan> plan_;
    std::unique_ptr<swCBitmap> picture_, clean_, icons_, marks_;
};

class QMRCMergeDialog : public QMRCMemberTransferDialog {
public:
    QMRCMergeDialog(swCWindow* parent, QMRCGameState& state, int side, std::unique_ptr<QMRCMergePlan> plan);
};

class QMRCSplitDialog : public QMRCMemberTransferDialog {
public:
    QMRCSplitDialog(swCWindow* parent, QMRCGameState& state, int side, std::unique_ptr<QMRCSplitPlan> plan);
};

// The plans of the acting troop's merge or split in a game in play; null when a troop is
// missing. The merge: the acting troop (left) and its partner (right), the acting troop's
// move ending at (column, row). The split: the move ends at (column, row), the new troop
// goes to (newColumn, newRow).
std::unique_ptr<QMRCMergePlan> MakeMergePlan(QMRCGameState& state, QMRCGameStateThreadHost& host, int side,
                                             int leftIndex, int rightIndex, int column, int row);
std::unique_ptr<QMRCSplitPlan> MakeSplitPlan(QMRCGameState& state, QMRCGameStateThreadHost& host, int side, int index,
                                             int column, int row, int newColumn, int newRow);
