#include "gamedata/QMRCGameOptions.h"

#include <algorithm>
#include <climits>

#include "framework/swSettings.h"
#include "gamedata/QMRCRememberedFolder.h"

namespace {
enum OptionKind { Text, Boolean, Integer, Byte };

struct OptionEntry {
    const char* key;
    OptionKind kind;
    bool QMRCGameOptions::*flag;
    int QMRCGameOptions::*number;
    unsigned char QMRCGameOptions::*byte;
    std::string QMRCGameOptions::*text;
    int least, most;  // an integer read outside is taken as the nearer bound
};

#define OPT_Boolean(key, m) {key, Boolean, &QMRCGameOptions::m, nullptr, nullptr, nullptr, 0, 1}
#define OPT_Integer(key, m) {key, Integer, nullptr, &QMRCGameOptions::m, nullptr, nullptr, INT_MIN, INT_MAX}
#define OPT_Byte(key, m) {key, Byte, nullptr, nullptr, &QMRCGameOptions::m, nullptr, 0, 255}
#define OPT_Text(key, m) {key, Text, nullptr, nullptr, nullptr, &QMRCGameOptions::m, 0, 0}
#define OPT(key, kind, m) OPT_##kind(key, m)

// Bounds of integer options: volumes in hundredths of a decibel, from silent to full; the
// computer player's pause in milliseconds (a pause the user cannot cut short: a hand-edited
// length of days would leave the game frozen); the quick-information delay in tens of
// milliseconds; a history column's width in pixels. The computer player's count of action
// runs between pauses needs no bound: any count only spaces the pauses out.
const int kLongestPause = 1000;
const int kLongestQuickInfoDelay = 999;
const int kWidestColumn = 2000;
// An integer that the program uses as a volume, a time or a choice: a hand-edited or damaged
// file must not give a fade-out of days, a pause of weeks or a choice that does not exist.
#define OPT_IN(key, m, least, most) {key, Integer, nullptr, &QMRCGameOptions::m, nullptr, nullptr, least, most}

// The keys in the order of the program's key table. The folder keys and the keys only
// kept in the table are handled beside it.
const OptionEntry Options[] = {
    OPT("ShowTroopList", Boolean, showTroopList),
    OPT("ShowDestroyTroopList", Boolean, showDestroyTroopList),
    OPT("ShowCountryInfo", Boolean, showCountryInfo),
    OPT("ShowConditionInfo", Boolean, showConditionInfo),
    OPT("ShowSenkaInfo", Boolean, showSenkaInfo),
    OPT("ShowRuleInfo", Boolean, showRuleInfo),
    OPT("ShowWinInfo", Boolean, showWinInfo),
    OPT("ShowTool", Boolean, showTool),
    OPT("ShowFight", Boolean, showFight),
    OPT("FightOnReal", Boolean, fightOnReal),
    OPT("FightOfAll", Boolean, fightOfAll),
    OPT("MapOnTroopNum", Boolean, mapOnTroopNum),
    OPT("MapOnBombAnim", Boolean, mapOnBombAnim),
    OPT("MapOnLabel", Boolean, mapOnLabel),
    OPT("MapOnLabelSize", Boolean, mapOnLabelSize),
    OPT("PlayBGM", Boolean, playBgm),
    OPT("PlaySE", Boolean, playSe),
    OPT("PlayChime", Boolean, playChime),
    OPT_IN("WaveVolume", waveVolume, kSilentVolume, 0),
    OPT_IN("SeVolume", seVolume, kSilentVolume, 0),
    OPT("ShowIncome", Boolean, showIncome),
    OPT("ShowTurnEnd", Boolean, showTurnEnd),
    OPT("TroopCommandFix", Boolean, troopCommandFix),
    OPT("MapOnWinLabel", Boolean, mapOnWinLabel),
    OPT("MapOnWinLabelSize", Boolean, mapOnWinLabelSize),
    OPT_IN("TroopMoveAnim", troopMoveAnim, 0, 2),
    OPT("AutoSave", Boolean, autoSave),
    OPT("AutoSaveCountry", Boolean, autoSaveCountry),
    OPT("MailVsHistory", Boolean, mailVsHistory),
    OPT("StageNight", Boolean, stageNight),
    OPT("NetworkLog", Boolean, networkLog),
    OPT("NetworkChatBepp", Boolean, networkChatBepp),
    OPT("NetworkCutSecond", Integer, networkCutSecond),
    OPT("HEL", Boolean, hel),
    OPT("NetworkSaveGamePath", Text, networkSaveGamePath),
    OPT_IN("HistoryWinTimeWidth", historyWinTimeWidth, 0, kWidestColumn),
    OPT_IN("HistoryWinPosWidth", historyWinPosWidth, 0, kWidestColumn),
    OPT_IN("HistoryWinActionWidth", historyWinActionWidth, 0, kWidestColumn),
    OPT_IN("HistoryWinResultWidth", historyWinResultWidth, 0, kWidestColumn),
    OPT("HistoryOption", Integer, historyOption),
    OPT("TroopListOption", Integer, troopListOption),
    OPT("LandListOption", Integer, landListOption),
    OPT("WriteHistory", Boolean, writeHistory),
    OPT("ShowActionHistory", Boolean, showActionHistory),
    OPT("ShowUnitIcon", Boolean, showUnitIcon),
    OPT("SelArms", Boolean, selArms),
    OPT("SelArmsKind", Byte, selArmsKind),
    OPT("PlayMoneyAlarm", Boolean, playMoneyAlarm),
    OPT("MoneyAlarm", Integer, moneyAlarm),
    OPT("AskIntercept", Boolean, askIntercept),
    OPT("ShowBuildDialog", Boolean, showBuildDialog),
    OPT("ShowSwerve", Boolean, showSwerve),
    OPT("MovingFight", Boolean, movingFight),
    OPT("SupplyLine", Boolean, supplyLine),
    OPT_IN("SleepInterval", sleepInterval, 0, INT_MAX),
    OPT_IN("SleepTime", sleepTime, 0, kLongestPause),
    OPT("LevelEffect", Boolean, levelEffect),
    OPT("FixedInfoPanel", Boolean, fixedInfoPanel),
    OPT("LeftInfoPanel", Boolean, leftInfoPanel),
    OPT("ShowQuickTroop", Boolean, showQuickTroop),
    OPT("ShowQuickLand", Boolean, showQuickLand),
    OPT_IN("ShowTimeQuickInfo", showTimeQuickInfo, 0, kLongestQuickInfoDelay),
    OPT("AskSupply", Boolean, askSupply),
};
#undef OPT
#undef OPT_IN

}  // namespace

