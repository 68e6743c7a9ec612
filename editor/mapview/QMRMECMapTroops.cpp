// The troop tools of the editor's map (place, move, delete), the right-button actions and
// the troop popup menu. Candidates go to the placement choice when a click could mean
// several things; every change goes through the document, which keeps its undo.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECLabelDialog.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECPlacementChoice.h"
#include "editor/mapview/QMRMECTroopPropertyDialog.h"
#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const RuleSwitchId kRuleStorage = RuleSwitchId::Storage;
const char* const kWarning = "警告";

enum ChoiceMode { kChoicePlace = 0, kChoicePopup = 1, kChoiceDelete = 2, kChoiceMove = 5 };
enum PopupCommand {
    kCmdProperty = 40300, kCmdDelete = 40301, kCmdTransform = 40304, kCmdLabelProperty = 40305, kCmdLabelDelete = 40306,
    kCmdClearAutoMove = 40308, kCmdDetail = 40302, kCmdArmChange = 40303,
};

uint32_t TroopEntry(const TroopRef& t) { return static_cast<uint32_t>(t.code) | (static_cast<uint32_t>(t.index) << 16); }
uint32_t BuildingEntry(int col, int row) {
    return QMRMECChoiceBuilding | (static_cast<uint32_t>(col & 0xFF) << 16) | (static_cast<uint32_t>(row & 0xFF) << 24);
}
// Whether the author can choose the entry, or one its arrow opens (a building's "store
// here" beside a troop standing on it).
bool Reachable(const QMRMECDocument& doc, uint32_t entry, int mode, int depth = 0) {
    if (IsChoiceEnabled(doc, entry, mode)) return true;
    if (depth > 2 || !IsChoiceExpandable(doc, entry, mode)) return false;
    for (uint32_t below : ExpandChoice(doc, entry, mode))
        if (Reachable(doc, below, mode, depth + 1)) return true;
    return false;
}
}  // namespace

int64_t QMRMECMapWindow::Choose(const std::vector<uint32_t>& candidates, int mode, int col, int row, int choiceMode) {
    doc_.tool.troopPicks.clear();
    choiceCol_ = col, choiceRow_ = row, choiceMode_ = choiceMode;
    // The palettes would change the tool under the open choice: they wait until it ends.
    if (listener_.enablePalettes) listener_.enablePalettes(false);
    int64_t chosen;
    if (chooseCandidate) {
        chosen = chooseCandidate(candidates, mode);
    } else {
        POINT at;
        GetCursorPos(&at);
        at.x -= 130;
        chosen = RunPlacementChoice(hwnd, doc_, candidates, mode, at);
    }
    if (listener_.enablePalettes) listener_.enablePalettes(true);
    return chosen;
}

void QMRMECMapWindow::OnTroopClick(int col, int row) {
    const EditToolState& tool = doc_.tool;
    const bool storage = doc_.RuleOn(kRuleStorage);
    std::vector<TroopRef> troops = doc_.CollectCellTroops(col, row);
    if (tool.troopTool == 0) {
        if (tool.placementMode == kPlaceReinforcement && tool.reinforcementTurn <= 1) return;
        std::vector<uint32_t> candidates;
        if (storage && (doc_.CanStoreTroop(col, row, tool.side, tool.weaponId, true) || doc_.HasStoredTroopsAt(col, row)))
            candidates.push_back(BuildingEntry(col, row));
        for (const TroopRef& t : troops) candidates.push_back(TroopEntry(t));
        if (candidates.empty()) {
            PlaceToolTroop(col, row, false);
            return;
        }
        if (doc_.CanPlaceWeapon(col, row, tool.weaponId)) candidates.push_back(QMRMECChoicePlaceHere);
        // Carriers of the tool's side in the cell that can take the new troop aboard.
        for (const TroopRef& t : troops) {
            const TroopRecord* carrier = doc_.Troop(t.code, t.index);
            if (t.code == tool.side && carrier && doc_.CanCarryWeapon(*carrier, tool.weaponId))
                candidates.push_back(QMRMECChoiceLoadHere | (static_cast<uint32_t>(t.index) << 16));
        }
        bool choosable = false;
        for (uint32_t entry : candidates) choosable = choosable || Reachable(doc_, entry, QMRMECChoiceModePlace);
        if (!choosable) {  // nothing to choose: say why at once
            PlaceToolTroop(col, row, false);
            return;
        }
        const int64_t chosen = Choose(candidates, QMRMECChoiceModePlace, col, row, kChoicePlace);
        if (chosen >= 0) PlaceTroopAtCell(static_cast<uint32_t>(chosen));
        return;
    }
    if (tool.troopTool == 1 && pickedCol_ >= 0) {
        if (col != pickedCol_ || row != pickedRow_) MovePickedTroop(col, row);
        return;
    }
    // The move tool's first click and the delete tool: a lone plain troop is taken at once.
    std::vector<uint32_t> candidates;
    const bool building = storage && doc_.HasStoredTroopsAt(col, row);
    if (building) candidates.push_back(BuildingEntry(col, row));
    for (const TroopRef& t : troops) candidates.push_back(TroopEntry(t));
    if (candidates.empty()) return;
    const int choiceMode = tool.troopTool == 1 ? kChoiceMove : kChoiceDelete;
    if (!building && troops.size() == 1) {
        const TroopRecord* t = doc_.Troop(troops[0].code, troops[0].index);
        if (t && !(t->flags & TroopRecord::kCarries)) {
            choiceCol_ = col, choiceRow_ = row, choiceMode_ = choiceMode;
            PlaceTroopAtCell(TroopEntry(troops[0]));
            return;
        }
    }
    const int64_t chosen = Choose(candidates, QMRMECChoiceModeTroops, col, row, choiceMode);
    if (chosen >= 0) PlaceTroopAtCell(static_cast<uint32_t>(chosen));
}

