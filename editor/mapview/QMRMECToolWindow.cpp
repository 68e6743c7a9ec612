#include "editor/mapview/QMRMECToolWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECCellPreview.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "framework/swApplication.h"
#include "framework/swFourStateStripButton.h"
#include "framework/swPrompt.h"
#include "framework/swToolTip.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kClientWidth = 328, kClientHeight = 178, kExtendedHeight = 336;
const COLORREF kAutoMoveGreen = PALETTERGB(0, 128, 0);
const int kRowModes = 3, kRowWindows = 33, kRowDraw = 122, kRowBrush = 154;
// Simple mode has no reinforcements, campaign areas, victory labels or troop labels: their
// buttons are hidden and the buttons after them in the row close up.
const int kHidden = -1;

// The window buttons and the frame messages that open and close their windows.
struct WindowButton {
    int id;
    const char* face;
    const char* tip;
    int left;
    UINT open, close;
    int simpleLeft;  // the left edge in simple mode, or kHidden
};
const WindowButton kWindowButtons[] = {
    {1000, "本", "HQﾏｯﾌﾟ", 3, 1134, 1135, 3},
    {1001, "地", "地形ﾊﾟﾚｯﾄ", 23, 1140, 1141, 23},
    {1002, "部", "部隊ﾊﾟﾚｯﾄ", 43, 1142, 1143, 43},
    {1003, "国", "国境線ﾊﾟﾚｯﾄ", 63, 1169, 1170, 63},
    {1004, "雷", "地雷機雷ﾊﾟﾚｯﾄ", 83, 1171, 1172, 83},
    {1005, "建", "建物数情報", 103, 1136, 1137, 103},
    {1006, "表", "部隊表", 123, 1150, 1151, 123},
    {1007, "兵", "兵器一覧", 143, 1146, 1147, 143},
    {1008, "ラ", "地形ﾗﾍﾞﾙ一覧", 163, 1154, 1155, 163},
    {1009, "名", "部隊ﾗﾍﾞﾙ一覧", 183, 1156, 1157, kHidden},
    {1010, "情", "地形情報", 203, 1130, 1131, 183},
    {1015, "移", "地形移動表", 223, 1132, 1133, 203},
    {1016, "避", "地形回避表", 243, 1160, 1161, 223},
    {1017, "輸", "輸送可能地形", 263, 1152, 1153, 243},
};

struct FaceButton {
    int id;
    const char* face;
    const char* tip;
    int left, top, size;
    int simpleLeft;  // the left edge in simple mode, or kHidden
};
const FaceButton kButtons[] = {
    {1018, "地", "地形配置ﾓｰﾄﾞ", 3, kRowModes, 20, 3},
    {1019, "部", "部隊配置ﾓｰﾄﾞ", 23, kRowModes, 20, 23},
    {1020, "増", "増援配置ﾓｰﾄﾞ", 43, kRowModes, 20, kHidden},
    {1021, "ラ", "ﾗﾍﾞﾙ配置ﾓｰﾄﾞ", 63, kRowModes, 20, 43},
    {1022, "国", "国境線配置ﾓｰﾄﾞ", 83, kRowModes, 20, 63},
    {1023, "雷", "地雷機雷配置ﾓｰﾄﾞ", 103, kRowModes, 20, 83},
    {1024, "エ", "ｷｬﾝﾍﾟｰﾝ部隊配置ｴﾘｱﾓｰﾄﾞ", 123, kRowModes, 20, kHidden},
    {1011, "枠", "ﾍｯｸｽ枠表示", 163, kRowModes, 20, 163},
    {1014, "大", "大範囲表示", 183, kRowModes, 20, 183},
    {1013, "中", "中範囲表示", 203, kRowModes, 20, 203},
    {1012, "小", "小範囲表示", 223, kRowModes, 20, 223},
    {1062, "隊", "部隊表示", 243, kRowModes, 20, 243},
    {1063, "名", "地形ﾗﾍﾞﾙ表示", 263, kRowModes, 20, 263},
    {1064, "勝", "勝敗条件ﾗﾍﾞﾙ表示", 283, kRowModes, 20, kHidden},
    {1065, "線", "国境線表示", 303, kRowModes, 20, 283},
    {1025, "ペ", "ﾍﾟﾝ", 3, kRowDraw, 26, 3},
    {1026, "線", "線", 29, kRowDraw, 26, 29},
    {1027, "箱", "箱塗り", 55, kRowDraw, 26, 55},
    {1030, "塗", "塗りつぶし", 81, kRowDraw, 26, 81},
    {1028, "写", "ｺﾋﾟｰ", 107, kRowDraw, 26, 107},
    {1029, "消", "道路/河川/部隊配置ｴﾘｱの削除", 133, kRowDraw, 26, 133},
    {1031, "置", "部隊配置", 163, kRowDraw, 26, 163},
    {1032, "移", "部隊移動", 189, kRowDraw, 26, 189},
    {1033, "解", "部隊削除", 215, kRowDraw, 26, 215},
    {1034, "単", "ｼﾝｸﾞﾙﾍｯｸｽ", 3, kRowBrush, 20, 3},
    {1035, "多", "ﾒｶﾞﾍｯｸｽ", 23, kRowBrush, 20, 23},
    {1043, "下", "下絵のみ表示", 100, kRowBrush, 20, 100},
    {1044, "マ", "マップのみ表示", 120, kRowBrush, 20, 120},
    {1045, "透", "透かして表示", 140, kRowBrush, 20, 140},
};
const int kDrawKindOf[6][2] = {{1025, 0}, {1026, 1}, {1027, 2}, {1028, 3}, {1029, 4}, {1030, 5}};

