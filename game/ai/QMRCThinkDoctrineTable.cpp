// The doctrine rows, in the order the runner walks them. Rows of one kind list are grouped.
#include "game/ai/QMRCThinkDoctrineTable.h"

#include "gamedata/UnitClass.h"

namespace {
using K = ThinkActionKind;
}  // namespace

constexpr DoctrineRecord ThinkDoctrineTable[kDoctrineRowCount] = {
    {UnitClassSupplyVehicle, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove}},  // row 0
    {UnitClassSupplyShip, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove}},  // row 1
    {UnitClassTanker, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove}},  // row 2
    {UnitClassInfantry, {K::MergeNear, K::Replenish, K::Resupply, K::AutoMove, K::CaptureInReach, K::MergeFar}},  // row 3
    {UnitClassTransportAircraft, {K::AutoMove, K::CarryTroops}},  // row 4
    {UnitClassLandingShip, {K::AutoMove, K::CarryTroops}},  // row 5
    {UnitClassTransportShip, {K::AutoMove, K::CarryTroops}},  // row 6
    {UnitClassHovercraft, {K::AutoMove, K::CarryTroops}},  // row 7
    {kSelectMineClearers, {K::ClearMinesHere, K::MergeNear, K::Replenish, K::Resupply, K::GoClearMines, K::MergeFar,
         K::AutoMove, K::Attack}},  // row 8
    {UnitClassFighterAttacker, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge, K::Attack,
         K::AreaFireNearEnemy}},  // row 9
    {UnitClassAttacker, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge, K::Attack,
         K::AreaFireNearEnemy}},  // row 10
    {UnitClassVtol, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge, K::Attack,
         K::AreaFireNearEnemy}},  // row 11
    {UnitClassSubmarine, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 12
    {UnitClassStrategicSubmarine, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 13
    {UnitClassBattleship, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 14
    {UnitClassAegisCruiser, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 15
    {UnitClassCruiser, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 16
    {UnitClassAegisDestroyer, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 17
    {UnitClassDestroyer, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 18
    {UnitClassFrigate, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 19
    {UnitClassCorvette, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 20
    {UnitClassInterceptor, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 21
    {UnitClassFighter, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 22
    {UnitClassMissileInterceptor, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 23
    {UnitClassAttackHelicopter, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 24
    {UnitClassSelfPropelledGun, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::ShellMinefield, K::AreaFireNearEnemy}},  // row 25
    {UnitClassRocketLauncher, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::ShellMinefield, K::AreaFireNearEnemy}},  // row 26
    {UnitClassAntiAirVehicle, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 27
    {UnitClassAntiAirMissileCarrier, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 28
    {UnitClassTank, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 29
    {UnitClassTankDestroyer, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 30
    {UnitClassPatrolHelicopter, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 31
    {UnitClassPatrolHelicopterB, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Attack,
         K::AreaFireNearEnemy}},  // row 32
    {UnitClassTransportAircraft, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 33
    {UnitClassLandingShip, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 34
    {UnitClassTransportShip, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 35
    {UnitClassHovercraft, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::ReturnTransport,
         K::ChooseLanding}},  // row 36
    {kSelectCaptures, {K::CaptureInReach}},  // row 37
    {kSelectArmed, {K::LaunchMissile}},  // row 38
    {UnitClassReconVehicle, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BoardTransport, K::Scout}},  // row 39
    {UnitClassEarlyWarning, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 40
    {UnitClassReconAircraft, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 41
    {UnitClassReconHelicopter, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 42
    {UnitClassPatrolAircraft, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Scout}},  // row 43
    {UnitClassPatrolHelicopter, {K::Scout}},  // row 44
    {UnitClassPatrolHelicopterB, {K::Scout}},  // row 45
    {UnitClassRadarVehicle, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::RadarPost}},  // row 46
    {UnitClassTroopHelicopter, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::FerryInfantry,
         K::ApproachBuilding}},  // row 47
    {UnitClassHeavyHelicopter, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::FerryInfantry,
         K::ApproachBuilding}},  // row 48
    {UnitClassInterceptor, {K::EscortAircraft, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 49
    {UnitClassFighter, {K::EscortAircraft, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 50
    {UnitClassFighterAttacker, {K::Attack, K::BombBuilding, K::EscortAircraft, K::ReinforceFront, K::ApproachBuilding,
         K::Advance}},  // row 51
    {UnitClassAttacker, {K::Attack, K::BombBuilding, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 52
    {UnitClassVtol, {K::Attack, K::BombBuilding, K::ReinforceFront, K::ApproachBuilding, K::Advance}},  // row 53
    {UnitClassBomber, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BombBridge,
         K::BombBuilding, K::Attack}},  // row 54
    {UnitClassElectronicWarfare, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Jam, K::ApproachBuilding}},  // row 55
    {UnitClassMissileInterceptor, {K::ApproachBuilding, K::Garrison}},  // row 56
    {UnitClassAttackHelicopter, {K::ReinforceFront, K::ApproachBuilding, K::Garrison, K::Advance}},  // row 57
    {kSelectRepairs, {K::RepairBuilding, K::DemolishBridge, K::DemolishBuilding}},  // row 58
    {kSelectEngineers, {K::BuildBridge, K::RepairBuilding, K::LinkSupplyLine, K::DemolishBridge, K::DemolishBuilding}},  // row 59
    {UnitClassSelfPropelledGun, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 60
    {UnitClassTowedGun, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 61
    {UnitClassRocketLauncher, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 62
    {UnitClassGroundMissileVehicle, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 63
    {UnitClassAntiAirVehicle, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 64
    {UnitClassTowedAntiAirGun, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 65
    {UnitClassAntiAirMissileCarrier, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison}},  // row 66
    {UnitClassAntiAirMissileVehicle, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 67
    {UnitClassAntiShipMissileVehicle, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 68
    {UnitClassBallisticMissileVehicle, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::Emplace}},  // row 69
    {UnitClassCarrier, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::NavalAdvance}},  // row 70
    {UnitClassHelicopterCarrier, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::NavalAdvance}},  // row 71
    {UnitClassBattleship, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 72
    {UnitClassAegisCruiser, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 73
    {UnitClassCruiser, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 74
    {UnitClassAegisDestroyer, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 75
    {UnitClassDestroyer, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 76
    {UnitClassFrigate, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 77
    {UnitClassCorvette, {K::EscortShip, K::ReinforceFront, K::NavalAdvance}},  // row 78
    {UnitClassMissileBoat, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Garrison}},  // row 79
    {UnitClassSubmarine, {K::MergeNear, K::Replenish, K::ReinforceFront, K::NavalAdvance}},  // row 80
    {UnitClassStrategicSubmarine, {K::MergeNear, K::Replenish, K::ReinforceFront, K::EscortShip, K::NavalAdvance}},  // row 81
    {UnitClassMidgetSubmarine, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::Garrison}},  // row 82
    {UnitClassFightingVehicle, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::FerryInfantry}},  // row 83
    {UnitClassPersonnelCarrier, {K::BoardTransport, K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove,
         K::FerryInfantry}},  // row 84
    {UnitClassInfantry, {K::BoardTransport, K::Capture, K::RepairBuilding, K::DemolishBridge, K::DemolishBuilding}},  // row 85
    {UnitClassInfantry, {K::ApproachBuilding, K::FollowTanks, K::Attack, K::Advance}},  // row 86
    {UnitClassTank, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison,
         K::Advance}},  // row 87
    {UnitClassTankDestroyer, {K::BoardTransport, K::EscortInfantry, K::ReinforceFront, K::ApproachBuilding, K::Garrison,
         K::Advance}},  // row 88
    {UnitClassEngineers, {K::MergeNear, K::Replenish, K::Resupply, K::MergeFar, K::AutoMove, K::BuildBridge,
         K::RepairBuilding, K::LinkSupplyLine, K::BoardTransport, K::DemolishBridge,
         K::DemolishBuilding, K::ApproachBuilding}},  // row 89
    {UnitClassBomber, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 90
    {UnitClassElectronicWarfare, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 91
    {UnitClassEarlyWarning, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 92
    {UnitClassReconAircraft, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 93
    {UnitClassPatrolAircraft, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 94
    {UnitClassTanker, {K::SupplyRun, K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 95
    {UnitClassMissileInterceptor, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 96
    {UnitClassAttackHelicopter, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 97
    {UnitClassTroopHelicopter, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 98
    {UnitClassHeavyHelicopter, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 99
    {UnitClassReconHelicopter, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 100
    {UnitClassPatrolHelicopter, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 101
    {UnitClassPatrolHelicopterB, {K::FollowFighters, K::ReturnToBase, K::Advance}},  // row 102
    {UnitClassFightingVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 103
    {UnitClassPersonnelCarrier, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 104
    {UnitClassReconVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 105
    {UnitClassSelfPropelledGun, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 106
    {UnitClassTowedGun, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 107
    {UnitClassRocketLauncher, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 108
    {UnitClassGroundMissileVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 109
    {UnitClassAntiAirVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 110
    {UnitClassTowedAntiAirGun, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 111
    {UnitClassAntiAirMissileCarrier, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 112
    {UnitClassAntiAirMissileVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 113
    {UnitClassAntiShipMissileVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 114
    {UnitClassBallisticMissileVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 115
    {UnitClassRadarVehicle, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 116
    {UnitClassSupplyVehicle, {K::SupplyRun, K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 117
    {UnitClassEngineers, {K::FollowTanks, K::ReturnToBase, K::Advance}},  // row 118
    {UnitClassMissileBoat, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 119
    {UnitClassCarrier, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 120
    {UnitClassHelicopterCarrier, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 121
    {UnitClassSupplyShip, {K::SupplyRun, K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 122
    {UnitClassSubmarine, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 123
    {UnitClassStrategicSubmarine, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 124
    {UnitClassMidgetSubmarine, {K::FollowWarships, K::ReturnToBase, K::NavalAdvance}},  // row 125
    {UnitClassTransportAircraft, {K::CarryTroops, K::ReturnToBase, K::Advance}},  // row 126
    {UnitClassLandingShip, {K::CarryTroops, K::ReturnToBase, K::NavalAdvance}},  // row 127
    {UnitClassTransportShip, {K::CarryTroops, K::ReturnToBase, K::NavalAdvance}},  // row 128
    {UnitClassHovercraft, {K::CarryTroops, K::ReturnToBase, K::NavalAdvance}},  // row 129
};

constexpr DoctrineRecord ThinkCivilianDoctrine = {kSelectAny, {K::Evacuate, K::AutoMove, K::CivilianWander}};