void QMRMECMapWindow::PlaceTroopAtCell(uint32_t entry) {
    const int low = static_cast<int>(entry & 0xFFFF), high = static_cast<int>(entry >> 16);
    const bool isTroop = low < QMRMECDocument::kSides;
    switch (choiceMode_) {
        case kChoicePlace:
            if (low == QMRMECChoicePlaceHere) PlaceToolTroop(choiceCol_, choiceRow_, false);
            else if (low == QMRMECChoiceStoreHere) PlaceToolTroop(choiceCol_, choiceRow_, true);
            else if (low == QMRMECChoiceLoadHere) {
                const int side = doc_.tool.side;
                if (doc_.CountTroops(side) >= doc_.GetTroopLimit(side)) {  // gaps in the table do not count
                    swMessageBox(hwnd, "選択陣営の配置部隊数が最大に達しています。", kWarning, MB_OK | MB_ICONWARNING);
                    return;
                }
                LoadToolTroop(side, high);
                AfterTroopEdit(choiceRow_);
            }
            break;
        case kChoicePopup:
            if (isTroop) {
                popupSide_ = low, popupSlot_ = high;
                POINT p = CellToClient(choiceCol_, choiceRow_);
                ShowTroopPopup(choiceCol_, choiceRow_, p.x + CellSize() / 2, p.y + CellSize() / 2);
            }
            break;
        case kChoiceDelete:
            if (isTroop) DeleteTroopAsking(low, high);
            break;
        case kChoiceMove:
            if (isTroop) PickTroop(choiceCol_, choiceRow_, low, high);
            break;
        default:
            break;
    }
}

// A new troop of the tool's weapon, created aboard a carrier of the cell: as many members
// as the tool, the weapon and the carrier's free room allow.
void QMRMECMapWindow::LoadToolTroop(int side, int carrierSlot) {
    const TroopRecord* carrier = doc_.Troop(side, carrierSlot);
    const WeaponRecord* w = doc_.Weapon(doc_.tool.weaponId);
    if (!carrier || carrier->IsEmpty() || !w) return;
    const int room = doc_.GetFreeCarryCapacity(side, carrierSlot, w->carriedBy);
    const int members = std::min(std::min<int>(doc_.tool.members, w->members), room);
    if (members < 1) return;
    doc_.BeginUndoGroup();
    doc_.PushUndoCellAndTroop(carrier->column, carrier->row, side, doc_.GetFreeTroopSlot(side));
    doc_.PushUndoTroop(side, carrierSlot);
    const int slot = doc_.InitNewTroop(side, doc_.tool.weaponId);
    if (slot < 0) return;
    TroopRecord* t = doc_.Troop(side, slot);
    for (int m = members; m < TroopRecord::kMaxMembers; ++m) t->members[m] = 0;
    t->memberComplement = static_cast<uint8_t>(t->CountMembers());
    t->column = carrier->column;
    t->row = carrier->row;
    if (!doc_.LoadTroop(side, carrierSlot, side, slot)) {
        doc_.Undo();  // the carrier would not take it: nothing is left of the attempt
        doc_.ClearUndoLists();
        return;
    }
    doc_.SetStatusTree(side, slot, carrier->GetState());
    doc_.MarkChanged();
}

