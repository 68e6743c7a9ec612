// A map's difficulty as the row of five stars the dialogs show.
#pragma once

// Levels 0-5 as "☆☆☆☆☆" ... "★★★★★"; below 0 counts as 0, above 5 as 5.
const char* GetLevelStars(int level);
