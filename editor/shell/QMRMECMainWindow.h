// The editor's frame: the menu, the map window as its only child, the window title, the
// menu's state and the commands (file commands with the save-changes prompt among them).
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/shell/QMRMECRememberedOptions.h"
#include "framework/swFrameWindow.h"
#include "game/uikit/QMRCScreenSaverSwitch.h"

class QMRMECDocument;
class QMRMECFloatingWindows;
class QMRMECListWindows;

// The frame's private messages that other windows post to it.
namespace QMRMECMainMsg {
enum : UINT {
    UpdateTitle = WM_USER + 120,          // 1144
    ShowPalettesForMode = WM_USER + 121,  // 1145
    TroopsEdited = WM_USER + 134,         // 1158: the troops or the reinforcement turn shown changed
    // Editor lists
    ShowTroopList = WM_USER + 126,           // 1150
    CloseTroopList = WM_USER + 127,          // 1151
    ToggleTroopListOption = WM_USER + 143,   // 1167
    // Floating windows kept above the frame
    RestackOwnedWindows = WM_USER + 310,  // 1334
};
}  // namespace QMRMECMainMsg

class QMRMECMainWindow : public swCFrameWindow {
public:
    static const char* const ClassName;  // "VH2004ME_MAINWINDOW_CNAME", also the instance mutex
    static const char* const ProductTitle;

    explicit QMRMECMainWindow(QMRMECDocument& document);
    ~QMRMECMainWindow() override;

    // Creates and shows the frame with its map window, then starts a new map. False when
    // the frame could not be made.
    bool Open();

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    void OnInitMenuPopup(HMENU popup, int position);

    // ---- File commands (each asks before it replaces the document) ----------------------
    // True when the caller may go on: nothing unsaved, saved, or the user chose not to.
    bool AskSaveChanges();
    void NewMap();
    void OpenMap();
    void SaveIntermediate();
    bool SaveIntermediateAs();
    void SaveAsScenario(int kind);  // 0 map file, 1 scenario (simple-mode map in simple mode)
    void Exit();
    void SwitchMode();
    // Import of a map or scenario of the older formats.
    void ImportLegacy();
    // The whole map written as a bitmap file at the current zoom.
    void ExportBitmap();
    // The underlay picture: read from a file or taken from the clipboard, placed with the
    // underlay position dialog and handed to the map window; or placed anew.
    void OpenEbauche();
    void PasteEbauche();
    void MoveEbauche();

    // The game's own windows over the master data the editor shares with the game: the rule
    // list, the user production types (edit, read or write, by the command) and the side
    // colours; the editor's windows that show what they change follow.
    void OpenRuleList();
    void OpenProductTypes(int command);
    void CustomizeColours();

    // The title the frame shows now.
    std::string MakeTitle() const;
    void UpdateTitle();
    HWND MapWindow() const { return mapWindow_; }
    QMRMECDocument& Document() { return doc_; }
    QMRMECListWindows& Lists() { return *lists_; }
    QMRMECFloatingWindows& Floating() { return *floating_; }
    // What the editor's windows remember between openings; the frame lasts the whole run.
    QMRMECRememberedOptions& Remembered() { return remembered_; }

    // True when the command is carried out by this build (others are shown greyed).
    static bool IsBuiltCommand(int id);
    // The menu's rule for the command now; the command runs only when it holds, so an
    // accelerator obeys the same rule as its menu item.
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;

private:
    bool IsLoaded() const;
    bool IsFree() const;
    bool HasUnderlay() const;  // the map window holds a picture to move
    void RefreshAfterDocumentChange();
    void RedrawMap();
    void Undo(bool redo);
    void SetPlacementMode(int mode);
    // The palette and the auto-move window of the placement mode shown, the others hidden.
    void ShowWindowsForMode();
    void SetZoom(int zoom);
    void FlipDisplay(unsigned char& flag, UINT toolMessage);  // and the tool window's button
    void SetUnitIconStyle(int style);
    void ShowMapCheckFindings();
    void OpenHelp();

    QMRMECDocument& doc_;
    HWND mapWindow_ = nullptr;
    QMRCScreenSaverSwitch screenSaverOff_;  // off while the frame lives, the user's setting back after
    std::string caption_;
    QMRMECRememberedOptions remembered_;  // before the windows that read it
    std::unique_ptr<QMRMECListWindows> lists_;  // editor lists
    std::unique_ptr<QMRMECFloatingWindows> floating_;  // tool window, palettes, overview, counts
};

