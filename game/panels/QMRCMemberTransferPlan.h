// What the merge and split dialogs work on: copies of two troops of one weapon, the left
// and the right one, between which members move one at a time. The game is not touched:
// after OK the caller runs the rules' merge or split with the right troop's live members.
// Fuel, experience and fatigue of the copies are a preview, always recomputed from the
// starting values so that moving members back and forth returns exactly to them.
#pragma once
#include "gamedata/TroopRecord.h"

// The fuel a move of that path cost takes: with the fast-move rule a cost above the
// troop's move value counts double.
int MemberTransferFuelCost(int pathCost, int moveValue, bool fastMove);

class QMRCMemberTransferPlan {
public:
    virtual ~QMRCMemberTransferPlan() = default;
    // Each returns whether a member moved.
    virtual bool MoveToLeft() = 0;
    virtual bool MoveToRight() = 0;
    virtual bool CanMoveToLeft() const = 0;
    virtual bool CanMoveToRight() const = 0;
    virtual bool CanConfirm() const = 0;

    const TroopRecord& Left() const { return left_; }
    const TroopRecord& Right() const { return right_; }
    int RightMembers() const { return right_.CountMembers(); }

protected:
    TroopRecord left_ = {};
    TroopRecord right_ = {};
};

// The acting troop (left) gives members to its merge partner (right).
class QMRCMergePlan : public QMRCMemberTransferPlan {
public:
    // fuelToEnd: fuel of the acting troop's move to its end hex; fuelToPartner: to the
    // partner's hex (both after MemberTransferFuelCost).
    QMRCMergePlan(const TroopRecord& acting, const TroopRecord& partner, int membersPerTroop, int fuelToEnd,
                  int fuelToPartner);
    bool MoveToLeft() override;
    bool MoveToRight() override;
    bool CanMoveToLeft() const override;
    bool CanMoveToRight() const override;
    bool CanConfirm() const override { return moved_ > 0; }
    int Moved() const { return moved_; }

private:
    void Distribute();

    int membersPerTroop_;
    int leftStart_, rightStart_;
    int leftFuel_, rightFuel_, leftExperience_, rightExperience_, leftFatigue_, rightFatigue_;
    int leftStrengths_[10] = {}, rightStrengths_[10] = {};
    int fuelAdjustment_;
    int moved_ = 0;
};

// One troop (its members the pool) splits into the one staying (left) and a new one (right).
class QMRCSplitPlan : public QMRCMemberTransferPlan {
public:
    // fuelToEnd: fuel of the move to the troop's end hex; fuelToNew: to the new troop's hex.
    QMRCSplitPlan(const TroopRecord& troop, int fuelToEnd, int fuelToNew);
    bool MoveToLeft() override;
    bool MoveToRight() override;
    bool CanMoveToLeft() const override { return right_.CountMembers() >= 2; }
    bool CanMoveToRight() const override { return left_.CountMembers() >= 2; }
    bool CanConfirm() const override { return left_.CountMembers() >= 1 && right_.CountMembers() >= 1; }

private:
    void Distribute(int toRight);

    int pool_[10] = {};
    int poolCount_ = 0;
};
