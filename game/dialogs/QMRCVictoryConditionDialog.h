// The victory conditions of the eight countries, one tab each: which conditions win the
// game (capture of victory-target buildings, destruction of target troops, transport of
// goal troops), whether all or any one must be met, and the result when the turn limit is
// passed. Works on a copy of the countries' conditions; the editable form hands the copy
// back after OK.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/swDialog.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "resources/resource.h"
#include "gamedata/CountryRecord.h"

class QMRCGameState;

#pragma pack(push, 1)
struct VictoryConditionRecord {
    uint8_t building;      // 0 not used, 1 all targets, 2 any one
    uint8_t troop;         // 0 not used, 1 all targets, 2 any one
    uint8_t transport;     // 0 not used, else the percentage 1-100
    uint8_t flags;         // VictoryFlag bits (gamedata/CountryRecord.h)
    uint8_t turnOver;      // 0 draw, 1 victory, 2 defeat
};
#pragma pack(pop)
static_assert(sizeof(VictoryConditionRecord) == 5, "a victory condition is 5 bytes");

// The block of the eight countries, in country order, from and into the game state.
void GetVictoryConditions(const QMRCGameState& state, VictoryConditionRecord out[CountryCount]);
void SetVictoryConditions(QMRCGameState& state, const VictoryConditionRecord block[CountryCount]);
// The civilian part is dropped for every country outside the mask.
void DropCivilianVictoryConditions(QMRCGameState& state, unsigned civilianMask);

class QMRCVictoryConditionDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_VICTORY_CONDITIONS;
    enum Control {
        OkButton = 1000, CancelButton = 1001, ConditionGroup = 1002,
        BuildingCheck = 1003, BuildingAll = 1004, BuildingAny = 1005,
        TroopCheck = 1006, TroopAll = 1007, TroopAny = 1008,
        TransportCheck = 1009, TransportPercent = 1010, TransportLabel = 1011, PercentLabel = 1012,
        CivilianCheck = 1013, AnyCondition = 1014, AllConditions = 1015, TurnOverLabel = 1016,
        TurnOverGroup = 1017, TurnOverVictory = 1018, TurnOverDefeat = 1019, TurnOverDraw = 1020, Tabs = 1021,
    };

    QMRCVictoryConditionDialog(swCWindow* parent, QMRCGameState& state,
                               const VictoryConditionRecord block[CountryCount], bool readOnly);
    // The modeless read-only form the main window keeps beside the map: every close asks
    // `closeOwner` to destroy it (`kCloseRequest`, posted); it deletes itself with its window
    // and keeps its place under "WinInfo".
    static constexpr int kModelessTemplate = IDD_VICTORY_INFO;
    static constexpr UINT kCloseRequest = WM_USER + 187;
    static constexpr const char* kPlacement = "WinInfo";
    QMRCVictoryConditionDialog(swCWindow* parent, QMRCGameState& state,
                               const VictoryConditionRecord block[CountryCount], HWND closeOwner);
    ~QMRCVictoryConditionDialog() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;
    int OnInitDialog() override;

    const VictoryConditionRecord* Conditions() const { return block_; }

    // The editor's build: who takes part and who sides with the civilians come from the
    // edited map, and every condition can be chosen whatever the map holds yet.
    struct EditorView {
        std::function<bool(int country)> takesPart;
        std::function<bool(int country)> alliedWithCivilians;
    };
    void SetEditorView(const EditorView& view) { editor_ = view; }
    int ShownCountry() const { return shown_; }

    // What the shown country can aim for on this map.
    bool IsBuildingConditionAvailable(int country) const;
    bool IsTroopConditionAvailable(int country) const;
    bool IsTransportConditionAvailable(int country) const;

private:
    void ShowCountryPage(int country, int leaving);
    bool ReadConditionRow(int country);
    void UpdateBuildingGroup();
    void UpdateTroopGroup();
    void UpdateTransportGroup();
    void UpdateCombination();
    bool TakesPart(int country) const;
    bool HasOwnGoalTroop(int side) const;

    QMRCGameState& state_;
    void Finish(int value);  // ends the modal run, or asks the owner to close the modeless form

    HWND closeOwner_ = nullptr;
    std::optional<QMRCModalInputGuard> modal_;  // the modal form only: the map waits
    VictoryConditionRecord block_[CountryCount];
    bool readOnly_;
    int shown_ = 0;
    EditorView editor_;
};
