// Which program a shared information dialog is built into: the editor shows a troop of the
// document being edited (any troop that exists, with its own dialog templates), where the
// game shows troops in play while a game runs.
#pragma once

enum class QMRCDialogBuild { Game, Editor };
