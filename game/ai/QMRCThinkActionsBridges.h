// The action kinds that take down temporary bridges: an engineer demolishes one from a
// neighbouring hex (kind 44), an aircraft bombs one within its armament's range (kind 45). A
// bridge carrying a valuable enemy goes first; failing that, for engineers, a bridge whose
// linked side leads nowhere.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Kind 44.
class QMRCThinkActionDemolishBridge : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    bool ChooseBridge(int mode);
    int moveColumn_ = -1, moveRow_ = -1, bridgeColumn_ = -1, bridgeRow_ = -1;
};

// Kind 45.
class QMRCThinkActionBombBridge : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    int moveColumn_ = -1, moveRow_ = -1, bridgeColumn_ = -1, bridgeRow_ = -1;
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
