// The tool window: the placement modes, the frame's window buttons, the zoom and display
// switches, the draw kinds, the troop tools, the brush size and the underlay display, and
// a preview of the palette selection. It writes the document's tool state directly and
// tells the map window (and the frame, for its windows) what changed.
#pragma once
#include <windows.h>

#include <functional>

#include "framework/swWindow.h"

class QMRMECDocument;
class QMRMECSideClassPreview;
class QMRMECTerrainPreview;
class QMRMECUnitPreview;
class swCToolTip;

class QMRMECToolWindow : public swCWindow {
public:
    static const char* const kClassName;
    enum Control {
        HqButton = 1000, LandPaletteButton = 1001, TroopPaletteButton = 1002, BorderPaletteButton = 1003,
        MinePaletteButton = 1004, BuildCountButton = 1005, TroopListButton = 1006, WeaponListButton = 1007,
        LabelListButton = 1008, TroopLabelListButton = 1009, LandInfoButton = 1010, HexFrameButton = 1011,
        Zoom2Button = 1012, Zoom1Button = 1013, Zoom0Button = 1014, LandMoveButton = 1015, LandAvoidButton = 1016,
        TransportLandButton = 1017, FirstModeButton = 1018,  // 1018-1024: placement modes 0-6
        PenButton = 1025, LineButton = 1026, BoxButton = 1027, CopyButton = 1028, RemoveButton = 1029,
        FillButton = 1030, PlaceTroopButton = 1031, MoveTroopButton = 1032, DeleteTroopButton = 1033,
        SingleHexButton = 1034, MegaHexButton = 1035, PaletteLabel = 1036, LandName = 1037, WeaponName = 1038,
        PreviewFrame = 1042, UnderlayOnlyButton = 1043, MapOnlyButton = 1044, SeeThroughButton = 1045,
        TroopsButton = 1062, TerrainLabelsButton = 1063, VictoryLabelsButton = 1064, BorderLinesButton = 1065,
        CoordinateText = 1039, LandPreview = 1040, TroopPreview = 1041, ExtendButton = 1046, ShrinkButton = 1047,
        HexLandPreview = 1048, HexLandName = 1049, FirstTroopName = 1050,  // 1050-1055: one per altitude row
        FirstTroopPreview = 1056,                                          // 1056-1061
    };
    static const int kTroopRows = 6;
    // Messages the frame and the map window post to it.
    enum Message : UINT {
        ToolMsgLandSelection = 1138, ToolMsgDrawKind = 1140, ToolMsgPlacementMode = 1143,
        ToolMsgTroopSelection = 1144, ToolMsgEnabling = 1156, ToolMsgDescribeHex = 1139,
        ToolMsgDescribeAgain = 1154, ToolMsgSwitches = 1137,
        // The frame's menu changed one of the window's settings: the buttons that show it follow.
        ToolMsgHexFrame = 1136, ToolMsgBrush = 1141, ToolMsgUnderlay = 1142, ToolMsgTroopsShown = 1150,
        ToolMsgTerrainLabelsShown = 1151, ToolMsgVictoryLabelsShown = 1152, ToolMsgBorderLinesShown = 1153,
        ToolMsgTroopTool = 1155,
    };

    QMRMECToolWindow(HWND owner, QMRMECDocument& doc);
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // The map window it tells of display changes (may be null).
    void SetMapWindow(HWND map) { map_ = map; }
    bool IsHeldDown(int id) const;

    void RefreshAll();
    // Which windows exist, by window button id; asked when the frame posts a button's
    // mirror message and by RefreshWindowButtons.
    std::function<bool(int buttonId)> windowOpen;
    // Every window button held down exactly while its window exists.
    void RefreshWindowButtons();
    // The extended pane: the hex under the mouse, its land and the troops on each layer.
    void ShowExtendedPane(bool shown);
    void DescribeHex(int col, int row);

private:
    // A toggle of the strip of its size (16, 20 or 26 pixels), at the strip column `index`.
    HWND AddButton(int id, int index, const char* face, const char* tip, int x, int y, int size);
    void Hold(int id, bool down);
    void RefreshPlacementMode();
    void RefreshDrawKind();
    void RefreshBrush();
    void RefreshTroopTool();
    void RefreshSwitches();
    void RefreshEnabling();
    void RefreshSelection();
    void SetPlacementMode(int mode);
    void MapChanged(bool reloadGraphics);
    bool TroopNameIsGreen(int row) const;

    QMRMECDocument& doc_;
    HWND owner_;
    HWND map_ = nullptr;
    swCToolTip* tips_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;  // what the window adds around its client area
    int shownCol_ = -1, shownRow_ = -1;
    int rowSide_[kTroopRows], rowSlot_[kTroopRows];  // the troop each row shows (side -1: none)
    QMRMECTerrainPreview* landPreview_ = nullptr;
    QMRMECUnitPreview* troopPreview_ = nullptr;
    QMRMECTerrainPreview* hexPreview_ = nullptr;
    QMRMECSideClassPreview* rowPreviews_[kTroopRows] = {};
};