std::string Name(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
}  // namespace

namespace {
// The frame's messages that ask it to re-read whether a button's window exists.
struct MirrorOf {
    UINT message;
    int button;
};
const MirrorOf kMirrors[] = {
    {1129, 1000}, {1134, 1001}, {1135, 1002}, {1157, 1003}, {1158, 1004}, {1131, 1005}, {1146, 1006},
    {1145, 1007}, {1148, 1008}, {1149, 1009}, {1130, 1010}, {1132, 1015}, {1133, 1016}, {1147, 1017},
};
}  // namespace

const char* const QMRMECToolWindow::kClassName = "QMRMEC_TOOLWINDOW_CNAME";

QMRMECToolWindow::QMRMECToolWindow(HWND owner, QMRMECDocument& doc)
    : swCWindow(kClassName, nullptr, 0), doc_(doc), owner_(owner) {
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
    // It opens where it was left, or at the screen's top left corner the first time.
    HWND created = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "ツール", style, 0, 0,
                                   frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                   theApp.instance, nullptr);
    if (!created) return;
    Attach(created);
    frameWidth_ = frame.right - frame.left - kClientWidth;
    frameHeight_ = frame.bottom - frame.top - kClientHeight;
    for (int r = 0; r < kTroopRows; ++r) rowSide_[r] = -1, rowSlot_[r] = -1;
    tips_ = new swCToolTip(this);
    tips_->Create();
    const bool simple = doc_.Master().IsSimpleMode();
    // Each size's strip holds the buttons' pictures in the order the tables list them, the
    // window buttons first among the 20-pixel ones.
    const int kWindowButtonCount = sizeof kWindowButtons / sizeof kWindowButtons[0];
    int next20 = kWindowButtonCount, next26 = 0;
    auto place = [simple](int left, int simpleLeft) { return simple && simpleLeft != kHidden ? simpleLeft : left; };
    for (const FaceButton& b : kButtons) {
        const int index = b.size == 26 ? next26++ : next20++;
        HWND button = AddButton(b.id, index, b.face, b.tip, place(b.left, b.simpleLeft), b.top, b.size);
        if (simple && b.simpleLeft == kHidden) ShowWindow(button, SW_HIDE);
    }
    for (int i = 0; i < kWindowButtonCount; ++i) {
        const WindowButton& b = kWindowButtons[i];
        HWND button = AddButton(b.id, i, b.face, b.tip, place(b.left, b.simpleLeft), kRowWindows, 20);
        if (simple && b.simpleLeft == kHidden) ShowWindow(button, SW_HIDE);
    }
    HFONT font = QMRCGamePictures::Current()->fonts[6] ? QMRCGamePictures::Current()->fonts[6] : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    auto label = [&](int id, const char* text, int x, int y, int w, int h, DWORD extra) {
        HWND s = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | extra, x, y, w, h, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), theApp.instance, nullptr);
        SendMessageA(s, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return s;
    };
    // The black frame round the palette preview, see-through so the preview and its texts show.
    HWND frameAround = CreateWindowExA(WS_EX_TRANSPARENT, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 3, 63,
                                       314, 52, hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(PreviewFrame)),
                                       theApp.instance, nullptr);
    SendMessageA(frameAround, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    label(PaletteLabel, "", 9, 67, 60, 12, 0);
    QMRCGameState& state = doc_.Master();
    landPreview_ = new QMRMECTerrainPreview(this, LandPreview, 9, 80, state);
    label(LandName, "", 42, 90, 192, 12, 0);
    troopPreview_ = new QMRMECUnitPreview(this, TroopPreview, 9, 80, state);
    ShowWindow(troopPreview_->hwnd, SW_HIDE);
    label(WeaponName, "", 42, 90, 192, 12, 0);
    AddButton(ExtendButton, 0, "拡", "拡張情報を表示", 308, 158, 16);
    ShowWindow(AddButton(ShrinkButton, 1, "縮", "拡張情報を隠す", 308, 158, 16), SW_HIDE);
    // The extended pane below the visible part: the hex under the mouse.
    label(CoordinateText, "", 9, 180, 126, 12, 0);
    hexPreview_ = new QMRMECTerrainPreview(this, HexLandPreview, 9, 194, state);
    label(HexLandName, "", 42, 204, 192, 12, 0);
    for (int r = 0; r < kTroopRows; ++r) {
        rowPreviews_[r] = new QMRMECSideClassPreview(this, FirstTroopPreview + r, 9, 230 + 16 * r, r, state);
        label(FirstTroopName + r, "", 43, 232 + 16 * r, 192, 12, 0);
    }
    DescribeHex(-1, -1);
    RestorePlacement(kClassName, false, false);
    RECT placed;
    GetWindowRect(hwnd, &placed);
    MoveInWorkArea(placed.left, placed.top, frame.right - frame.left, frame.bottom - frame.top, FALSE, 1);
    RefreshAll();
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
}