void QMRMECMapWindow::PlaceToolTroop(int col, int row, bool store) {
    const EditToolState& tool = doc_.tool;
    if (!store && doc_.IsCellSlotOccupied(col, row, doc_.AltitudeSlot(tool.weaponId))) {
        swMessageBox(hwnd, "この地点はすでに部隊が配置されています。", kWarning, MB_OK | MB_ICONWARNING);
        return;
    }
    const int result = doc_.PlaceToolTroop(col, row, store);
    if (result == -1) {
        swMessageBox(hwnd, "この地点に兵器を配置することができません。", kWarning, MB_OK | MB_ICONWARNING);
        return;
    }
    if (result == -2) {
        swMessageBox(hwnd, "選択陣営の配置部隊数が最大に達しています。", kWarning, MB_OK | MB_ICONWARNING);
        return;
    }
    if (result < 0) return;
    AfterTroopEdit(row);
}

void QMRMECMapWindow::AfterTroopEdit(int row) {
    doc_.MarkChanged();
    doc_.troopsChanged = 1;  // the shown troop tables and transport marks follow
    ListRow(row);
    RedrawDirtyCells();
    if (listener_.troopsChanged) listener_.troopsChanged();
}

void QMRMECMapWindow::PickTroop(int col, int row, int side, int slot) {
    doc_.tool.troopPicked = 1;
    pickedCol_ = col, pickedRow_ = row, pickedSide_ = side, pickedSlot_ = slot;
    doc_.cellMarks[doc_.CellIndex(col, row)] |= 0x0002;
    List(col, row);
    RedrawDirtyCells();
    if (listener_.toolStateChanged) listener_.toolStateChanged();
}

void QMRMECMapWindow::CancelTroopPick() {
    if (pickedCol_ >= 0 && doc_.IsInside(pickedCol_, pickedRow_)) {
        doc_.cellMarks[doc_.CellIndex(pickedCol_, pickedRow_)] &= ~0x0002;
        List(pickedCol_, pickedRow_);
    }
    doc_.tool.troopPicked = 0;
    pickedCol_ = pickedRow_ = -1;
    RedrawDirtyCells();
    if (listener_.toolStateChanged) listener_.toolStateChanged();
}

void QMRMECMapWindow::MovePickedTroop(int col, int row) {
    const TroopRecord* t = doc_.Troop(pickedSide_, pickedSlot_);
    if (!t || t->IsEmpty()) {
        CancelTroopPick();
        return;
    }
    std::vector<uint32_t> candidates;
    const bool canStore = doc_.RuleOn(kRuleStorage) && doc_.CanStoreTroop(col, row, pickedSide_, t->weaponId, true);
    if (canStore) candidates.push_back(QMRMECChoiceStoreHere | (static_cast<uint32_t>(col & 0xFF) << 16) |
                                       (static_cast<uint32_t>(row & 0xFF) << 24));
    if (doc_.CanPlaceWeapon(col, row, t->weaponId)) candidates.push_back(QMRMECChoicePlaceHere);
    int64_t chosen = -1;
    if (candidates.empty()) {
        swMessageBox(hwnd, "ここに部隊を移動できません。", "注意", MB_OK | MB_ICONWARNING);
    } else if (candidates.size() == 1) {
        chosen = candidates[0];
    } else {
        chosen = Choose(candidates, QMRMECChoiceModeMoveTarget, col, row, -1);
    }
    if (chosen >= 0) {
        const bool store = (chosen & 0xFFFF) == QMRMECChoiceStoreHere;
        const int oldRow = t->row;
        doc_.MoveTroop(pickedSide_, pickedSlot_, col, row, store);
        ListRow(oldRow);
        AfterTroopEdit(row);
    }
    CancelTroopPick();
}

