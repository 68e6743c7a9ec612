// Resource ids shared by the programs' resource scripts and their sources.
#pragma once

#define IDS_PROGRAM_TITLE 1

// ---- The game's menus, accelerators, icon and dialogs -------------------------------------
#define IDR_MENU_NORMAL 102
#define IDR_MENU_SIMPLE 103
#define IDR_ACCELERATORS 130
#define IDI_GAME 127
#define IDD_SAVE_CONFIRM 124
#define IDD_ABOUT 126
#define IDD_PHASE_ANNOUNCE 153
#define IDC_MAP_DRAG 1000  // the map's right-button drag

// Menu commands of the game's main window.
#define IDM_TROOP_LIST 40001
#define IDM_WEAPON_LIST 40002
#define IDM_LAND_LIST 40003
#define IDM_COUNTRY_INFO 40004
#define IDM_CONDITION_INFO 40005
#define IDM_NEW_GAME 40007
#define IDM_EXIT 40008
#define IDM_SCALE_32 40009
#define IDM_HEX_FRAMES 40010
#define IDM_SCALE_16 40011
#define IDM_LOAD_GAME 40012
#define IDM_SAVE_GAME 40013
#define IDM_SAVE_GAME_AS 40014
#define IDM_ENVIRONMENT 40015
#define IDM_END_ACTION_PHASE 40018
#define IDM_END_TURN 40019
#define IDM_RULE_INFO 40020
#define IDM_TOOL_WINDOW 40021
#define IDM_SEARCH_HIGH 40026
#define IDM_SEARCH_LOW 40027
#define IDM_SEARCH_GROUND 40028
#define IDM_SEARCH_SEA 40029
#define IDM_SEARCH_UNDERSEA 40030
#define IDM_SUPPLY_ALL 40031
#define IDM_NEXT_TROOP 40032
#define IDM_NEXT_BUILDING 40033
#define IDM_PRODUCT_TYPE_EDIT 40034
#define IDM_PRODUCT_TYPE_READ 40035
#define IDM_PRODUCT_TYPE_WRITE 40036
#define IDM_RESUME 40042
#define IDM_CHANGE_PLAYER 40043
#define IDM_SURRENDER 40044
#define IDM_ABOUT 40045
#define IDM_RULE_LIST 40048
#define IDM_END_GAME 40049
#define IDM_TROOPS_HIGH 40050
#define IDM_TROOPS_LOW 40051
#define IDM_TROOPS_GROUND 40052
#define IDM_TROOPS_SEA 40053
#define IDM_TROOPS_UNDERSEA 40054
#define IDM_LAND_MOVE_LIST 40055
#define IDM_STOP_THINK 40056
#define IDM_HELP 40059
#define IDM_LAND_TRANSPORT_LIST 40060
#define IDM_ORDER_SHEET 40061
#define IDM_DELEGATE_TURN 40063
#define IDM_END_DELEGATION 40064
#define IDM_WEB_PAGE 40065
#define IDM_LAND_AVOID_LIST 40066
#define IDM_NEXT_SCALE 40067
#define IDM_END_PHASE_KEY 40069
#define IDM_LAND_LABELS 40070
#define IDM_WIN_LABELS 40071
#define IDM_SUPPLY_LINES 40073
#define IDM_RUN_AUTO_MOVES 40074
#define IDM_DESTROYED_TROOP_LIST 40075
#define IDM_TROOPS_TOP 40093
#define IDM_SEARCH_TOP 40094
#define IDM_BATTLE_RESULTS 40101
#define IDM_HISTORY 40102
#define IDM_AUTO_MOVE_WINDOW 40104
#define IDM_SCALE_48 40105
#define IDM_ZOC_DISPLAY 40106
#define IDM_INTERCEPT_DISPLAY 40107
#define IDM_TROOP_DETAIL 40108
#define IDM_VICTORY_CONDITIONS 40109
#define IDM_MODE_SWITCH 40110
#define IDM_SCENARIO_HELP 40111
#define IDM_BORDER_LINES 40112
#define IDM_GREY_PLACEHOLDER 40200
#define IDM_ANALYSIS_FIRST 41000
#define IDM_ANALYSIS_LAST 41028

