#include "game/pictures/QMRCGamePictures.h"

#include <string>
#include <vector>

#include "framework/swColorSwatchButton.h"
#include "framework/swError.h"
#include "framework/swFont.h"
#include "framework/swStripButton.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

// A briefing picture larger than this is taken for damage, not loaded.
const size_t kMaxBriefingPicture = 32u * 1024 * 1024;

QMRCGamePictures* current = nullptr;

// Strip buttons find their pictures in the bitmap folder of the data folder.
void StripButtonPath(std::string& path, const char* fileName) {
    QMRCGameState::MakeDataPath(path, fileName, DataKindBitmap);
}

// Colour samples show a hex of the current game's map.
void PaintHexOfCurrentGame(HDC dc, int x, int y, int column, int row) {
    if (const QMRCGamePictures* pictures = QMRCGamePictures::Current()) pictures->DrawHex32(dc, x, y, column, row);
}

}  // namespace

QMRCGamePictures::QMRCGamePictures(const QMRCGameState& game) : game_(game) { current = this; }

QMRCGamePictures::~QMRCGamePictures() {
    for (HFONT& font : fonts) {
        if (font) DeleteObject(font);
        font = nullptr;
    }
    if (current == this) current = nullptr;
}

QMRCGamePictures* QMRCGamePictures::Current() { return current; }

void QMRCGamePictures::CreateFonts() {
    static const struct { int height, weight; } specs[FontCount] = {
        {22, 400}, {18, 400}, {16, 400}, {16, 700}, {14, 400},
        {14, 700}, {12, 400}, {12, 700}, {10, 400},
    };
    for (int i = 0; i < FontCount; ++i) {
        if (fonts[i]) DeleteObject(fonts[i]);
        swCFont font;
        fonts[i] = font.Create(specs[i].height, specs[i].weight, "ＭＳ ゴシック");
    }
}

void QMRCGamePictures::Load() {
    for (auto& bitmap : sharedBitmaps) bitmap.reset();
    CreateFonts();
    swSetStripPathMaker(&StripButtonPath);
    swSetHexPicturePainter(&PaintHexOfCurrentGame);

    static const struct {
        SharedBitmap slot;
        const char* file;
    } files[] = {
        {Land32Base, "land32_base.bmp"}, {Land16Base, "land16_base.bmp"},
        {CategoryIcons, "category.bmp"},  {Overview1, "hq1.bmp"},
        {Overview2, "hq2.bmp"},           {OverviewColours1, "hqc1.bmp"},
        {OverviewColours2, "hqc2.bmp"},   {Civilians32, "minkan32.bmp"},
        {ExperienceNumbers, "exnum.bmp"}, {PanelButtons, "panel_btn.bmp"},
        {InfoButtons, "info_btn.bmp"},
    };
    for (const auto& f : files) {
        std::string path;
        QMRCGameState::MakeDataPath(path, f.file, DataKindBitmap);
        std::unique_ptr<swCBitmap> bitmap(new swCBitmap());
        try {
            bitmap->LoadFile(path.c_str(), 0);  // a missing or damaged picture ends start-up
        } catch (const swCBitmapError& error) {
            throw swCBitmapError(error.Code(), path.c_str());  // its message names the picture
        }
        sharedBitmaps[f.slot] = std::move(bitmap);
        if (f.slot == Land16Base) Build16pxTiles();
        if (f.slot == OverviewColours2) LoadUnitStrip();
    }
}

swCBitmap* QMRCGamePictures::CreateBriefingBitmap(int picture) const {
    if (picture < 0 || picture > 1) return nullptr;
    return MakeBriefingBitmap(game_.loadedGame.pictures[picture]);
}

swCBitmap* QMRCGamePictures::MakeBriefingBitmap(const std::vector<uint8_t>& image) {
    if (image.empty() || image.size() > kMaxBriefingPicture) return nullptr;
    std::unique_ptr<swCBitmap> bitmap(new swCBitmap());
    try {
        bitmap->LoadImage(image.data(), image.size(), swCBitmap::NoColour, swCBitmap::NoColour);
    } catch (const swCError&) {
        // A picture that is no bitmap shows as none; the briefing text still stands.
        return nullptr;
    }
    if (!bitmap->Handle()) return nullptr;  // a kind of bitmap this program does not show
    return bitmap.release();
}
