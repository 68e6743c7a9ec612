// The action kinds that keep troops together: kind 14 escorts carriers and transport ships,
// kind 15 escorts troop-carrying aircraft, and kinds 16 to 18 let aircraft, ground troops and
// ships follow fighters, tanks and warships. Each names its escorted troop or leader in its
// task; the task ends when that troop is gone or has enough company.
#pragma once
#include <vector>

#include "game/ai/QMRCThinkProcAction.h"

// The shared part: keep to the escorted troop, look for one that needs company, go there.
class QMRCThinkActionCompany : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

    virtual QMRCThinkTaskKind TaskKind() const = 0;
    // Whether the troop can be escorted or led by this kind.
    virtual bool IsCompanion(int index) const = 0;
    // How many troops it takes with this task (this one included when counted in PlanA).
    virtual int CompanyNeeded(int index) const = 0;
    virtual bool MayJoin() const { return true; }
    virtual bool AttacksFirst() const { return true; }
    // The hex near the escorted troop: the farthest within 3 hexes, or for followers the
    // nearest within their keeping distance.
    virtual void PickHex(int column, int row, int& outColumn, int& outRow);
    virtual QMRCThinkGoal Goal() const { return kGoalMove; }

    int CountCompany(int index) const;
    // CountCompany of every troop of the country at once, by troop index.
    void CountCompanies(std::vector<int>& out) const;
};

// Kind 14.
class QMRCThinkActionEscortShip : public QMRCThinkActionCompany {
public:
    using QMRCThinkActionCompany::QMRCThinkActionCompany;

protected:
    QMRCThinkTaskKind TaskKind() const override { return kTaskEscortShip; }
    bool IsCompanion(int index) const override;
    int CompanyNeeded(int index) const override;
};

// Kind 15.
class QMRCThinkActionEscortAircraft : public QMRCThinkActionCompany {
public:
    using QMRCThinkActionCompany::QMRCThinkActionCompany;

protected:
    QMRCThinkTaskKind TaskKind() const override { return kTaskEscortAircraft; }
    bool IsCompanion(int index) const override;
    int CompanyNeeded(int) const override { return 2; }
};

// Kinds 16 to 18: the leader classes differ.
class QMRCThinkActionFollow : public QMRCThinkActionCompany {
public:
    enum Leaders { Fighters = 16, Tanks = 17, Warships = 18 };
    QMRCThinkActionFollow(QMRCThinkContext& context, int country, int troop, int attitude, Leaders leaders)
        : QMRCThinkActionCompany(context, country, troop, attitude), leaders_(leaders) {}

protected:
    QMRCThinkTaskKind TaskKind() const override { return kTaskFollow; }
    bool IsCompanion(int index) const override;
    int CompanyNeeded(int) const override { return 2; }
    bool MayJoin() const override;
    bool AttacksFirst() const override { return false; }
    void PickHex(int column, int row, int& outColumn, int& outRow) override;
    QMRCThinkGoal Goal() const override { return kGoalMoveSupplyStop; }

private:
    Leaders leaders_;
};
