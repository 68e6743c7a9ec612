#include "game/presentation/QMRCDataPicture.h"

#include <string>

#include "framework/swError.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

std::unique_ptr<swCBitmap> LoadDataPicture(const char* file) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    std::unique_ptr<swCBitmap> picture(new swCBitmap);
    try {
        picture->LoadFile(path.c_str(), 0);
    } catch (const swCError&) {  // a missing or damaged picture is left out
        return nullptr;
    }
    return picture;
}
