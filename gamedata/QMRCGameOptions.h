// The user's options of section "Environment", read at initialisation and written back
// when the game state is destroyed.
#pragma once
#include <string>

// A volume in hundredths of a decibel: this one is silence (full volume is 0).
const int kSilentVolume = -10000;

struct QMRCGameOptions {
    std::string newGamePath;
    std::string saveGamePath;
    std::string userProductPath;
    std::string networkSaveGamePath;
    bool showTroopList = false;
    bool showDestroyTroopList = false;
    bool showCountryInfo = false;
    bool showConditionInfo = false;
    bool showSenkaInfo = false;
    bool showRuleInfo = false;
    bool showWinInfo = false;
    bool showTool = true;
    bool showFight = true;
    bool fightOnReal = true;
    bool fightOfAll = true;
    bool mapOnTroopNum = true;
    bool mapOnBombAnim = true;
    bool mapOnLabel = true;
    bool mapOnLabelSize = false;
    bool playBgm = true;
    bool playSe = true;
    bool playChime = true;
    int waveVolume = 0;
    int seVolume = 0;
    bool showIncome = true;
    bool showTurnEnd = true;
    bool troopCommandFix = false;
    bool mapOnWinLabel = true;
    bool mapOnWinLabelSize = false;
    int troopMoveAnim = 0;
    bool autoSave = false;
    bool autoSaveCountry = false;
    bool mailVsHistory = true;
    bool stageNight = true;
    bool networkLog = false;
    bool networkChatBepp = true;
    int networkCutSecond = 60;
    bool hel = false;
    int historyWinTimeWidth = 54;
    int historyWinPosWidth = 54;
    int historyWinActionWidth = 240;
    int historyWinResultWidth = 180;
    int historyOption = -1;
    int troopListOption = -1;
    int landListOption = -1;
    bool writeHistory = false;
    bool showActionHistory = false;
    bool showUnitIcon = true;
    bool selArms = false;
    unsigned char selArmsKind = 3;
    bool playMoneyAlarm = false;
    int moneyAlarm = 0;
    bool askIntercept = false;
    bool showBuildDialog = true;
    bool showSwerve = true;
    bool movingFight = true;
    bool supplyLine = true;
    int sleepInterval = 50;
    int sleepTime = 100;
    bool levelEffect = true;
    bool fixedInfoPanel = true;
    bool leftInfoPanel = true;
    bool showQuickTroop = true;
    bool showQuickLand = true;
    int showTimeQuickInfo = 50;
    bool askSupply = false;

    // Reads every option (the folder defaults need the data folder, ending in a backslash);
    // in simple mode the normal-mode-only options are off.
    void Read(const std::string& dataFolder, bool simpleMode);
    void Write() const;
};
