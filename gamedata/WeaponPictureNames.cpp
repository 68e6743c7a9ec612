#include "gamedata/WeaponPictureNames.h"

#include <cstdio>

namespace {

const int kGeneratedPicture = 20000;

std::string Format(const char* format, int a, int b = 0) {
    char name[64];
    std::snprintf(name, sizeof(name), format, a, b);
    return name;
}

std::string SizedName(const char* prefix, int pictureNumber, int size, bool eFlag) {
    if (pictureNumber < kGeneratedPicture) return std::string();
    return (eFlag ? "e" : "g") + std::string(prefix) + Format("%d_%d.bmp", pictureNumber, size);
}

}  // namespace

std::string GetWeaponBitmapFileName(int weaponId, int unitPicture) {
    if (weaponId >= 5000 && weaponId <= 9999 && unitPicture >= kGeneratedPicture)
        return Format("g%05d.bmp", weaponId);
    if (unitPicture < 1000) return Format("%04d.bmp", unitPicture);
    return Format("%d.bmp", unitPicture);
}

std::string GetWeaponMiFileName(int pictureNumber, int size, bool eFlag) {
    return SizedName("mi", pictureNumber, size, eFlag);
}

std::string GetWeaponWtFileName(int pictureNumber, int size, bool eFlag) {
    return SizedName("wt", pictureNumber, size, eFlag);
}
