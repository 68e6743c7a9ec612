// The strip buttons of the game, one class per strip file and cell layout. Each takes
// (parent, index, id, x, y): the index chooses the button's cells in the strip; the
// members with a single cell ignore it.
#pragma once
#include "framework/swStripButton.h"

SW_STRIP_BUTTON_CLASS(swCMarkButton18x14)
SW_STRIP_BUTTON_CLASS(swCButton24x20)
SW_STRIP_BUTTON_CLASS(swCButton28x20)
SW_STRIP_BUTTON_CLASS(swCButton32x20)
SW_STRIP_BUTTON_CLASS(swCButton48x16)
SW_STRIP_BUTTON_CLASS(swCButton48x20)
SW_STRIP_BUTTON_CLASS(swCCommandButton72x24)
SW_STRIP_BUTTON_CLASS(swCButton68x20)
SW_STRIP_BUTTON_CLASS(swCEnvButton80x24)
SW_STRIP_BUTTON_CLASS(swCButton96x20)
SW_STRIP_BUTTON_CLASS(swCButton100x26)
SW_STRIP_BUTTON_CLASS(swCEnvButton172x24)
SW_STRIP_BUTTON_CLASS(swCButton228x20)
SW_STRIP_BUTTON_CLASS(swCButton272x20)
SW_STRIP_BUTTON_CLASS(swCPanelButton20x20)
SW_STRIP_BUTTON_CLASS(swCPanelButton30x20)
SW_STRIP_BUTTON_CLASS(swCPanelButton32x20)
SW_STRIP_BUTTON_CLASS(swCToolButton40x24)
SW_STRIP_BUTTON_CLASS(swCInfoButton48x16)
SW_STRIP_BUTTON_CLASS(swCInfoButton56x24)
SW_STRIP_BUTTON_CLASS(swCPanelButton64x20)
SW_STRIP_BUTTON_CLASS(swCInfoButton72x24)
SW_STRIP_BUTTON_CLASS(swCInfoButton80x24)
SW_STRIP_BUTTON_CLASS(swCPanelButton80x24)
SW_STRIP_BUTTON_CLASS(swCToolButton160x24)
SW_STRIP_BUTTON_CLASS(swCChangeButton144x40)
SW_STRIP_BUTTON_CLASS(swCEditButton72x24)
SW_STRIP_BUTTON_CLASS(swCEditButtonFixed72x24)
SW_STRIP_BUTTON_CLASS(swCEditButtonFixed96x24)
SW_STRIP_BUTTON_CLASS(swCWeaponListButton)
SW_STRIP_BUTTON_CLASS(swCEditButtonSized)
SW_STRIP_BUTTON_CLASS(swCIncomeButton112x32)
SW_STRIP_BUTTON_CLASS(swCFillTroopButton72x24)
SW_STRIP_BUTTON_CLASS(swCSupplyTroopButton72x24)
SW_STRIP_BUTTON_CLASS(swCFillTroopButton96x24)
SW_STRIP_BUTTON_CLASS(swCSupplyTroopButton96x24)
SW_STRIP_BUTTON_CLASS(swCFillTroopButton104x28)
SW_STRIP_BUTTON_CLASS(swCSupplyTroopButton104x28)
SW_STRIP_BUTTON_CLASS(swCEndButton88x32)
SW_STRIP_BUTTON_CLASS(swCAutoMoveSubButton)
SW_STRIP_BUTTON_CLASS(swCMergeButton)

#undef SW_STRIP_BUTTON_CLASS

// A command button that can show a count over its picture.
class swCCommandButton24x24 : public swCStripButton {
public:
    swCCommandButton24x24(swCWindow* parent, int index, int id, int x, int y);
    static swCStripCells Cells(int index);
    void DrawItem(DRAWITEMSTRUCT* item) override;

    bool showCount = false;
    int count = 0;
    HFONT countFont = nullptr;  // the game's font, set by the owner (null: the DC's font)
};

// A tool button that remembers whether it has ever been drawn pushed.
class swCToolButton80x24 : public swCStripButton {
public:
    swCToolButton80x24(swCWindow* parent, int index, int id, int x, int y);
    static swCStripCells Cells(int index);
    void DrawItem(DRAWITEMSTRUCT* item) override;

    bool pushedOnce = false;
};
