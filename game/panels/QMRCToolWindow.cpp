#include "game/panels/QMRCToolWindow.h"

#include <string>

#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swSettings.h"
#include "framework/swStripButtonFamily.h"
#include "game/panels/QMRCRuleDisplay.h"
#include "game/panels/QMRCTroopCommandWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCToolWindow::ClassName = "QMRC_TOOLWINDOW_CNAME";

namespace {

enum ToolId {
    NextTroop = 1000, NextBuilding = 1001, TroopList = 1002, CountryInfo = 1003, ConditionTable = 1004,
    RuleInfo = 1005, Zoom16 = 1006, Zoom32 = 1007, Zoom48 = 1008, WeaponList = 1009, LandList = 1010,
    HexFrames = 1011, Labels = 1012, BorderLines = 1013, SupplyLines = 1014, EndPhase = 1015, EndTurn = 1016,
};

// A button of the palette: class, cell, place and its click's main-window message.
struct ToolButton {
    int id;
    int kind;  // 0: 80 x 24, 1: 40 x 24, 2: 160 x 24
    int cell, x, y;
    UINT message;
};

// In the order they are made.
const ToolButton kButtons[] = {
    {NextTroop, 0, 0, 4, 4, QMRCMainMsg::NextTroop},
    {NextBuilding, 0, 1, 84, 4, QMRCMainMsg::NextBuilding},
    {Zoom16, 1, 0, 44, 32, QMRCMainMsg::MapScale},
    {Zoom32, 1, 1, 84, 32, QMRCMainMsg::MapScale},
    {Zoom48, 1, 2, 124, 32, QMRCMainMsg::MapScale},
    {HexFrames, 0, 2, 4, 56, QMRCMainMsg::ToggleHexFrames},
    {Labels, 0, 3, 84, 56, QMRCMainMsg::ToggleMapLabels},
    {BorderLines, 0, 4, 4, 80, QMRCMainMsg::ToggleBorderLines},
    {SupplyLines, 0, 5, 84, 80, QMRCMainMsg::ToggleSupplyLines},
    {WeaponList, 0, 6, 4, 108, QMRCMainMsg::ToggleWeaponList},
    {LandList, 0, 7, 84, 108, QMRCMainMsg::ToggleLandList},
    {TroopList, 0, 8, 4, 132, QMRCMainMsg::ToggleTroopList},
    {CountryInfo, 0, 9, 84, 132, QMRCMainMsg::ToggleCountryInfo},
    {ConditionTable, 0, 10, 4, 156, QMRCMainMsg::ToggleConditionInfo},
    {RuleInfo, 0, 11, 84, 156, QMRCMainMsg::ToggleRuleInfo},
    {EndPhase, 2, 0, 4, 188, QMRCMainMsg::EndActionPhase},
    {EndTurn, 2, 1, 4, 188, QMRCMainMsg::EndTurn},
};

const ToolButton* FindButton(int id) {
    for (const ToolButton& b : kButtons)
        if (b.id == id) return &b;
    return nullptr;
}

// The information window behind each toggle button.
struct InfoToggle {
    int id;
    QMRCToolInfoWindow window;
    UINT latchMessage;
};
const InfoToggle kInfoToggles[] = {
    {WeaponList, QMRCToolInfoWindow::WeaponList, ToolWeaponList},
    {LandList, QMRCToolInfoWindow::LandList, ToolLandList},
    {CountryInfo, QMRCToolInfoWindow::CountryInfo, ToolCountryInfo},
    {TroopList, QMRCToolInfoWindow::TroopList, ToolTroopList},
    {ConditionTable, QMRCToolInfoWindow::ConditionTable, ToolConditionTable},
    {RuleInfo, QMRCToolInfoWindow::RuleInfo, ToolRuleInfo},
};

}  // namespace

QMRCToolWindow::QMRCToolWindow(swCWindow* parentWindow, QMRCGameState& state, QMRCToolWindowHost& host)
    : swCWindow(ClassName, parentWindow, 0), state_(state), host_(host) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    try {
        std::string path;
        QMRCGameState::MakeDataPath(path, "tool_bg.bmp", DataKindBitmap);
        background_.reset(new swCBitmap);
        background_->LoadFile(path.c_str(), 0);
    } catch (const swCError& error) {
        error.Show(parentWindow ? parentWindow->hwnd : nullptr, nullptr);
        background_.reset();  // the palette is built without its face
    }
}

QMRCToolWindow::~QMRCToolWindow() = default;

swCStripButton* QMRCToolWindow::Button(int id) const {
    const int slot = id - NextTroop;
    return slot >= 0 && slot < 17 ? buttons_[slot] : nullptr;
}

