#include "game/rules/gamestate/QMRCQuickInfoMode.h"

#include "gamedata/QMRCGameOptions.h"

QMRCQuickInfoMode GetQuickInfoMode(const QMRCGameOptions& options) {
    return static_cast<QMRCQuickInfoMode>((options.showQuickTroop ? QuickInfoTroops : 0) |
                                          (options.showQuickLand ? QuickInfoLand : 0));
}
