// The action kinds that join a weakened troop to another: kind 35 looks for a partner within
// twice its move points, kind 36 within its move points. The partner must have acted this
// turn; the troop moves beside it and merges.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Kind 35.
class QMRCThinkActionMergeFar : public QMRCThinkProcAction {
public:
    QMRCThinkActionMergeFar(QMRCThinkContext& context, int country, int troop, int attitude, int reachFactor = 2)
        : QMRCThinkProcAction(context, country, troop, attitude), reachFactor_(reachFactor) {}

protected:
    bool PlanB() override;
    void Execute() override { MoveAndAct(HexPos{moveColumn_, moveRow_}, kGoalMerge, CommandTarget::Merge(partner_, members_)); }

private:
    // At most half its weapon's members left and fewer than its full member count, and no
    // victory condition rides on it.
    bool IsWeakened() const;
    // Whether an own troop that acted this turn stands within the radius and could merge
    // with this one: what the partner search could find at most, without range or walk.
    bool AnyPartnerWithin(int radius) const;
    int moveColumn_ = -1, moveRow_ = -1;
    TroopRef partner_;
    int members_ = -1;
    int reachFactor_;
};

// Kind 36.
class QMRCThinkActionMergeNear : public QMRCThinkActionMergeFar {
public:
    QMRCThinkActionMergeNear(QMRCThinkContext& context, int country, int troop, int attitude)
        : QMRCThinkActionMergeFar(context, country, troop, attitude, 1) {}
};
