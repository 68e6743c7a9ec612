#include "gamedata/QMRCGameOptions.h"


#include "framework/swSettings.h"

namespace {
enum OptionKind { Text, Boolean, Integer, Byte };

struct OptionEntry {
    const char* key;
    OptionKind kind;
    bool QMRCGameOptions::*flag;
    int QMRCGameOptions::*number;
    unsigned char QMRCGameOptions::*byte;
    std::string QMRCGameOptions::*text;
};

#define OPT_Boolean(key, m) {key, Boolean, &QMRCGameOptions::m, nullptr, nullptr, nullptr}
#define OPT_Integer(key, m) {key, Integer, nullptr, &QMRCGameOptions::m, nullptr, nullptr}
#define OPT_Byte(key, m) {key, Byte, nullptr, nullptr, &QMRCGameOptions::m, nullptr}
#define OPT_Text(key, m) {key, Text, nullptr, nullptr, nullptr, &QMRCGameOptions::m}
#define OPT(key, kind, m) OPT_##kind(key, m)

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
    OPT("WaveVolume", Integer, waveVolume),
    OPT("SeVolume", Integer, seVolume),
    OPT("ShowIncome", Boolean, showIncome),
    OPT("ShowTurnEnd", Boolean, showTurnEnd),
    OPT("TroopCommandFix", Boolean, troopCommandFix),
    OPT("MapOnWinLabel", Boolean, mapOnWinLabel),
    OPT("MapOnWinLabelSize", Boolean, mapOnWinLabelSize),
    OPT("TroopMoveAnim", Integer, troopMoveAnim),
    OPT("AutoSave", Boolean, autoSave),
    OPT("AutoSaveCountry", Boolean, autoSaveCountry),
    OPT("MailVsHistory", Boolean, mailVsHistory),
    OPT("StageNight", Boolean, stageNight),
    OPT("NetworkLog", Boolean, networkLog),
    OPT("NetworkChatBepp", Boolean, networkChatBepp),
    OPT("NetworkCutSecond", Integer, networkCutSecond),
    OPT("HEL", Boolean, hel),
    OPT("NetworkSaveGamePath", Text, networkSaveGamePath),
    OPT("HistoryWinTimeWidth", Integer, historyWinTimeWidth),
    OPT("HistoryWinPosWidth", Integer, historyWinPosWidth),
    OPT("HistoryWinActionWidth", Integer, historyWinActionWidth),
    OPT("HistoryWinResultWidth", Integer, historyWinResultWidth),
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
    OPT("SleepInterval", Integer, sleepInterval),
    OPT("SleepTime", Integer, sleepTime),
    OPT("LevelEffect", Boolean, levelEffect),
    OPT("FixedInfoPanel", Boolean, fixedInfoPanel),
    OPT("LeftInfoPanel", Boolean, leftInfoPanel),
    OPT("ShowQuickTroop", Boolean, showQuickTroop),
    OPT("ShowQuickLand", Boolean, showQuickLand),
    OPT("ShowTimeQuickInfo", Integer, showTimeQuickInfo),
    OPT("AskSupply", Boolean, askSupply),
};
#undef OPT

}  // namespace

void QMRCGameOptions::Read(const std::string& dataFolder, bool simpleMode) {
    QMRCGameOptions defaults;
    newGamePath = dataFolder + "map\\";
    saveGamePath = dataFolder + "save\\";
    swCSettings("NewGamePath").ReadString(newGamePath);
    swCSettings("SaveGamePath").ReadString(saveGamePath);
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
            this->*e.number = setting.ReadInt(defaults.*e.number);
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