// The toggles are four-state strip buttons: a switch that cannot be changed now still shows
// whether it is on.
HWND QMRMECToolWindow::AddButton(int id, int index, const char* face, const char* tip, int x, int y, int size) {
    swCFourStateStripButton* button;
    if (size == 16)
        button = new swCButton16x16(this, index, id, x, y);
    else if (size == 26)
        button = new swCButton26x26(this, index, id, x, y);
    else
        button = new swCButton20x20(this, index, id, x, y);
    SetWindowTextA(button->hwnd, face);  // its name for screen readers; the picture shows it
    if (tips_) tips_->AddTool(button->hwnd, tip);
    return button->hwnd;
}

void QMRMECToolWindow::Hold(int id, bool down) {
    if (auto* button = dynamic_cast<swCFourStateStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, id))))
        button->SetHeldDown(down);
}

bool QMRMECToolWindow::IsHeldDown(int id) const {
    const auto* button = dynamic_cast<swCFourStateStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, id)));
    return button && button->HeldDown();
}

void QMRMECToolWindow::RefreshWindowButtons() {
    for (const WindowButton& b : kWindowButtons) Hold(b.id, windowOpen && windowOpen(b.id));
}

void QMRMECToolWindow::RefreshAll() {
    RefreshPlacementMode();
    RefreshDrawKind();
    RefreshTroopTool();
    RefreshSwitches();
    RefreshSelection();
    RefreshEnabling();
}

void QMRMECToolWindow::RefreshPlacementMode() {
    const int mode = doc_.tool.placementMode;
    for (int m = 0; m <= kPlaceArea; ++m) Hold(FirstModeButton + m, m == mode);
    EnableWindow(GetDlgItem(hwnd, LandPaletteButton), mode == kPlaceTerrain);
    EnableWindow(GetDlgItem(hwnd, TroopPaletteButton), mode == kPlaceTroop || mode == kPlaceReinforcement);
    EnableWindow(GetDlgItem(hwnd, BorderPaletteButton), mode == kPlaceBorderLine);
    EnableWindow(GetDlgItem(hwnd, MinePaletteButton), mode == kPlaceMine);
    for (const auto& k : kDrawKindOf) {
        bool on = mode == kPlaceTerrain;
        if (mode == kPlaceBorderLine) on = k[1] == 0 || k[1] == 1 || k[1] == 2 || k[1] == 5;
        if (mode == kPlaceArea) on = k[1] == 0 || k[1] == 4;
        EnableWindow(GetDlgItem(hwnd, k[0]), on);
    }
    const bool troops = mode == kPlaceTroop || mode == kPlaceReinforcement;
    for (int id = PlaceTroopButton; id <= DeleteTroopButton; ++id) EnableWindow(GetDlgItem(hwnd, id), troops);
    RefreshBrush();
    const char* label = mode == kPlaceTerrain ? "地形ﾊﾟﾚｯﾄ:" : mode == kPlaceTroop ? "部隊ﾊﾟﾚｯﾄ:"
                                                          : mode == kPlaceReinforcement ? "増援ﾊﾟﾚｯﾄ:" : "";
    SetDlgItemTextA(hwnd, PaletteLabel, label);
    ShowWindow(GetDlgItem(hwnd, LandName), mode == kPlaceTerrain ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, LandPreview), mode == kPlaceTerrain ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, WeaponName), troops ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, TroopPreview), troops ? SW_SHOW : SW_HIDE);
}

