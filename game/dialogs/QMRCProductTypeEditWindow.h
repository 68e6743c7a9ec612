// The edit window of one user production type: its name, and its weapons chosen from the
// candidates on the left into the members on the right, both lists filtered by altitude
// layer and unit class and sorted by their headers; a strip counts the members and their
// price. Nothing reaches the game state or productutype.dat before "save".
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swControl.h"
#include "framework/swDialog.h"
#include "game/dialogs/QMRCProductTypeSummary.h"
#include "gamedata/ProductionTypeRecord.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "resources/resource.h"

class QMRCGameState;
class ProductTypeEditWindow;

// The two weapon lists: rows show the window's picture under them, so every scroll
// repaints the whole list.
class QMRCProductTypeWeaponList : public swCControl {
public:
    QMRCProductTypeWeaponList(ProductTypeEditWindow* window, int id);
    int OnMessage(swCMessage& message) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    ProductTypeEditWindow* window_;
};

class ProductTypeEditWindow : public swCDialog {
public:
    static constexpr int kTemplate = IDD_PRODUCT_TYPE_EDIT;
    enum Control {
        MemberList = 1002, NameEdit = 1008, AddButton = 1009, RemoveButton = 1010, FirstLayerButton = 1011,
        CandidateList = 1017, SaveButton = 1018, CloseButton = 1019, DetailButton = 1020,
        MemberByClass = 1021, MemberByName = 1022, CandidateByClass = 1023, CandidateByName = 1024,
        CandidateByPrice = 1025, ClassCombo = 1029,
    };
    static constexpr int kWidth = 784, kHeight = 544;
    static constexpr int kNameBytes = 14;
    enum class UsedList { None = -1, Members = 0, Candidates = 1 };

    ProductTypeEditWindow(swCWindow* parent, QMRCGameState& state, int slot);
    ~ProductTypeEditWindow() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;
    int ExchangeData(int direction) override;  // 0 loads the name and lists, 1 saves

    const ProductionTypeRecord& Working() const { return working_; }
    bool Modified() const { return modified_; }
    // The weapon ids of a list's rows, top to bottom.
    std::vector<int> Rows(int list) const;
    const ProductTypeFilter& Filter() const { return filter_; }

    void DrawRow(int list, const DRAWITEMSTRUCT& item);
    void PaintListBackground(int list, HDC dc);

private:
    void FillMemberList();
    void FillCandidateList();
    void SortList(int list);
    void SetSortKey(int list, int key);
    void MoveSelected(int from, int to, bool add);
    void DrawSummary();
    void ShowWeaponDetail();
    void UpdateDetailButton();
    void UpdateAddButton();
    void UpdateRemoveButton();
    void UpdateSaveButton();
    void UpdateHeaderLooks(int list);
    void ToggleLayer(int layer);
    bool Save();
    void CloseAsked();
    void Close(int value);
    void WriteRows(HWND list, const std::vector<int>& ids);

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};  // the map behind takes no input, not even the arrow keys
    int slot_;
    ProductionTypeRecord working_;
    ProductTypeFilter filter_;
    std::unique_ptr<swCBitmap> background_, strip_, icons_;
    ProductTypeTotals totals_;
    int memberKey_ = 0, candidateKey_ = 0;
    bool memberReverse_ = false, candidateReverse_ = false;
    UsedList lastUsed_ = UsedList::None;
    bool modified_ = false, loading_ = false;
};