// Controls made by code in the game's dialogs.
#define IDC_ANNOUNCE_TEXT 1000
#define IDC_ANNOUNCE_OK 1001
#define IDC_ANNOUNCE_HIDE 1002
#define IDC_ABOUT_NAME 1000
#define IDC_ABOUT_VERSION 1001
#define IDC_ABOUT_NOTICE 1002
#define IDC_ABOUT_OK 1003
// ---- Setting up a game: dialog templates -------------------------------------------------
#define IDD_MAP_SETTINGS 106
// The map settings list makes its controls and caption in code on the same empty template.
#define IDD_MAP_SETTING_LIST IDD_MAP_SETTINGS
#define IDD_VICTORY_CONDITIONS 108
#define IDD_NEW_GAME 133
// ---- End of setting up a game -------------------------------------------------------------
// Production and rule dialogs
#define IDD_PRODUCTION 109
#define IDD_RULE_SETTING 3300

// ---- Troop command window, merge and split, target chooser --------------------------------
#define IDD_MEMBER_TRANSFER 118
#define IDD_TARGET_CHOOSER 150
// ---- End of troop command window, merge and split, target chooser -------------------------

// Troop list: the rename dialog's template (its controls are made in code).
#define IDD_TROOP_NAME 110

// ---- The editor's main window: menus, accelerators, icon, cursor, shell dialogs --------------
#define IDR_EDITOR_MENU_NORMAL 102
#define IDR_EDITOR_MENU_SIMPLE 103
#define IDR_EDITOR_ACCELERATORS 128
#define IDI_EDITOR 109
#define IDC_EDITOR_PAN 1000
#define IDD_EDITOR_ABOUT 124
#define IDD_EDITOR_SAVE_CHANGES 129
#define IDD_EDITOR_MAP_OPEN 176
#define IDD_EDITOR_STARTUP_MODE 184
// Start-up mode dialog buttons.
#define IDC_EDITOR_SIMPLE_MODE 1023
#define IDC_EDITOR_NORMAL_MODE 1024
// Editor menu commands.
#define IDM_ED_LAND_LIST 40003
#define IDM_ED_NEW 40007
#define IDM_ED_EXIT 40008
#define IDM_ED_ZOOM_32 40009
#define IDM_ED_HEX_FRAME 40010
#define IDM_ED_ZOOM_16 40011
#define IDM_ED_OPEN 40012
#define IDM_ED_SAVE_TEMP 40013
#define IDM_ED_SAVE_TEMP_AS 40014
#define IDM_ED_HQ_WINDOW 40022
#define IDM_ED_SAVE_MAP 40025
#define IDM_ED_UNDO 40026
#define IDM_ED_REDO 40027
#define IDM_ED_MAP_SETTINGS 40028
#define IDM_ED_BUILD_COUNT 40030
#define IDM_ED_TOOL_WINDOW 40031
#define IDM_ED_LAND_PALETTE 40032
#define IDM_ED_ABOUT 40033
#define IDM_ED_MAP_CHECK 40034
#define IDM_ED_DRAW_PEN 40035
#define IDM_ED_DRAW_LINE 40036
#define IDM_ED_DRAW_BOX 40037
#define IDM_ED_DRAW_COPY 40038
#define IDM_ED_DRAW_ERASE 40039
#define IDM_ED_PEN_SINGLE 40041
#define IDM_ED_PEN_MEGA 40042
#define IDM_ED_IMPORT_LEGACY 40043
#define IDM_ED_MAP_SIZE 40044
#define IDM_ED_DRAW_FILL 40045
#define IDM_ED_UNDERLAY_OPEN 40048
#define IDM_ED_UNDERLAY_ONLY 40049
#define IDM_ED_MAP_ONLY 40050
#define IDM_ED_UNDERLAY_BLEND 40051
#define IDM_ED_LAND_MOVE_LIST 40052
#define IDM_ED_UNDERLAY_PASTE 40053
#define IDM_ED_RULE_LIST 40054
#define IDM_ED_MODE_TERRAIN 40055
#define IDM_ED_MODE_TROOP 40056
#define IDM_ED_MODE_LABEL 40057
#define IDM_ED_TROOP_PALETTE 40058
#define IDM_ED_TROOP_LIST 40059
#define IDM_ED_WEAPON_LIST 40060
#define IDM_ED_LAND_TRANSPORT_LIST 40061
#define IDM_ED_PRODUCT_EDIT 40063
#define IDM_ED_PRODUCT_READ 40064
#define IDM_ED_PRODUCT_WRITE 40065
#define IDM_ED_RENUMBER 40066
#define IDM_ED_LABEL_LIST 40067
#define IDM_ED_SHOW_TROOPS 40068
#define IDM_ED_SHOW_LAND_LABELS 40069
#define IDM_ED_SCENARIO_SETTINGS 40070
#define IDM_ED_BRIEFING_PREVIEW 40071
#define IDM_ED_NEW_CAMPAIGN 40072
#define IDM_ED_EDIT_CAMPAIGN 40073
#define IDM_ED_ENDING_PREVIEW 40074
#define IDM_ED_MODE_REINFORCEMENT 40075
#define IDM_ED_SHOW_VICTORY_LABELS 40076
#define IDM_ED_TROOP_LABEL_LIST 40077
#define IDM_ED_TROOP_PLACE 40078
#define IDM_ED_TROOP_MOVE 40079
#define IDM_ED_TROOP_DELETE 40080
#define IDM_ED_LAND_AVOID_LIST 40081
#define IDM_ED_HELP 40082
#define IDM_ED_SIDE_COLOUR_SWAP 40083
#define IDM_ED_EXPORT_BITMAP 40084
#define IDM_ED_UNDERLAY_MOVE 40085
#define IDM_ED_ZOOM_48 40091
#define IDM_ED_AUTO_MOVE 40092
#define IDM_ED_SAVE_SCENARIO 40093
#define IDM_ED_MODE_BORDER 40094
#define IDM_ED_BORDER_PALETTE 40095
#define IDM_ED_MODE_MINE 40096
#define IDM_ED_MINE_PALETTE 40097
#define IDM_ED_UNIT_ICON_UNIT 40099
#define IDM_ED_UNIT_ICON_TYPE 40100
#define IDM_ED_CUSTOM_COLOURS 40101
#define IDM_ED_MODE_AREA 40102
#define IDM_ED_BATTLE_COMPARE 40103
#define IDM_ED_SHOW_BORDER_LINES 40104
#define IDM_ED_MODE_SWITCH 40105
// ---- End of the editor's main window --------------------------------------------------------

// Setup dialogs, second part
#define IDD_ENVIRONMENT 116
#define IDD_RULE_LIST 101

// ---- Map window dialogs ---------------------------------------------------------------------
#define IDD_PLACE_OR_STORE 144
#define IDC_PLACE_ON_MAP 6
#define IDC_STORE_IN_BUILDING 7
// ---- End of map window dialogs --------------------------------------------------------------

// ---- Detail and terrain windows -------------------------------------------------------------
#define IDD_CHANGE_PLAYER 3600
// ---- End of detail and terrain windows ------------------------------------------------------

// Setup dialogs, third part
#define IDD_PRODUCT_TYPE_LIST 130
#define IDD_PRODUCT_TYPE_COPY 146
#define IDD_PRODUCT_TYPE_EDIT IDD_PRODUCT_TYPE_LIST
#define IDD_RULE_INFO 125
#define IDD_VICTORY_INFO IDD_RULE_INFO

// Setup and presentation, fourth part
#define IDD_CUSTOM_COLOR 145
