#include "game/panels/QMRCTargetChooserGame.h"

#include <cstring>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/RuleSwitchId.h"

namespace {

const int kRowFont = 4;               // the 14-pixel normal font

}  // namespace

QMRCGameChooserContext::QMRCGameChooserContext(QMRCGameState& state, QMRCGameStateThreadHost& host)
    : state_(state), host_(host) {}

QMRCGameChooserContext::~QMRCGameChooserContext() = default;

int QMRCGameChooserContext::CurrentSide() const { return host_.Turn().currentCountry; }

bool QMRCGameChooserContext::IsInMultiSelection(int side, int index) const {
    const QMRCCommandState& command = host_.Commands().State();
    return side == command.actingCountry && host_.Commands().Selection().IsTroopInSelection(index);
}

bool QMRCGameChooserContext::IsSettingAutoMove() const { return host_.Commands().State().autoMoveSelectionMode != 0; }

bool QMRCGameChooserContext::CanActingTroopBoard(int side, int index) const {
    const QMRCCommandState& command = host_.Commands().State();
    if (!command.actingUnitSet || (side == command.actingCountry && index == command.actingIndex)) return false;
    return host_.Commands().Values().Troops().CanLoadTroopDirect(command.actingCountry, command.actingIndex, side,
                                                                 index);
}

bool QMRCGameChooserContext::IsMissileBuildingReady(int building) const {
    if (host_.Turn().phase != PhaseAction) return false;
    if (building < 0 || building >= static_cast<int>(state_.mapContents.buildings.size())) return false;
    const BuildingRecord& b = state_.mapContents.buildings[building];
    return b.owner == CurrentSide() + 1 && b.IsIntact() && b.GetProductId() > 0 && b.missileStock > 0;
}

bool QMRCGameChooserContext::CarriesTroops(int side, int index) const {
    const TroopRecord* troop = state_.GetTroop(side, index);
    return troop && troop->HasFlag(TroopRecord::kCarries);
}

std::vector<uint32_t> QMRCGameChooserContext::ListCargo(int side, int index) const {
    std::vector<uint32_t> cargo;
    const TroopRecord* troop = state_.GetTroop(side, index);
    if (!troop) return cargo;
    for (int entry = 0; entry < TroopRecord::kCargoEntries; ++entry) {
        int cargoSide = side;
        const int aboard = troop->GetCargo(entry, cargoSide);
        if (aboard > 0) cargo.push_back(ChooserEntry(cargoSide, aboard - 1));
    }
    return cargo;
}

bool QMRCGameChooserContext::WideStatusColumn() const {
    return state_.GetRuleOption(RuleSwitchId::ProductionCount) != 0;
}

QMRCChooserRowLook QMRCGameChooserContext::DescribeRow(uint32_t entry) const {
    QMRCChooserRowLook look;
    const int kind = ChooserKind(entry), value = ChooserValue(entry);
    auto landName = [&](int type) {
        const LandRecord* land = state_.FindLand(type);
        return land ? std::string(land->name, strnlen(land->name, sizeof land->name)) : std::string();
    };
    if (kind == kChooserMissileBuilding) {
        if (value < static_cast<int>(state_.mapContents.buildings.size())) {
            const BuildingRecord& b = state_.mapContents.buildings[value];
            look.name = landName(b.landType);
            look.number = b.durability;
        }
    } else if (kind == kChooserPillbox) {
        look.name = landName(state_.GetSpecialLands().pillbox);
        if (value < static_cast<int>(state_.mapContents.pillboxes.size()))
            look.number = state_.mapContents.pillboxes[value].durability;
    } else if (kind == kChooserHex) {
        const int column = value & 0xFF, row = value >> 8 & 0xFF;
        if (const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row))
            look.name = landName(state_.GetEffectiveLandType(*cell));  // a river counts as its river kind
    } else if (kind >= 0 && kind <= kChooserCivilianSide) {
        const TroopRecord* troop = state_.GetTroop(kind, value);
        if (troop) {
            look.name = std::string(troop->name, strnlen(troop->name, sizeof troop->name));
            look.number = troop->CountMembers();
            if (const WeaponRecord* weapon = state_.GetWeapon(troop->weaponId)) {
                look.iconColumn = weapon->GetClassIconIndex(state_);
                look.iconRow = kind + 1;
            }
            const QMRCCommandState& command = host_.Commands().State();
            if (troop->HasFlag(TroopRecord::kProducing))
                look.colour = 0x02808080;
            else if (kind == CurrentSide() &&
                     (troop->autoMove || (command.autoMoveSelectionMode && IsInMultiSelection(kind, value))))
                look.colour = 0x02008000;
        }
    }
    return look;
}

HBITMAP QMRCGameChooserContext::CategoryPicture() const {
    if (!categoryTried_) {
        categoryTried_ = true;
        std::string path;
        QMRCGameState::MakeDataPath(path, "category.bmp", DataKindBitmap);
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        try {
            picture->LoadFile(path.c_str(), 0);
            category_ = std::move(picture);
        } catch (const swCError&) {  // rows are named without their icons
        }
    }
    return category_ ? category_->Handle() : nullptr;
}

HFONT QMRCGameChooserContext::RowFont() const { return QMRCGamePictures::Current()->fonts[kRowFont]; }