bool QMRMECMapWindow::DeleteTroopAsking(int side, int slot) {
    const TroopRecord* t = doc_.Troop(side, slot);
    if (!t || t->IsEmpty()) return false;
    if (swMessageBox(hwnd, "部隊を解散します。\nよろしいですか？", "解散確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    const int row = t->row;
    if (doc_.IsAutoMoveEditing()) doc_.DropAutoMoveTroop(side, slot);
    doc_.DeleteTroop(side, slot, true, false);
    AfterTroopEdit(row);
    return true;
}

// ---- Right button and the troop popup ---------------------------------------------------------------

void QMRMECMapWindow::OnRightButtonDown(int x, int y, WPARAM keys) {
    if ((keys & MK_SHIFT) && !(keys & MK_LBUTTON)) {
        panActive_ = true;
        panX_ = x, panY_ = y;
        panCol_ = view_.Geometry().originColumn, panRow_ = view_.Geometry().originRow;
        panSavedCursor_ = theApp.cursor;
        HCURSOR pan = LoadCursorA(theApp.instance, MAKEINTRESOURCEA(1000));
        theApp.cursor = pan ? pan : LoadCursorA(nullptr, IDC_SIZEALL);
        SetCursor(theApp.cursor);
        SetCapture(hwnd);
        return;
    }
    if (pickedCol_ >= 0) {
        CancelTroopPick();
        return;
    }
    if (keys & MK_LBUTTON) return;
    // While the route is laid a right click takes a waypoint back; while the troops are being
    // chosen it acts as the placement mode's right click.
    if (doc_.IsAutoMoveEditing() && doc_.AutoMoveStage() == 1) {
        OnAutoMoveRightClick();
        return;
    }
    int col, row;
    if (!ClientToCell(x, y, col, row)) return;
    const int mode = doc_.tool.placementMode;
    if (mode == kPlaceTerrain) {
        TakeTerrainOf(col, row);
        CellPopup popup;
        if (CellPopupAt(col, row, popup)) ShowCellPopup(col, row, popup);
        return;
    }
    if (mode == kPlaceBorderLine || mode == kPlaceMine) {
        CellPopup popup;
        if (CellPopupAt(col, row, popup)) ShowCellPopup(col, row, popup);
        return;
    }
    if (mode == kPlaceLabel) {
        if (doc_.FindLabel(col, row) >= 0) ShowLabelPopup(col, row);
        return;
    }
    if (mode != kPlaceTroop && mode != kPlaceReinforcement) return;
    // Troops a building stores are reached even with storage switched off (a map made with it
    // on keeps them); a carrier's cargo is reached through the choice.
    std::vector<uint32_t> candidates;
    const bool stored = doc_.HasStoredTroopsAt(col, row);
    if (stored) candidates.push_back(BuildingEntry(col, row));
    const std::vector<TroopRef> troops = doc_.CollectCellTroops(col, row);
    for (const TroopRef& t : troops) candidates.push_back(TroopEntry(t));
    if (candidates.empty()) return;
    if (!stored && troops.size() == 1) {
        const TroopRecord* lone = doc_.Troop(troops[0].code, troops[0].index);
        if (lone && !(lone->flags & TroopRecord::kCarries)) {
            choiceCol_ = col, choiceRow_ = row, choiceMode_ = kChoicePopup;
            PlaceTroopAtCell(candidates[0]);
            return;
        }
    }
    const int64_t chosen = Choose(candidates, QMRMECChoiceModeTroops, col, row, kChoicePopup);
    if (chosen >= 0) PlaceTroopAtCell(static_cast<uint32_t>(chosen));
}

void QMRMECMapWindow::OnRightButtonUp() {
    if (panActive_) {
        EndPan();
        return;
    }
    if (copyCarry_) DropCopyBlock();
}

void QMRMECMapWindow::ShowTroopPopup(int, int, int x, int y) {
    const TroopRecord* t = doc_.Troop(popupSide_, popupSlot_);
    const WeaponRecord* w = t ? doc_.Weapon(t->weaponId) : nullptr;
    const bool transforms = w && w->transformTarget != 0;
    const bool autoMove = t && t->autoMove != 0;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, kCmdProperty, "プロパティ");
    if (listener_.showTroopDetail) AppendMenuA(menu, MF_STRING, kCmdDetail, "詳細");
    if (listener_.changeArms)
        AppendMenuA(menu, MF_STRING | (w && w->HasSeveralModes() ? 0 : MF_GRAYED), kCmdArmChange, "武装交換");
    AppendMenuA(menu, MF_STRING | (transforms ? 0 : MF_GRAYED), kCmdTransform, "変形");
    AppendMenuA(menu, MF_STRING | (autoMove ? 0 : MF_GRAYED), kCmdClearAutoMove, "オート移動解除");
    AppendMenuA(menu, MF_STRING, kCmdDelete, "削除");
    RunPopup(menu, x, y);
}

void QMRMECMapWindow::ShowLabelPopup(int col, int row) {
    popupCol_ = col, popupRow_ = row;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, kCmdLabelProperty, "プロパティ");
    AppendMenuA(menu, MF_STRING, kCmdLabelDelete, "削除");
    const POINT at = CellToClient(col, row);
    RunPopup(menu, at.x + CellSize() / 2, at.y + CellSize() / 2);
}

