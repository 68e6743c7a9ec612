#include "game/panels/QMRCMemberTransferPlan.h"

#include <algorithm>

namespace {

// The live members' strengths in slot order; returns their count.
int LiveStrengths(const TroopRecord& troop, int out[10]) {
    int count = 0;
    for (int i = 0; i < TroopRecord::kMaxMembers; ++i)
        if (troop.members[i] != 0) out[count++] = troop.members[i];
    return count;
}

uint16_t Clamp16(int value) { return static_cast<uint16_t>(std::max(0, std::min(value, 0xFFFF))); }

}  // namespace

int MemberTransferFuelCost(int pathCost, int moveValue, bool fastMove) {
    const int cost = std::max(0, pathCost);
    return fastMove && cost > moveValue ? cost * 2 : cost;
}

// ---- Merge ----------------------------------------------------------------------------------

QMRCMergePlan::QMRCMergePlan(const TroopRecord& acting, const TroopRecord& partner, int membersPerTroop,
                             int fuelToEnd, int fuelToPartner)
    : membersPerTroop_(std::min(std::max(membersPerTroop, 1), TroopRecord::kMaxMembers)) {
    left_ = acting;
    right_ = partner;
    left_.fuel = Clamp16(left_.fuel - fuelToEnd);
    fuelAdjustment_ = fuelToPartner - fuelToEnd;
    leftStart_ = LiveStrengths(left_, leftStrengths_);
    rightStart_ = LiveStrengths(right_, rightStrengths_);
    leftFuel_ = left_.fuel, rightFuel_ = right_.fuel;
    leftExperience_ = left_.experience, rightExperience_ = right_.experience;
    leftFatigue_ = left_.fatigue, rightFatigue_ = right_.fatigue;
    Distribute();
}

bool QMRCMergePlan::CanMoveToRight() const {
    return right_.CountMembers() < membersPerTroop_ && left_.CountMembers() >= 1;
}

bool QMRCMergePlan::CanMoveToLeft() const {
    return left_.CountMembers() < membersPerTroop_ && right_.CountMembers() > rightStart_;
}

bool QMRCMergePlan::MoveToRight() {
    if (!CanMoveToRight()) return false;
    ++moved_;
    Distribute();
    return true;
}

bool QMRCMergePlan::MoveToLeft() {
    if (!CanMoveToLeft()) return false;
    --moved_;
    Distribute();
    return true;
}

void QMRCMergePlan::Distribute() {
    const int k = moved_;
    std::fill(left_.members, left_.members + 10, 0);
    std::fill(right_.members, right_.members + 10, 0);
    for (int i = 0; i < rightStart_; ++i) right_.members[i] = static_cast<uint8_t>(rightStrengths_[i]);
    for (int i = 0; i < k; ++i) right_.members[rightStart_ + i] = static_cast<uint8_t>(leftStrengths_[i]);
    for (int i = k; i < leftStart_; ++i) left_.members[i - k] = static_cast<uint8_t>(leftStrengths_[i]);
    const int r = rightStart_, n = r + k;
    if (n == 0) return;
    // The moving members bring the acting troop's fuel less the move to the partner.
    right_.fuel = Clamp16((std::max(0, (leftFuel_ - fuelAdjustment_) * k) + r * rightFuel_) / n);
    right_.experience = Clamp16((rightExperience_ * r + leftExperience_ * k) / n);
    right_.fatigue = Clamp16((rightFatigue_ * r + leftFatigue_ * k) / n);
}

// ---- Split ----------------------------------------------------------------------------------

QMRCSplitPlan::QMRCSplitPlan(const TroopRecord& troop, int fuelToEnd, int fuelToNew) {
    left_ = troop;
    poolCount_ = LiveStrengths(troop, pool_);
    const int fuel = left_.fuel - fuelToEnd;
    left_.fuel = Clamp16(fuel);
    right_ = left_;
    right_.fuel = Clamp16(fuel + fuelToEnd - fuelToNew);  // the starting fuel less the move to the new hex
    Distribute((poolCount_ + 1) / 2);
}

bool QMRCSplitPlan::MoveToLeft() {
    if (!CanMoveToLeft()) return false;
    Distribute(right_.CountMembers() - 1);
    return true;
}

bool QMRCSplitPlan::MoveToRight() {
    if (!CanMoveToRight()) return false;
    Distribute(right_.CountMembers() + 1);
    return true;
}

void QMRCSplitPlan::Distribute(int toRight) {
    toRight = std::max(0, std::min(toRight, poolCount_));
    std::fill(left_.members, left_.members + 10, 0);
    std::fill(right_.members, right_.members + 10, 0);
    for (int i = 0; i < toRight; ++i) right_.members[i] = static_cast<uint8_t>(pool_[i]);
    for (int i = toRight; i < poolCount_; ++i) left_.members[i - toRight] = static_cast<uint8_t>(pool_[i]);
}
