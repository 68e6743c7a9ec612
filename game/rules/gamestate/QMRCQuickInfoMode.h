// What the map's hover information shows, from the user's two switches.
#pragma once

struct QMRCGameOptions;

enum QMRCQuickInfoMode : int { QuickInfoNone = 0, QuickInfoTroops = 1, QuickInfoLand = 2, QuickInfoBoth = 3 };

QMRCQuickInfoMode GetQuickInfoMode(const QMRCGameOptions& options);
