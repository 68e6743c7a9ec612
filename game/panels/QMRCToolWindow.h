// The tool window: a small frameless palette inside the main window with picture buttons
// for the most used commands (next troop and building, zoom, map overlays, information
// windows, end of phase or turn). Every click goes to the main window as a private
// message; the main window tells the palette back which buttons show pressed or enabled.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

class QMRCBoardQueries;
class QMRCGameState;
class swCStripButton;

// The information windows that have a toggle on the palette.
enum class QMRCToolInfoWindow { WeaponList, LandList, CountryInfo, TroopList, ConditionTable, RuleInfo };

// What the palette asks of the main window.
class QMRCToolWindowHost {
public:
    virtual ~QMRCToolWindowHost() = default;
    virtual int MapCellSize() const = 0;  // 16, 32 or 48
    virtual bool HexFramesShown() const = 0;
    virtual bool BorderLinesShown() const = 0;
    virtual bool IsInfoWindowOpen(QMRCToolInfoWindow window) const = 0;
    // The game as the palette reads it (the phase).
    virtual const QMRCBoardQueries& Board() const = 0;
    // A unit is selected for a command (the end buttons wait until it is done).
    virtual bool IsCommandActive() const = 0;
    virtual void PlayButtonSound() = 0;
    virtual void PostToMain(UINT message, WPARAM wParam) = 0;
};

// The palette's private messages (numbers private to its window class).
enum QMRCToolMessage : UINT {
    ToolZoomButtons = WM_USER + 105,
    ToolPhaseButtons = WM_USER + 106,
    ToolWeaponList = WM_USER + 107,
    ToolLandList = WM_USER + 108,
    ToolCountryInfo = WM_USER + 109,
    ToolTroopList = WM_USER + 110,
    ToolConditionTable = WM_USER + 111,
    ToolRuleInfo = WM_USER + 112,
    ToolLabels = WM_USER + 113,
    ToolFlipHexFrames = WM_USER + 114,
    ToolDisableAll = WM_USER + 115,
    ToolEnableEndPhase = WM_USER + 116,
    ToolDisableEndPhase = WM_USER + 117,
    ToolDisableEnds = WM_USER + 118,
    ToolEnableEnds = WM_USER + 119,
    ToolDisableEndTurn = WM_USER + 120,
    ToolEnableEndTurn = WM_USER + 121,
    ToolFlipBorderLines = WM_USER + 122,
    ToolFlipSupplyLines = WM_USER + 123,
};

class QMRCToolWindow : public swCWindow {
public:
    static const char* const ClassName;  // "QMRC_TOOLWINDOW_CNAME", also the placement name
    // The client area, the shadow at its right and bottom included.
    static const int ClientWidth = 176, ClientHeight = 224, Shadow = 8;

    QMRCToolWindow(swCWindow* parent, QMRCGameState& state, QMRCToolWindowHost& host);
    ~QMRCToolWindow() override;

    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    bool IsPressed(int id) const;
    bool IsEnabled(int id) const;
    bool IsShown(int id) const;

private:
    void CreateButtons();
    void UpdatePhaseButtons();
    void UpdateZoomButtons();
    void SetPressed(int id, bool pressed);
    void FlipPressed(int id) { SetPressed(id, !IsPressed(id)); }
    void Enable(int id, bool enabled);
    void Show(int id, bool shown);
    void ApplyShadowRegion();
    swCStripButton* Button(int id) const;

    QMRCGameState& state_;
    QMRCToolWindowHost& host_;
    std::unique_ptr<swCBitmap> background_;
    swCStripButton* buttons_[17] = {};  // by id - 1000
};
