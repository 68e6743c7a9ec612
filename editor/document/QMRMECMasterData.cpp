#include "editor/document/QMRMECMasterData.h"

#include "framework/swSettings.h"
#include "gamedata/QMRCClashreelUnitTable.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

void LoadEditorMasterData(QMRCGameState& master) {
    master.simpleMode = swCSettings("SimpleMode").ReadBool(false) ? 1 : 0;
    master.AllocateTables();
    master.LoadLandData();
    master.LoadProductionTypes();
    master.LoadUserProductionTypes();
    master.LoadRuleFiles();
    master.LoadAnthemList();
    master.LoadArmamentData(false);
    master.LoadWeaponData(false);
    master.clashreelUnits.reset(new QMRCClashreelUnitTable());  // filled after the screen checks
    delete master.customColors;
    master.customColors = new QMRCCustomColorTable();
    master.customColors->Load(GetDataFolder().c_str());
    // The production-type list's folder is the one game option the editor's windows use.
    swCSettings("UserProductPath").ReadString(master.options.userProductPath);
}
