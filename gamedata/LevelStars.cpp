#include "gamedata/LevelStars.h"

const char* GetLevelStars(int level) {
    static const char* const stars[6] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆",
                                         "★★★☆☆", "★★★★☆", "★★★★★"};
    if (level < 0) level = 0;
    if (level > 5) level = 5;
    return stars[level];
}
