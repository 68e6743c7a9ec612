#include "game/presentation/QMRCEventNoticeLook.h"

#include <algorithm>

#include "gamedata/HistoryKind.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kFirstBuildingType = 31, kLastPictureType = 51;
const int kCellFallback = 3, kCellTemporaryBridge = 18, kCellPillbox = 19;

const char* const kFiles[] = {"occupation.bmp", "destruction.bmp", "repair.bmp", "reinforcement.bmp"};

int Percent(int value, int maximum) { return maximum > 0 ? value * 100 / maximum : 0; }

int DurabilityMaximum(const QMRCGameState& state, const LandRecord* land) {
    if (!land) return 0;
    return state.GetRuleOption(RuleSwitchId::Reinforce) ? land->reinforcedDurability : land->durability;
}

}  // namespace

int QMRCNoticeLook::BarWidth(int value) const {
    if (full <= 0) return 0;
    return std::max(0, std::min(128, value * 128 / full));
}

bool DescribeBuildingNotice(const QMRCGameState& state, int historyKind, int landType, int after, int before,
                            int ownerBefore, int actingCountry, QMRCNoticeLook& look) {
    look = QMRCNoticeLook();
    switch (historyKind) {
    case kHistoryOccupation: look.family = NoticeOccupation; break;
    case kHistoryDestruction: look.family = NoticeDestruction; break;
    case kHistoryBuildingRepair: look.family = NoticeRepair; break;
    case kHistoryBuildingReinforce: look.family = NoticeReinforcement; break;
    default: return false;
    }
    look.file = kFiles[look.family];
    const LandRecord* land = state.FindLand(landType);
    const int kind = land ? land->kind : LandKindBasic;
    const bool building = land && land->IsBuilding();
    const bool inTable = landType >= kFirstBuildingType && landType <= kLastPictureType;

    // The gauge wears the colour of whoever held the building before the event.
    const int ownerRow = ownerBefore >= 1 && ownerBefore <= CountryCount ? ownerBefore : 0;
    if (look.family == NoticeOccupation) {
        look.gaugeRow = ownerRow;
        look.cell = inTable ? landType - kFirstBuildingType : kCellFallback;
        if (!state.GetRuleOption(RuleSwitchId::CaptureDurability)) {
            // Taken at once: a full bar of the country taking it.
            look.gaugeRow = actingCountry >= 0 && actingCountry < CountryCount ? actingCountry + 1 : 0;
            look.full = look.start = look.final = 1;
            return true;
        }
        look.full = land ? land->captureDurability : 0;
        look.start = before;
        look.final = after;
        return true;
    }

    if (building) {
        look.gaugeRow = ownerRow;
        look.cell = inTable ? landType - kFirstBuildingType : kCellFallback;
        const int maximum = DurabilityMaximum(state, land);
        look.start = Percent(before, maximum);
        look.final = Percent(after, maximum);
        return true;
    }
    // A pillbox or a temporary bridge: the rules may name the land under it; the gauge runs
    // on the pillbox type's maxima for both.
    look.pillboxLike = true;
    look.cell = kind == LandKindTemporaryBridge ? kCellTemporaryBridge : kCellPillbox;
    const int maximum = DurabilityMaximum(state, state.FindLand(state.GetSpecialLands().pillbox));
    look.start = Percent(before, maximum);
    look.final = Percent(after, maximum);
    return true;
}

bool QMRCGaugeRun::Step() {
    if (Done()) return true;
    ++steps_;
    shown_ = final_ < start_ ? std::max(final_, start_ - steps_) : std::min(final_, start_ + steps_);
    return Done();
}