bool QMRCToolWindow::IsPressed(int id) const {
    swCStripButton* b = Button(id);
    return b && b->alwaysPushed;
}

bool QMRCToolWindow::IsEnabled(int id) const {
    swCStripButton* b = Button(id);
    return b && b->hwnd && IsWindowEnabled(b->hwnd);
}

bool QMRCToolWindow::IsShown(int id) const {
    swCStripButton* b = Button(id);
    return b && b->hwnd && (GetWindowLongA(b->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void QMRCToolWindow::SetPressed(int id, bool pressed) {
    swCStripButton* b = Button(id);
    if (!b || !b->hwnd || b->alwaysPushed == pressed) return;
    b->alwaysPushed = pressed;
    InvalidateRect(b->hwnd, nullptr, FALSE);
}

void QMRCToolWindow::Enable(int id, bool enabled) {
    if (swCStripButton* b = Button(id))
        if (b->hwnd) EnableWindow(b->hwnd, enabled ? TRUE : FALSE);
}

void QMRCToolWindow::Show(int id, bool shown) {
    if (swCStripButton* b = Button(id))
        if (b->hwnd) ShowWindow(b->hwnd, shown ? SW_SHOWNA : SW_HIDE);
}

bool QMRCToolWindow::Create() {
    style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    x = 0;
    y = 0;
    width = 40;
    height = 40;
    if (!swCWindow::Create()) return false;
    int left = state_.options.leftInfoPanel ? state_.GetInfoPanelWidth() : GetSystemMetrics(SM_CXVSCROLL);
    int top = 0;
    const int savedLeft = swCSettings("WindowInfo", (std::string(ClassName) + "WindowPosLeft").c_str()).ReadInt(-1);
    const int savedTop = swCSettings("WindowInfo", (std::string(ClassName) + "WindowPosTop").c_str()).ReadInt(-1);
    if (savedLeft != -1 && savedTop != -1) left = savedLeft, top = savedTop;
    MoveInWorkArea(left, top, ClientWidth, ClientHeight, FALSE, 1);
    CreateButtons();
    UpdatePhaseButtons();
    ApplyShadowRegion();
    ShowWindow(hwnd, SW_SHOWNA);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(hwnd);
    return true;
}

void QMRCToolWindow::CreateButtons() {
    for (const ToolButton& b : kButtons) {
        swCStripButton* button = nullptr;
        if (b.kind == 0)
            button = new swCToolButton80x24(this, b.cell, b.id, b.x, b.y);
        else if (b.kind == 1)
            button = new swCToolButton40x24(this, b.cell, b.id, b.x, b.y);
        else
            button = new swCToolButton160x24(this, b.cell, b.id, b.x, b.y);
        button->latch = false;  // the pressed look follows the game, set below
        buttons_[b.id - NextTroop] = button;
    }
    UpdateZoomButtons();
    SetPressed(HexFrames, host_.HexFramesShown());
    SetPressed(Labels, state_.options.mapOnLabel || state_.options.mapOnWinLabel);
    SetPressed(BorderLines, host_.BorderLinesShown());
    SetPressed(SupplyLines, state_.options.supplyLine);
    Show(SupplyLines, state_.GetRuleOption(RuleSwitchId::SupplyLine) != 0);
    for (const InfoToggle& toggle : kInfoToggles) SetPressed(toggle.id, host_.IsInfoWindowOpen(toggle.window));
    Show(EndPhase, false);
    Enable(EndTurn, false);
}

void QMRCToolWindow::UpdateZoomButtons() {
    const int cell = host_.MapCellSize();
    const int ids[3] = {Zoom16, Zoom32, Zoom48};
    const int sizes[3] = {16, 32, 48};
    for (int i = 0; i < 3; ++i) {
        SetPressed(ids[i], cell == sizes[i]);
        Enable(ids[i], cell != sizes[i]);
    }
}

void QMRCToolWindow::UpdatePhaseButtons() {
    if (state_.gameRunning && state_.waitingForUser) {
        const bool endPhase = host_.Board().GetPhase() == kPhaseAction && state_.GetRuleOption(RuleSwitchId::Production) != 0;
        Show(EndPhase, endPhase);
        Enable(EndPhase, endPhase);
        Show(EndTurn, !endPhase);
        Enable(EndTurn, !endPhase);
        Enable(NextTroop, true);
        Enable(NextBuilding, true);
    } else {
        Enable(EndPhase, false);
        Show(EndPhase, false);
        Show(EndTurn, true);
        Enable(EndTurn, false);
        Enable(NextTroop, false);
        Enable(NextBuilding, false);
    }
}

void QMRCToolWindow::ApplyShadowRegion() {
    // The troop command window's shape: the face, and at its right and bottom a shadow of
    // Shadow pixels of which every other pixel lets the map show through.
    HRGN region = QMRCTroopCommandWindow::CreateShadowRegion(ClientWidth, ClientHeight);
    if (region && !SetWindowRgn(hwnd, region, FALSE)) DeleteObject(region);
}

int QMRCToolWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_NCHITTEST:
        m.result = HTCAPTION;
        return 1;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        m.result = TRUE;
        return 1;
    case WM_CLOSE:
        host_.PostToMain(QMRCMainMsg::CloseTool, 0);
        return 1;
    case WM_DESTROY:
        SavePlacement(ClassName);
        return 0;
    case WM_ERASEBKGND:
        m.result = 1;
        return 1;
    case WM_PAINT: {
        swCPaintDC paint(hwnd);
        if (background_ && background_->Handle()) {
            const SIZE size = background_->GetSize();
            paint.DrawBitmap(0, 0, background_->Handle(), RECT{0, 0, size.cx, size.cy});
        } else {
            paint.FillRect(0, 0, ClientWidth - 1, ClientHeight - 1, RGB(0, 0, 0));  // the shadow's dots
            paint.FillRect(0, 0, ClientWidth - Shadow - 1, ClientHeight - Shadow - 1, GetSysColor(COLOR_BTNFACE));
        }
        m.result = 0;
        return 1;
    }
    case ToolZoomButtons:
        UpdateZoomButtons();
        return 1;
    case ToolPhaseButtons:
        UpdatePhaseButtons();
        UpdateWindow(hwnd);
        return 1;
    case ToolWeaponList:
    case ToolLandList:
    case ToolCountryInfo:
    case ToolTroopList:
    case ToolConditionTable:
    case ToolRuleInfo:
        for (const InfoToggle& toggle : kInfoToggles)
            if (toggle.latchMessage == m.msg) SetPressed(toggle.id, host_.IsInfoWindowOpen(toggle.window));
        return 1;
    case ToolLabels:
        SetPressed(Labels, state_.options.mapOnLabel || state_.options.mapOnWinLabel);
        return 1;
    case ToolFlipHexFrames:
        FlipPressed(HexFrames);
        return 1;
    case ToolFlipBorderLines:
        FlipPressed(BorderLines);
        return 1;
    case ToolFlipSupplyLines:
        FlipPressed(SupplyLines);
        return 1;
    case ToolDisableAll:
        Enable(EndPhase, false);
        Enable(EndTurn, false);
        Enable(NextTroop, false);
        Enable(NextBuilding, false);
        return 1;
    case ToolEnableEndPhase:
    case ToolDisableEndPhase:
        Enable(EndPhase, m.msg == ToolEnableEndPhase);
        return 1;
    case ToolDisableEnds:
    case ToolEnableEnds:
        Enable(EndPhase, m.msg == ToolEnableEnds);
        Enable(EndTurn, m.msg == ToolEnableEnds);
        return 1;
    case ToolDisableEndTurn:
    case ToolEnableEndTurn:
        Enable(EndTurn, m.msg == ToolEnableEndTurn);
        return 1;
    default:
        return 0;
    }
}

int QMRCToolWindow::OnCommand(swCMessage&, int id, int) {
    const ToolButton* button = FindButton(id);
    if (!button) return 0;
    if (id == EndPhase || id == EndTurn) {
        if (host_.IsCommandActive()) return 1;  // a unit is still being commanded
    }
    if (state_.options.playSe) host_.PlayButtonSound();
    switch (id) {
    case NextTroop:
    case NextBuilding: {
        auto* tool = static_cast<swCToolButton80x24*>(Button(id));
        if (!tool->pushedOnce) return 1;
        tool->pushedOnce = false;
        host_.PostToMain(button->message, 0);
        return 1;
    }
    case Zoom16:
    case Zoom32:
    case Zoom48:
        FlipPressed(id);
        host_.PostToMain(button->message, id == Zoom16 ? 16 : id == Zoom32 ? 32 : 48);
        return 1;
    case EndPhase:
        Enable(EndPhase, false);
        host_.PostToMain(button->message, 0);
        return 1;
    case EndTurn:
        Enable(EndTurn, false);
        // Without production the turn ends with the action phase.
        host_.PostToMain(state_.GetRuleOption(RuleSwitchId::Production) ? QMRCMainMsg::EndTurn
                                                                          : QMRCMainMsg::EndActionPhase,
                         0);
        return 1;
    default:
        FlipPressed(id);
        host_.PostToMain(button->message, 0);
        return 1;
    }
}