void QMRMECToolWindow::RefreshDrawKind() {
    for (const auto& k : kDrawKindOf) Hold(k[0], doc_.tool.drawKind == k[1]);
    if (doc_.tool.drawKind == 3) doc_.penSize = 0;  // a copy is taken cell for cell
    RefreshBrush();
}

void QMRMECToolWindow::RefreshBrush() {
    const bool uses = doc_.IsAreaToolMode();
    EnableWindow(GetDlgItem(hwnd, SingleHexButton), uses);
    EnableWindow(GetDlgItem(hwnd, MegaHexButton), uses);
    Hold(SingleHexButton, doc_.penSize == 0);
    Hold(MegaHexButton, doc_.penSize != 0);
    Hold(UnderlayOnlyButton, doc_.underlayMode == 0);
    Hold(MapOnlyButton, doc_.underlayMode == 1);
    Hold(SeeThroughButton, doc_.underlayMode == 2);
}

void QMRMECToolWindow::RefreshTroopTool() {
    Hold(PlaceTroopButton, doc_.tool.troopTool == 0);
    Hold(MoveTroopButton, doc_.tool.troopTool == 1);
    Hold(DeleteTroopButton, doc_.tool.troopTool == 2);
}

void QMRMECToolWindow::RefreshSwitches() {
    Hold(HexFrameButton, doc_.showHexFrame == 1);
    Hold(TroopsButton, doc_.showTroops == 1);
    Hold(TerrainLabelsButton, doc_.showTerrainLabels == 1);
    Hold(VictoryLabelsButton, doc_.showVictoryLabels == 1);
    Hold(BorderLinesButton, doc_.showBorderLines == 1);
    Hold(Zoom0Button, doc_.zoom == 0);
    Hold(Zoom1Button, doc_.zoom == 1);
    Hold(Zoom2Button, doc_.zoom == 2);
}

void QMRMECToolWindow::RefreshEnabling() {
    // No mode change while a troop is picked, a copy is held or an auto-move route is set.
    const bool free = !doc_.tool.troopPicked && !doc_.tool.copyHeld && !doc_.IsAutoMoveEditing();
    for (int m = 0; m <= kPlaceArea; ++m) EnableWindow(GetDlgItem(hwnd, FirstModeButton + m), free);
    if (doc_.tool.placementMode == kPlaceTerrain)
        for (const auto& k : kDrawKindOf) EnableWindow(GetDlgItem(hwnd, k[0]), !doc_.tool.copyHeld);
    if (doc_.tool.placementMode == kPlaceTroop || doc_.tool.placementMode == kPlaceReinforcement)
        for (int id = PlaceTroopButton; id <= DeleteTroopButton; ++id) EnableWindow(GetDlgItem(hwnd, id), free);
}

void QMRMECToolWindow::RefreshSelection() {
    const LandRecord* land = doc_.Land(doc_.tool.land);
    SetDlgItemTextA(hwnd, LandName, land ? Name(land->name, sizeof land->name).c_str() : "");
    const WeaponRecord* weapon = doc_.Weapon(doc_.tool.weaponId);
    SetDlgItemTextA(hwnd, WeaponName, weapon ? Name(weapon->name, sizeof weapon->name).c_str() : "");
    const EditToolState& t = doc_.tool;
    if (landPreview_) landPreview_->SetCell(t.owner, t.land, t.value, t.destroyed != 0);
    if (troopPreview_) troopPreview_->SetUnit(t.side, t.weaponId);
}