void QMRMECMapWindow::RunPopup(HMENU menu, int x, int y) {
    POINT at = {x, y};
    ClientToScreen(hwnd, &at);
    const int chosen = swTrackPopupMenu(hwnd, menu, at.x, at.y);
    DestroyMenu(menu);
    if (chosen) SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

int QMRMECMapWindow::OnCommand(swCMessage&, int id, int) {
    switch (id) {
        case kCmdProperty:
            EditTroopProperties(popupSide_, popupSlot_);
            return 1;
        case kCmdDelete:
            DeleteTroopAsking(popupSide_, popupSlot_);
            return 1;
        case kCmdTransform:
            TransformTroop(popupSide_, popupSlot_);
            return 1;
        case kCmdDetail:
            if (listener_.showTroopDetail) listener_.showTroopDetail(popupSide_, popupSlot_);
            return 1;
        case kCmdArmChange:
            if (listener_.changeArms && listener_.changeArms(popupSide_, popupSlot_))
                if (const TroopRecord* t = doc_.Troop(popupSide_, popupSlot_)) AfterTroopEdit(t->row);
            return 1;
        case kCmdClearAutoMove:
            if (TroopRecord* t = doc_.Troop(popupSide_, popupSlot_)) {
                if (swMessageBox(hwnd, "オート移動を解除します。\nよろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
                    return 1;
                doc_.BeginUndoGroup();
                doc_.PushUndoTroop(popupSide_, popupSlot_);
                t->ClearAutoMove();
                AfterTroopEdit(t->row);
            }
            return 1;
        case kCmdLabelProperty:
            EditLabel(popupCol_, popupRow_);
            return 1;
        case kCmdLabelDelete:
            if (swMessageBox(hwnd, "ラベルを削除します。\nよろしいですか？", "削除確認", MB_YESNO | MB_ICONQUESTION) == IDYES) {
                doc_.DeleteLabel(popupCol_, popupRow_);
                image_.CopyTroopsAndLabels();
                RedrawRow(popupRow_);
                if (listener_.labelsChanged) listener_.labelsChanged();
            }
            return 1;
        default:
            return OnCellCommand(id);
    }
}

bool QMRMECMapWindow::EditTroopProperties(int side, int slot) {
    const TroopRecord* t = doc_.Troop(side, slot);
    if (!t || t->IsEmpty()) return false;
    POINT p = CellToClient(t->column, t->row);
    p.x += CellSize(), p.y += CellSize();
    if (!RunTroopPropertyDialog(hwnd, doc_, side, slot, p)) return false;
    AfterTroopEdit(doc_.Troop(side, slot)->row);
    return true;
}

void QMRMECMapWindow::EditLabel(int col, int row) {
    if (!doc_.IsInside(col, row)) return;
    if (doc_.FindLabel(col, row) < 0 && doc_.LabelCount() >= QMRMECDocument::kLabelSlots) {
        int used = 0;
        for (const MapLabelRecord& label : doc_.labels) used += label.text[0] != 0;
        if (used >= QMRMECDocument::kLabelSlots) {
            swMessageBox(hwnd, "これ以上地形ラベルを貼ることはできません。\n地形ラベルは１０００までです。", "注意",
                         MB_OK | MB_ICONWARNING);
            return;
        }
    }
    if (!RunLabelDialog(hwnd, doc_, col, row)) return;
    image_.CopyTroopsAndLabels();  // label numbers may have moved
    RedrawAll();
    if (listener_.labelsChanged) listener_.labelsChanged();
}

void QMRMECMapWindow::TakeTerrainOf(int col, int row) {
    const ScenarioCellRecord* cell = doc_.CellA(col, row);
    if (!cell) return;
    EditToolState& tool = doc_.tool;
    tool.paletteCode = 1;
    tool.owner = cell->owner;
    tool.land = cell->land;
    tool.value = cell->land == 49 ? static_cast<uint16_t>(cell->attribute1 > 0 ? cell->attribute1 - 1 : 0) : cell->image;
    tool.destroyed = cell->destroyed;
    if (listener_.toolStateChanged) listener_.toolStateChanged();
}

bool QMRMECMapWindow::TransformTroop(int side, int slot) {
    TroopRecord* t = doc_.Troop(side, slot);
    const WeaponRecord* w = t ? doc_.Weapon(t->weaponId) : nullptr;
    if (!w || w->transformTarget == 0) return false;
    if (swMessageBox(hwnd, "変形を行います。\nよろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    doc_.BeginUndoGroup();
    doc_.PushUndoCellAndTroop(t->column, t->row, side, slot);
    t->weaponId = static_cast<uint16_t>(w->transformTarget - 1);
    AfterTroopEdit(t->row);
    return true;
}
