// File names of a weapon's pictures in the unit\ folder.
#pragma once
#include <string>

// Generated pictures (number 20,000 and up) of weapons 5000-9999 are named by weapon id.
std::string GetWeaponBitmapFileName(int weaponId, int unitPicture);
// The "mi" or "wt" picture of a size: named only for numbers from 20,000, "e" or "g"
// by the flag; otherwise the empty name.
std::string GetWeaponMiFileName(int pictureNumber, int size, bool eFlag);
std::string GetWeaponWtFileName(int pictureNumber, int size, bool eFlag);