void QMRMECToolWindow::ShowExtendedPane(bool shown) {
    RECT window;
    GetWindowRect(hwnd, &window);
    SetWindowPos(hwnd, nullptr, 0, 0, window.right - window.left,
                 (shown ? kExtendedHeight : kClientHeight) + frameHeight_, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(GetDlgItem(hwnd, ShrinkButton), shown ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, ExtendButton), shown ? SW_HIDE : SW_SHOW);
}

void QMRMECToolWindow::DescribeHex(int col, int row) {
    shownCol_ = col, shownRow_ = row;
    for (int r = 0; r < kTroopRows; ++r) rowSide_[r] = -1, rowSlot_[r] = -1;
    const ScenarioCellRecord* cell = doc_.mapLoaded ? doc_.CellA(col, row) : nullptr;
    if (!cell) {
        SetDlgItemTextA(hwnd, CoordinateText, "座標(x,y) = (---,---)");
        if (hexPreview_) hexPreview_->SetCell(0, 0, 0, false);
        const LandRecord* land = doc_.Land(0);
        SetDlgItemTextA(hwnd, HexLandName, land ? Name(land->name, sizeof land->name).c_str() : "");
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "座標(x,y) = (%3d,%3d)", col, row);
        SetDlgItemTextA(hwnd, CoordinateText, text);
        if (hexPreview_) hexPreview_->SetCell(cell->owner, cell->land, CellPreviewImage(doc_, *cell), cell->destroyed == 1);
        const LandRecord* land = doc_.Land(cell->land);
        SetDlgItemTextA(hwnd, HexLandName, land ? Name(land->name, sizeof land->name).c_str() : "");
        for (const TroopRef& ref : doc_.CollectCellTroops(col, row)) {
            const TroopRecord* troop = doc_.Troop(ref.code, ref.index);
            const WeaponRecord* weapon = troop ? doc_.Weapon(troop->weaponId) : nullptr;
            if (!weapon) continue;
            const int layer = weapon->GetAltitude();
            if (layer < 0 || layer >= kTroopRows) continue;
            rowSide_[layer] = ref.code, rowSlot_[layer] = ref.index;
            if (rowPreviews_[layer]) rowPreviews_[layer]->SetWeapon(ref.code, troop->weaponId);
            SetDlgItemTextA(hwnd, FirstTroopName + layer, Name(troop->name, sizeof troop->name).c_str());
        }
    }
    for (int r = 0; r < kTroopRows; ++r) {
        if (rowSide_[r] >= 0) continue;
        if (rowPreviews_[r]) rowPreviews_[r]->Clear();
        SetDlgItemTextA(hwnd, FirstTroopName + r, "");
    }
}

bool QMRMECToolWindow::TroopNameIsGreen(int row) const {
    if (row < 0 || row >= kTroopRows || rowSide_[row] < 0 || !doc_.IsInside(shownCol_, shownRow_)) return false;
    const TroopRecord* troop = doc_.Troop(rowSide_[row], rowSlot_[row]);
    if (!troop) return false;
    return troop->autoMove != 0 || (doc_.IsAutoMoveEditing() && doc_.IsAutoMoveTroop(rowSide_[row], rowSlot_[row]));
}

void QMRMECToolWindow::MapChanged(bool reloadGraphics) {
    if (!doc_.mapLoaded || !map_) return;
    if (doc_.redrawGrid) doc_.redrawGrid->SetAll();
    PostMessageA(map_, reloadGraphics ? EdMapMsgReloadSets : EdMapMsgRefreshAll, 0, 0);
}

void QMRMECToolWindow::SetPlacementMode(int mode) {
    if (mode == kPlaceReinforcement && doc_.mapHeader.turnLimit == 1) {
        swMessageBox(hwnd, "ターン制限が１になっています。\n増援部隊は配置できません。", "注意", MB_OK | MB_ICONWARNING);
        RefreshPlacementMode();
        return;
    }
    const int before = doc_.tool.placementMode;
    doc_.SetPlacementMode(mode);
    if (map_) PostMessageA(map_, EdMapMsgCancelPick, 0, 0);
    if (owner_) PostMessageA(owner_, 1145, 0, 0);  // the frame shows the mode's palette
    if ((before == kPlaceReinforcement) != (mode == kPlaceReinforcement)) MapChanged(false);  // other troops shown
    RefreshPlacementMode();
    RefreshDrawKind();
}

