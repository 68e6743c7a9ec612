// The windows the map window works with but does not own: the troop command window, the
// target chooser and the info panel, and the main window that hears of selections and
// finished commands. Whoever creates the map window answers for them.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

struct QMRCCombatantPair;

// The display switches of the game's View menu and info panel that the map draws by.
struct QMRCMapDisplaySwitches {
    bool hexFrame = false;
    bool borderLines = true;
    uint8_t troopLayers = 0x3F;  // altitude layers whose troops are shown
    uint8_t zoc = 0;             // zones of control: bit 0 own, 1 allied, 2 enemy
    uint8_t intercept = 0;       // interception zones, the same bits
    bool supplyLines = false;    // drawn only while the rules have supply lines
    int analysisMode = 0;        // the developer's analysis map (0: none)
};

class QMRCMapWindowPeers {
public:
    virtual ~QMRCMapWindowPeers() = default;
    // The troop command window for the acting troop at a client point of the map window.
    virtual void OpenCommandWindow(POINT at, int column, int row, bool moved, bool inPlace) = 0;
    virtual void HideCommandWindow() = 0;
    virtual void ShowCommandWindow() = 0;
    virtual void CloseCommandWindow() = 0;
    // The target chooser over troop references (side low 16 bits, index high; 0x8000: a
    // prompt row); returns the pick, or -1 when the user picked nothing.
    virtual int64_t ChooseTarget(const std::vector<uint32_t>& candidates, int chooserMode) = 0;
    // The merge and split dialogs: how many live members the receiving troop (the merge
    // partner, or the troop split off) has after OK; -1 when the user cancelled.
    virtual int AskMergeMembers(int side, int leftIndex, int rightIndex, int column, int row) = 0;
    virtual int AskSplitMembers(int side, int index, int column, int row, int newColumn, int newRow) = 0;
    // The attack selection dialog of the user's attack over the map, for the pair built and
    // estimated (`moved`: the troop walks before it fires): true on OK, the pair then as the
    // dialog left it, its weapon chosen.
    virtual bool ChooseAttackWeapon(QMRCCombatantPair& pair, bool moved) = 0;
    // The arm change dialog for the acting troop: the weapon mode chosen, or -1 for none.
    virtual int ChooseArmament(int side, int index) = 0;
    virtual void ShowPanelTroop(int code, int index) = 0;
    virtual void ShowPanelHex(int column, int row) = 0;
    // The main window: a unit became acting, a command ended, the visible range moved.
    virtual void TroopSelected() = 0;
    virtual void CommandEnded() = 0;
    virtual void VisibleRangeMoved() = 0;
    // The user produced a troop: the info panel, the troop lists, the country, condition,
    // battle results and history windows show it, and the game counts as changed.
    virtual void TroopProduced() = 0;
    // A campaign placement ended; `placed` after a click on the map, not after a right click.
    virtual void PlacementEnded(bool placed) = 0;
    // The developer changed the game outside any command: the info panel reads it again and
    // the game counts as changed since its last save.
    virtual void GameEdited() = 0;
    // A sound of the main window's effect slots (from any thread).
    virtual void PlaySoundEffect(int slot) = 0;
    virtual bool IsSoundEffectPlaying(int slot) const {
        (void)slot;
        return false;
    }
    // The switches as the user last set them; read before every full redraw.
    virtual QMRCMapDisplaySwitches DisplaySwitches() const = 0;
};
