// The troop palette: the side that receives placed troops, the weapon (listed through the
// production type, weapon type and altitude filters), the members of each placed troop and
// the arrival turn of reinforcements. Its choices go to the document's tool state.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "framework/swWindow.h"

class QMRMECDocument;
class swCFourStateStripButton;

// The weapons the palette lists for a side (8: the civilians), a production type (-1
// none), a weapon type (-1 any) and an altitude mask, sorted by class then id.
std::vector<int> FilterPaletteWeapons(const QMRMECDocument& doc, int side, int productionType, int unitClass,
                                      int altitudeMask);
// The list's top item after a refill that keeps the position: the weapon that was on top, or
// when it is gone the first with a larger id; 0 when there is none (or none was remembered, -1).
int PaletteTopAfterRefill(const std::vector<int>& ids, int topWeapon);

class QMRMECTroopPaletteWindow : public swCWindow {
public:
    static const char* const kClassName;
    static constexpr int kWeaponItemHeight = 18;
    // The frame's message: the troops or the turn shown changed, the map is drawn again
    // (wParam 0: the palette is the sender).
    enum Control {
        SideLabel = 1000, ProductionLabel = 1001, TypeLabel = 1002, SideList = 1003, ProductionList = 1004,
        TypeList = 1005, FirstAltitudeButton = 1006, WeaponList = 1012, TurnLabel = 1013, TurnEdit = 1014,
        TurnUpDown = 1015, MembersLabel = 1016, MembersList = 1017,
    };
    QMRMECTroopPaletteWindow(HWND owner, QMRMECDocument& doc);
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    void FillWeaponList(bool keepPosition);
    // Whether the weapons of an altitude layer (0 very high altitude to 5 under water) are
    // listed: its filter button is held down.
    bool IsAltitudeShown(int layer) const;
    // Told when the troop selection or the troop tool changed (the tool window's preview).
    std::function<void()> selectionChanged;

private:
    int SelectedData(int id) const;
    swCFourStateStripButton* AltitudeButton(int layer) const;
    // The production types by name, built-in first, the side's own chosen.
    void FillProductionTypes();
    void SelectSideProductionType();
    void ShowTurnControls();
    void DrawWeaponItem(const DRAWITEMSTRUCT& item);

    QMRMECDocument& doc_;
    HWND owner_;
    bool initialising_ = false;
};
