#include "game/dialogs/QMRCRuleSwitchTable.h"

#include "gamedata/RuleRecord.h"

const char* const kRuleTabNames[kRuleTabCount] = {"陣営", "部隊", "攻撃", "同盟"};

namespace {
const RuleSwitchPlace kPlaces[RuleSwitchCount] = {
    {RuleSwitchId::LowIdleFuel, 1, 1, 4, "●最低燃料消費", "1/2", "1/4", -1, -1},
    {RuleSwitchId::Zoc, 1, 0, 1, "●ZOC(支配地域)", "なし", "あり", -1, -1},
    {RuleSwitchId::ZocNeedsWeapon, 1, 0, 2, "・ZOC発生に攻撃可能武器が", "不要", "必要", -1, -1},
    {RuleSwitchId::Search, 1, 0, 3, "●索敵", "なし", "あり", 0, 0},
    {RuleSwitchId::LayeredSearch, 1, 0, 4, "・索敵の階層化", "なし", "あり", -1, -1},
    {RuleSwitchId::CaptureDurability, 0, 1, 2, "●占領耐久度", "なし", "あり", -1, -1},
    {RuleSwitchId::Storage, 0, 0, 7, "●収納", "なし", "あり", -1, -1},
    {RuleSwitchId::SupplyPhase, 0, 1, 10, "●補給フェイズ", "なし", "あり", -1, -1},
    {RuleSwitchId::SupplyCosts, 0, 1, 0, "●補給で軍資金を消費", "しない", "する", -1, -1},
    {RuleSwitchId::MarketPrices, 0, 0, 3, "・相場", "なし", "あり", -1, -1},
    {RuleSwitchId::Concealment, 1, 0, 5, "・隠蔽", "なし", "あり", -1, -1},
    {RuleSwitchId::Fatigue, 1, 1, 2, "●疲労度", "なし", "あり", -1, -1},
    {RuleSwitchId::Experience, 1, 1, 3, "●経験値", "なし", "あり", 0, 2},
    {RuleSwitchId::UnlimitedProductionDistance, 0, 0, 2, "・生産可能建物は首都/司令部から", "８HEX以内", "無制限", -1, -1},
    {RuleSwitchId::ProductionNextToCapital, 0, 0, 8, "・首都/司令部隣接ﾍｯｸｽでの生産", "なし", "あり", -1, -1},
    {RuleSwitchId::BuildingDestruction, 0, 1, 3, "●建物の破壊", "なし", "あり", -1, -1},
    {RuleSwitchId::MissilePhase, 0, 0, 10, "●ミサイルフェイズ", "なし", "あり", -1, -1},
    {RuleSwitchId::Stacking, 1, 0, 0, "●スタック", "なし", "あり", -1, -1},
    {RuleSwitchId::Merge, 1, 1, 5, "●合流", "なし", "あり", -1, -1},
    {RuleSwitchId::FastMove, 1, 1, 7, "●高速移動", "なし", "あり", -1, -1},
    {RuleSwitchId::Misfire, 2, 0, 2, "●誤射", "なし", "あり", 1, 2},
    {RuleSwitchId::Encirclement, 2, 1, 0, "●包囲効果", "なし", "あり", -1, -1},
    {RuleSwitchId::CriticalHit, 2, 0, 1, "●クリティカルヒット", "なし", "あり", 1, 1},
    {RuleSwitchId::AttackAllies, 3, 1, 1, "●同盟陣営への占領／攻撃", "なし", "あり", -1, -1},
    {RuleSwitchId::RuinsUnowned, 0, 1, 5, "・破壊された建物の所有国", "そのまま", "中立国", -1, -1},
    {RuleSwitchId::DefeatedBuildingsUnowned, 0, 1, 7, "●勝利条件達成時の敗北陣営建物", "達成国", "中立国", -1, -1},
    {RuleSwitchId::CarryAtAnyBuilding, 0, 0, 9, "・搭載及び発進可能な建物", "味方建物", "全建物", -1, -1},
    {RuleSwitchId::CarrySizeLimit, 1, 0, 7, "●搭載機数制限", "なし", "あり", -1, -1},
    {RuleSwitchId::Split, 1, 1, 6, "●分散", "なし", "あり", -1, -1},
    {RuleSwitchId::Replenish, 1, 1, 0, "●補充", "なし", "あり", -1, -1},
    {RuleSwitchId::FriendlyFireDamage, 2, 0, 3, "●味方命中時の損害", "なし", "あり", -1, -1},
    {RuleSwitchId::Interception, 2, 0, 0, "●迎撃", "なし", "あり", 1, 0},
    {RuleSwitchId::OpenCountryInfo, 0, 0, 0, "●陣営情報", "非公開", "公開", -1, -1},
    {RuleSwitchId::Production, 0, 0, 1, "●生産", "なし", "あり", -1, -1},
    {RuleSwitchId::CapitalDestroyable, 0, 1, 4, "・首都の破壊", "なし", "あり", -1, -1},
    {RuleSwitchId::DayNight, 1, 0, 6, "●昼夜", "なし", "あり", 0, 1},
    {RuleSwitchId::TroopActionSetting, -1, -1, -1, nullptr, nullptr, nullptr, -1, -1},
    {RuleSwitchId::InitialProduction, 0, 0, 5, "・初期生産", "なし", "あり", -1, -1},
    {RuleSwitchId::SupplyLine, 0, 1, 1, "●補給線", "なし", "あり", -1, -1},
    {RuleSwitchId::ProduceAtAllies, 3, 0, 0, "●同盟陣営での生産", "なし", "あり", -1, -1},
    {RuleSwitchId::ReplenishAtAllies, 3, 0, 1, "●同盟陣営での補充", "なし", "あり", -1, -1},
    {RuleSwitchId::RepairAtAllies, 3, 0, 2, "●同盟陣営での修理", "なし", "あり", -1, -1},
    {RuleSwitchId::AmmunitionAtAllies, 3, 1, 0, "●同盟陣営での弾薬補給", "なし", "あり", -1, -1},
    {RuleSwitchId::RandomCountryOrder, 0, 1, 8, "●陣営フェイズランダム", "なし", "あり", -1, -1},
    {RuleSwitchId::FirstStrike, 2, 1, 1, "●先制間接攻撃", "なし", "あり", -1, -1},
    {RuleSwitchId::ProductionCount, 0, 0, 4, "・生産カウント", "なし", "あり", -1, -1},
    {RuleSwitchId::IndirectGroundTarget, 2, 1, 2, "●地上指定攻撃", "なし", "あり", -1, -1},
    {RuleSwitchId::Reinforce, 0, 1, 6, "・建物の補強", "なし", "あり", -1, -1},
    {RuleSwitchId::Repair, 1, 1, 1, "●修理", "なし", "あり", -1, -1},
    {RuleSwitchId::RepeatCountryPhase, 0, 1, 9, "・同一陣営フェイズの連続", "なし", "あり", -1, -1},
    {RuleSwitchId::ProductionLimit, 0, 0, 6, "・生産数制限", "なし", "あり", -1, -1},
};
}  // namespace

const RuleSwitchPlace& RuleSwitchPlaceOf(RuleSwitchId id) { return kPlaces[RuleSwitchIndex(id)]; }

bool HasRuleSwitchControl(RuleSwitchId id) { return RuleSwitchPlaceOf(id).tab >= 0; }
