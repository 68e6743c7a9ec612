// The owner-drawn list box of troops, one per row in up to ten fixed-width columns: a
// side's troop slots, or the campaign's pool of carried-over troops. It keeps no copy of
// the troops: each row is an id of a list its owner keeps, drawn from the current records.
#pragma once
#include <memory>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swControl.h"
#include "gamedata/TroopRecord.h"

class QMRCGameState;
class QMRCCampaignDeployment;

// The columns, with their display-mask bits 0-9.
struct QMRCTroopListColumn {
    const char* heading;
    int width;
};
extern const QMRCTroopListColumn kTroopListColumns[10];
// The words of the column header buttons (the headings shortened to fit).
extern const char* const kTroopListHeaderWords[10];
const int kTroopListColumnCount = 10;
const int kTroopListRowHeight = 18;

// Which columns a side list shows: the setting, less the experience and fatigue columns
// while their rules are off.
int TroopListDisplayMask(const QMRCGameState& state);
// The width of the shown columns.
int TroopListColumnsWidth(int mask);

// The state word of a troop in play and its colour (0 black, 1 red).
const char* TroopListStateText(const TroopRecord& troop, bool& red);
// 0 black, 1 orange, 2 red for a value against its full amount (bounds inclusive).
int TroopListLowLevel(int value, int full);
// The level of the live members against the troop's own full count (a merge or split sets
// it), not the weapon's members per troop.
int TroopListMembersLevel(const TroopRecord& troop);

class QMRCTroopListBox : public swCControl {
public:
    static const int kControlId = 1000;
    static const int kSerialChooserId = 1033;
    enum Mode { SideMode = 0, PoolMode = 1 };

    QMRCTroopListBox(swCWindow* owner, QMRCGameState& state);

    int OnCommand(swCMessage& message, int id, int code) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    void SetList(const std::vector<int>* list, Mode mode, int rows);
    const std::vector<int>* List() const { return list_; }
    // The id of the selected row when a list entry is there, else -1.
    int SelectedId() const;
    void SetDeployment(QMRCCampaignDeployment* deployment) { deployment_ = deployment; }

private:
    void DrawRow(HDC dc, int row, int width, bool selected, bool last);

    QMRCGameState& state_;
    swCWindow* owner_;
    const std::vector<int>* list_ = nullptr;
    Mode mode_ = SideMode;
    QMRCCampaignDeployment* deployment_ = nullptr;
    swCBitmap rowBitmap_;
};
