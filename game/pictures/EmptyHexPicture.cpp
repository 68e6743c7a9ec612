#include "game/pictures/EmptyHexPicture.h"

#include <cstdio>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace EmptyHexPicture {

void Draw(HDC dc, int x, int y, int size) {
    char name[32];
    std::snprintf(name, sizeof name, "effect_%d.bmp", size);
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    if (!FileExists(path.c_str())) return;
    swCBitmap sheet;
    try {
        sheet.LoadFile(path.c_str(), 0);
    } catch (const swCError&) {
        return;
    }
    const RECT cell = {kSheetColumn * size, kSheetRow * size, (kSheetColumn + 1) * size, (kSheetRow + 1) * size};
    swCDC(dc).DrawBitmapKeyed(x, y, sheet.Handle(), cell, 0x02FF00FF);
}

}  // namespace EmptyHexPicture
