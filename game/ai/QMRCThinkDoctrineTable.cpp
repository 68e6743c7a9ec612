// The doctrine rows, in the order the runner walks them. Rows of one kind list are grouped.
#include "game/ai/QMRCThinkDoctrineTable.h"

namespace {
using K = ThinkActionKind;
}  // namespace

constexpr DoctrineRecord ThinkDoctrineTable[kDoctrineRowCount] = {
    {36, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove}},  // row 0
    {53, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove}},  // row 1
    {11, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove}},  // row 2
    {37, {K::MergeNear, K::Replenish, K::Resupply, K::AutoMove, K::CaptureInReach, K::MergeFar}},  // row 3
    {10, {K::AutoMove, K::CarryTroops}},  // row 4
    {50, {K::AutoMove, K::CarryTroops}},  // row 5
    {52, {K::AutoMove, K::CarryTroops}},  // row 6
    {51, {K::AutoMove, K::CarryTroops}},  // row 7
    {62, {K::ClearMinesHere, K::MergeNear, K::Replenish, K::Resupply, K::GoClearMines, K::MergeFar,
         K::AutoMove, K::Attack}},  // row 8
    {2, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge, K::Attack,
         K::AreaFireNearEnemy}},  // row 9
    {3, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge, K::Attack,
         K::AreaFireNearEnemy}},  // row 10
    {4, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge, K::Attack,
         K::AreaFireNearEnemy}},  // row 11
    {54, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 12
    {55, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 13
    {40, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 14
    {41, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 15
    {42, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 16
    {43, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 17
    {44, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 18
    {45, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 19
    {46, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 20
    {0, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 21
    {1, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 22
    {12, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 23
    {13, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 24
    {24, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::ShellMinefield, K::AreaFireNearEnemy}},  // row 25
    {26, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::ShellMinefield, K::AreaFireNearEnemy}},  // row 26
    {28, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 27
    {30, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 28
    {19, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 29
    {23, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 30
    {17, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 31
    {18, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 32
    {10, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 33
    {50, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 34
    {52, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 35
    {51, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 36
    {58, {K::CaptureInReach}},  // row 37
    {61, {K::LaunchMissile}},  // row 38
    {22, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BoardTransport, K::Scout}},  // row 39
    {7, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 40
    {8, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 41
    {16, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 42
    {9, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 43
    {17, {K::Scout}},  // row 44
    {18, {K::Scout}},  // row 45
    {35, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::RadarPost}},  // row 46
    {14, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::FerryInfantry,
         K::ApproachBuilding}},  // row 47
    {15, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::FerryInfantry,
         K::ApproachBuilding}},  // row 48
    {0, {K::EscortAircraft, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 49
    {1, {K::EscortAircraft, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 50
    {2, {K::Attack, K::BombBuilding, K::EscortAircraft, K::ReinforceFront, K::ApproachBuilding,
         K::Advance}},  // row 51
    {3, {K::Attack, K::BombBuilding, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 52
    {4, {K::Attack, K::BombBuilding, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 53
    {5, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge,
         K::BombBuilding, K::Attack}},  // row 54
    {6, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Jam, K::ApproachBuilding}},  // row 55
    {12, {K::ApproachBuilding, K::Garrison}},  // row 56
    {13, {K::ReinforceFront, K::ApproachBuilding, K::Garrison, K::Advance}},  // row 57
    {59, {K::RepairBuilding, K::DemolishBridge, K::DemolishBuilding}},  // row 58
    {60, {K::BuildBridge, K::RepairBuilding, K::LinkSupplyLine, K::DemolishBridge, K::DemolishBuilding}},  // row 59
    {24, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 60
    {25, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 61
    {26, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 62
    {27, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 63
    {28, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 64
    {29, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 65
    {30, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 66
    {31, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 67
    {32, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 68
    {33, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 69
    {48, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::NavalAdvance}},  // row 70
    {49, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::NavalAdvance}},  // row 71
    {40, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 72
    {41, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 73
    {42, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 74
    {43, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 75
    {44, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 76
    {45, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 77
    {46, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 78
    {47, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Garrison}},  // row 79
    {54, {K::MergeNear, K::Replenish, K::ReinforceFront, K::NavalAdvance}},  // row 80
    {55, {K::MergeNear, K::Replenish, K::ReinforceFront, K::EscortShip, K::NavalAdvance}},  // row 81
    {56, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Garrison}},  // row 82
    {20, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::FerryInfantry}},  // row 83
    {21, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::FerryInfantry}},  // row 84
    {37, {K::BoardTransport, K::Capture, K::RepairBuilding, K::DemolishBridge, K::DemolishBuilding}},  // row 85
    {37, {K::ApproachBuilding, K::FollowTanks, K::Attack, K::Advance}},  // row 86
    {19, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison,
         K::Advance}},  // row 87
    {23, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison,
         K::Advance}},  // row 88
    {38, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BuildBridge,
         K::RepairBuilding, K::LinkSupplyLine, K::BoardTransport, K::DemolishBridge,
         K::DemolishBuilding, K::ApproachBuilding}},  // row 89
    {5, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 90
    {6, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 91
    {7, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 92
    {8, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 93
    {9, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 94
    {11, {K::SupplyRun, K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 95
    {12, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 96
    {13, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 97
    {14, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 98
    {15, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 99
    {16, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 100
    {17, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 101
    {18, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 102
    {20, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 103
    {21, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 104
    {22, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 105
    {24, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 106
    {25, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 107
    {26, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 108
    {27, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 109
    {28, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 110
    {29, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 111
    {30, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 112
    {31, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 113
    {32, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 114
    {33, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 115
    {35, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 116
    {36, {K::SupplyRun, K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 117
    {38, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 118
    {47, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 119
    {48, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 120
    {49, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 121
    {53, {K::SupplyRun, K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 122
    {54, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 123
    {55, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 124
    {56, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 125
    {10, {K::CarryTroops, K::ReturnToBase, K::Advance}},  // row 126
    {50, {K::CarryTroops, K::ReturnToBase, K::NavalAdvance}},  // row 127
    {52, {K::CarryTroops, K::ReturnToBase, K::NavalAdvance}},  // row 128
    {51, {K::CarryTroops, K::ReturnToBase, K::NavalAdvance}},  // row 129
};

constexpr DoctrineRecord ThinkCivilianDoctrine = {kSelectAny, {K::Evacuate, K::AutoMove, K::CivilianWander}};