int QMRMECToolWindow::OnCommand(swCMessage& m, int id, int code) {
    if (code != BN_CLICKED) return swCWindow::OnCommand(m, id, code);
    if (id >= FirstModeButton && id <= FirstModeButton + kPlaceArea) {
        SetPlacementMode(id - FirstModeButton);
        return 1;
    }
    for (const auto& k : kDrawKindOf)
        if (k[0] == id) {
            doc_.tool.drawKind = k[1];
            RefreshDrawKind();
            return 1;
        }
    for (const WindowButton& b : kWindowButtons)
        if (b.id == id) {
            const bool open = !IsHeldDown(id);
            Hold(id, open);
            if (owner_) PostMessageA(owner_, open ? b.open : b.close, 0, 0);
            return 1;
        }
    switch (id) {
        case ExtendButton:
        case ShrinkButton:
            ShowExtendedPane(id == ExtendButton);
            return 1;
        case PlaceTroopButton:
        case MoveTroopButton:
        case DeleteTroopButton:
            doc_.tool.troopTool = id - PlaceTroopButton;
            if (id != MoveTroopButton && map_) PostMessageA(map_, EdMapMsgCancelPick, 0, 0);
            RefreshTroopTool();
            return 1;
        case SingleHexButton:
        case MegaHexButton:
            doc_.penSize = id == MegaHexButton ? 1 : 0;
            RefreshBrush();
            return 1;
        case UnderlayOnlyButton:
        case MapOnlyButton:
        case SeeThroughButton:
            doc_.underlayMode = id - UnderlayOnlyButton;
            if (map_) PostMessageA(map_, EdMapMsgRefreshAll, 0, 0);
            RefreshBrush();
            return 1;
        case HexFrameButton:
        case TroopsButton:
        case TerrainLabelsButton:
        case VictoryLabelsButton:
        case BorderLinesButton: {
            uint8_t& value = id == HexFrameButton ? doc_.showHexFrame
                             : id == TroopsButton ? doc_.showTroops
                             : id == TerrainLabelsButton ? doc_.showTerrainLabels
                             : id == VictoryLabelsButton ? doc_.showVictoryLabels
                                                         : doc_.showBorderLines;
            value = value == 1 ? 0 : 1;
            RefreshSwitches();
            MapChanged(false);
            return 1;
        }
        case Zoom0Button:
        case Zoom1Button:
        case Zoom2Button:
            doc_.zoom = static_cast<uint8_t>(id == Zoom0Button ? 0 : id == Zoom1Button ? 1 : 2);
            RefreshSwitches();
            MapChanged(true);
            return 1;
        default:
            return swCWindow::OnCommand(m, id, code);
    }
}

int QMRMECToolWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(kClassName);
            return 0;
        case WM_CLOSE:
            if (owner_) PostMessageA(owner_, 1139, 1, 0);
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        case WM_CTLCOLORSTATIC: {  // the labels on the window's own face colour
            HDC dc = reinterpret_cast<HDC>(m.wParam);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            const int id = GetDlgCtrlID(reinterpret_cast<HWND>(m.lParam));
            // Troops that move by themselves are named in green.
            SetTextColor(dc, TroopNameIsGreen(id - FirstTroopName) ? kAutoMoveGreen : GetSysColor(COLOR_BTNTEXT));
            m.result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case ToolMsgLandSelection:
        case ToolMsgTroopSelection:
            RefreshSelection();
            return 1;
        case ToolMsgDrawKind:
            RefreshDrawKind();
            return 1;
        case ToolMsgPlacementMode:
            RefreshPlacementMode();
            return 1;
        case ToolMsgEnabling:
            RefreshEnabling();
            return 1;
        case ToolMsgDescribeHex:
            DescribeHex(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
            return 1;
        case ToolMsgDescribeAgain:
            DescribeHex(shownCol_, shownRow_);
            return 1;
        case ToolMsgSwitches:
        case ToolMsgHexFrame:
        case ToolMsgTroopsShown:
        case ToolMsgTerrainLabelsShown:
        case ToolMsgVictoryLabelsShown:
        case ToolMsgBorderLinesShown:
            RefreshSwitches();
            return 1;
        case ToolMsgBrush:
        case ToolMsgUnderlay:
            RefreshBrush();
            return 1;
        case ToolMsgTroopTool:
            RefreshTroopTool();
            return 1;
        default:
            for (const MirrorOf& mirror : kMirrors)
                if (mirror.message == m.msg) {
                    Hold(mirror.button, windowOpen && windowOpen(mirror.button));
                    return 1;
                }
            return 0;
    }
}
