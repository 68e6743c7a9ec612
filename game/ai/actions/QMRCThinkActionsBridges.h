// The action kinds that take down temporary bridges: an engineer demolishes one from a
// neighbouring hex (kind 44), an aircraft bombs one within its armament's range (kind 45). A
// bridge carrying a valuable enemy goes first; failing that, for engineers, a bridge whose
// linked side leads nowhere.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// What kinds 44 and 45 share: the plan picks the hex to act from and the bridge; the troop
// goes there and takes the bridge down with the kind's goal.
class QMRCThinkActionTakeDownBridge : public QMRCThinkProcAction {
public:
    QMRCThinkActionTakeDownBridge(QMRCThinkContext& context, int country, int troop, int attitude, QMRCThinkGoal goal)
        : QMRCThinkProcAction(context, country, troop, attitude), goal_(goal) {}

protected:
    void Execute() override;
    int moveColumn_ = -1, moveRow_ = -1, bridgeColumn_ = -1, bridgeRow_ = -1;

private:
    QMRCThinkGoal goal_;
};

// Kind 44.
class QMRCThinkActionDemolishBridge : public QMRCThinkActionTakeDownBridge {
public:
    QMRCThinkActionDemolishBridge(QMRCThinkContext& context, int country, int troop, int attitude)
        : QMRCThinkActionTakeDownBridge(context, country, troop, attitude, kGoalDestroy10) {}

protected:
    bool PlanB() override;

private:
    bool ChooseBridge(int mode);
};

// Kind 45.
class QMRCThinkActionBombBridge : public QMRCThinkActionTakeDownBridge {
public:
    QMRCThinkActionBombBridge(QMRCThinkContext& context, int country, int troop, int attitude)
        : QMRCThinkActionTakeDownBridge(context, country, troop, attitude, kGoalDestroy) {}

protected:
    bool PlanB() override;
};

// Kind 24: an engineer lays a temporary bridge to land in another region, or to land that is
// dear to reach without one.
class QMRCThinkActionBuildBridge : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};