void QMRCGameOptions::Read(const std::string& dataFolder, bool simpleMode) {
    QMRCGameOptions defaults;
    newGamePath = dataFolder + "map\\";
    saveGamePath = dataFolder + "save\\";
    ReadRememberedFolder("NewGamePath", newGamePath);
    ReadRememberedFolder("SaveGamePath", saveGamePath);
    userProductPath.clear();
    swCSettings("UserProductPath").ReadString(userProductPath);
    for (const OptionEntry& e : Options) {
        swCSettings setting(e.key);
        switch (e.kind) {
        case Text:
            this->*e.text = defaults.*e.text;
            setting.ReadString(this->*e.text);
            break;
        case Boolean:
            this->*e.flag = setting.ReadBool(defaults.*e.flag);
            break;
        case Integer:
            this->*e.number = std::clamp(setting.ReadInt(defaults.*e.number), e.least, e.most);
            break;
        case Byte:
            this->*e.byte = static_cast<unsigned char>(setting.ReadInt(defaults.*e.byte));
            break;
        }
    }
    if (simpleMode) {
        showUnitIcon = false;
        supplyLine = false;
    }
}

void QMRCGameOptions::Write() const {
    swCSettings("NewGamePath").WriteString(newGamePath.c_str());
    swCSettings("SaveGamePath").WriteString(saveGamePath.c_str());
    swCSettings("UserProductPath").WriteString(userProductPath.c_str());
    for (const OptionEntry& e : Options) {
        swCSettings setting(e.key);
        switch (e.kind) {
        case Text:
            setting.WriteString((this->*e.text).c_str());
            break;
        case Boolean:
            setting.WriteBool(this->*e.flag);
            break;
        case Integer:
            setting.WriteInt(this->*e.number);
            break;
        case Byte:
            setting.WriteInt(this->*e.byte);
            break;
        }
    }
}
