#include "tools/mapbuilder/BriefingPictures.h"

#include <algorithm>
#include <cstring>

#include "tools/mapbuilder/MasterTables.h"

namespace {

const int kWidth = 216, kHeight = 160;

struct Rgb {
    int r, g, b;
};

// Ground colours by base terrain picture, as the map's overview shows them.
const Rgb kGround[32] = {
    {98, 146, 62},  {120, 166, 70}, {76, 120, 52},   {50, 92, 40},   {120, 136, 70}, {128, 116, 88},
    {116, 108, 98}, {206, 182, 112}, {148, 122, 82}, {84, 112, 70},  {150, 160, 76}, {220, 226, 236},
    {220, 226, 236}, {200, 206, 216}, {130, 126, 116}, {70, 130, 200}, {60, 110, 190}, {200, 220, 236},
    {110, 180, 220}, {60, 120, 206}, {36, 80, 162},  {98, 146, 62},  {98, 146, 62},  {60, 120, 206},
    {130, 122, 106}, {214, 196, 136}, {80, 140, 210}, {180, 206, 230}, {168, 160, 84}, {122, 110, 86},
    {40, 104, 48},  {154, 160, 136},
};
const Rgb kOwners[9] = {{200, 200, 200}, {0, 80, 240},  {224, 0, 0},    {0, 160, 80},  {200, 160, 0},
                        {160, 0, 200},   {0, 200, 240}, {240, 144, 0}, {240, 48, 160}};

// A small fixed grain, so the photograph does not look flat.
int Grain(int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return static_cast<int>((h >> 24) & 15) - 8;
}

int Clamp(int v) { return std::max(0, std::min(255, v)); }

void PutLe(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> DrawBriefingPicture(const BuiltScenario& s, const MasterTables& master, bool ending) {
    const int w = std::max<int>(1, s.map.width), h = std::max<int>(1, s.map.height);
    const int stride = (kWidth * 3 + 3) & ~3;
    std::vector<uint8_t> image(54 + static_cast<size_t>(stride) * kHeight, 0);
    image[0] = 'B';
    image[1] = 'M';
    PutLe(image, 2, static_cast<uint32_t>(image.size()), 4);
    PutLe(image, 10, 54, 4);
    PutLe(image, 14, 40, 4);
    PutLe(image, 18, kWidth, 4);
    PutLe(image, 22, kHeight, 4);
    PutLe(image, 26, 1, 2);
    PutLe(image, 28, 24, 2);
    PutLe(image, 34, static_cast<uint32_t>(stride) * kHeight, 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int column = x * w / kWidth, row = y * h / kHeight;
            const size_t cell = static_cast<size_t>(row) * w + column;
            Rgb c = {98, 146, 62};
            if (cell < s.cells.size()) {
                const int land = s.cells[cell].land;
                if (land >= 0 && land < master.LandCount()) {
                    const BuilderLand& l = master.Land(land);
                    if (l.kind <= 11) {
                        c = kGround[l.image & 31];
                    } else {
                        // A building: light grey blocks, or its owner's colour in the ending.
                        const int owner = s.cells[cell].owner;
                        c = ending && owner >= 1 && owner <= 8 ? kOwners[owner] : Rgb{210, 206, 196};
                    }
                }
            }
            int r = c.r, g = c.g, b = c.b;
            if (ending) {
                // Evening light: warm and a little darker.
                r = r * 9 / 10 + 30;
                g = g * 3 / 4 + 10;
                b = b / 2;
            } else {
                // A reconnaissance print: desaturated towards grey-green.
                const int grey = (r * 3 + g * 6 + b) / 10;
                r = (r + grey * 2) / 3;
                g = (g + grey * 2) / 3 + 4;
                b = (b + grey * 2) / 3;
            }
            const int grain = Grain(x, y);
            // Frame lines of the print and its centre cross.
            const bool mark = (x == kWidth / 2 && (y % 6) < 3) || (y == kHeight / 2 && (x % 6) < 3);
            const size_t at = 54 + static_cast<size_t>(kHeight - 1 - y) * stride + static_cast<size_t>(x) * 3;
            const int shade = mark ? 60 : 0;
            image[at] = static_cast<uint8_t>(Clamp(b + grain + shade));
            image[at + 1] = static_cast<uint8_t>(Clamp(g + grain + shade));
            image[at + 2] = static_cast<uint8_t>(Clamp(r + grain + shade));
        }
    }
    return image;
}
