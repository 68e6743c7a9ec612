// Land type 0 ("なし") is no land at all. Where a land type's own picture is shown (the land
// icons, the editor's previews and palette) it is the empty hex the map draws beyond its edge,
// not the tile of its image number, which is the plain's. The map itself draws every hex from
// its cell's image number.
#pragma once
#include <windows.h>

namespace EmptyHexPicture {

const int kNoLand = 0;
// The empty hex's cell in the effect sheets (effect_16.bmp, effect_32.bmp, effect_48.bmp).
const int kSheetColumn = 8, kSheetRow = 2;

inline bool ShowsLand(int landType) { return landType == kNoLand; }

// Draws the empty hex of `size` pixels (16, 32 or 48) at (x, y), keyed on magenta; a missing
// or damaged picture file draws nothing.
void Draw(HDC dc, int x, int y, int size);

}  // namespace EmptyHexPicture
