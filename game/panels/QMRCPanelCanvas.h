// What the panel readouts and the detail painters draw with: texts in rectangles, cells of
// the game's shared picture sheets, unit icons and hex pictures. The windows draw through a
// device context (QMRCDCPanelCanvas); tests record the calls instead.
#pragma once
#include <windows.h>

#include <string>

class QMRCGameState;

// The game's shared sheets that the panels cut cells from.
enum class QMRCPanelSheet { PanelButtons, CategoryIcons, ExperienceNumbers, InfoButtons };

enum class QMRCTextAlign { Left, Centre, Right };

// The palette-relative colours of the panels.
namespace QMRCPanelColour {
const COLORREF White = PALETTERGB(255, 255, 255);
const COLORREF Red = PALETTERGB(255, 0, 0);
const COLORREF Orange = PALETTERGB(255, 160, 64);
const COLORREF Grey = PALETTERGB(128, 128, 128);
const COLORREF LightGrey = PALETTERGB(160, 160, 160);
const COLORREF LightBlue = PALETTERGB(150, 200, 255);
const COLORREF Green = PALETTERGB(0, 128, 0);
const COLORREF Key = PALETTERGB(255, 0, 255);
}  // namespace QMRCPanelColour

// The stock colour of a running-low value: red at a quarter of the full value or below,
// orange at half or below, else the given colour (integer halves and quarters).
COLORREF StockColour(int current, int full, COLORREF otherwise);

class QMRCPanelCanvas {
public:
    virtual ~QMRCPanelCanvas() = default;
    // One line, no prefix processing, transparent background.
    virtual void Text(const RECT& box, const std::string& text, COLORREF colour, QMRCTextAlign align) = 0;
    // The source rectangle of the sheet at (x, y); keyed: magenta pixels leave the target.
    virtual void Cell(QMRCPanelSheet sheet, const RECT& source, int x, int y, bool keyed) = 0;
    // The weapon's map icon in the side's colours (side -1: no side, 100 + c: a missile).
    virtual void UnitIcon(int x, int y, int side, int weaponId) = 0;
    // The 32-pixel picture of a hex.
    virtual void HexPicture(int x, int y, int column, int row) = 0;
    // A bitmap file of the bitmap folder, copied whole with the magenta key, centred in the
    // box; a file that is missing or cannot be read is left out.
    virtual void Picture(const std::string& fileName, const RECT& box) = 0;
    // The source rectangle of a picture of the bitmap folder (a bare file name), copied one to
    // one at (x, y). Raises the framework's bitmap error when the picture cannot be loaded.
    virtual void FolderPicture(const char* fileName, const RECT& source, int x, int y) = 0;
};

// Draws into a device context with the game's fonts and sheets. The DC is the
// caller's; its text colour, mode and font are put back after each text.
class QMRCDCPanelCanvas : public QMRCPanelCanvas {
public:
    QMRCDCPanelCanvas(HDC dc, QMRCGameState& state, HFONT font) : dc_(dc), state_(state), font_(font) {}
    void Text(const RECT& box, const std::string& text, COLORREF colour, QMRCTextAlign align) override;
    void Cell(QMRCPanelSheet sheet, const RECT& source, int x, int y, bool keyed) override;
    void UnitIcon(int x, int y, int side, int weaponId) override;
    void HexPicture(int x, int y, int column, int row) override;
    void Picture(const std::string& fileName, const RECT& box) override;
    void FolderPicture(const char* fileName, const RECT& source, int x, int y) override;

private:
    HDC dc_;
    QMRCGameState& state_;
    HFONT font_;
};

// A rectangle from its corners (right and bottom exclusive, as DrawText takes them).
inline RECT Box(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }
// A cell of a sheet: its top-left corner and size.
inline RECT CellAt(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }
