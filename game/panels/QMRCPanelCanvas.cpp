#include "game/panels/QMRCPanelCanvas.h"

#include "framework/swBitmap.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

COLORREF StockColour(int current, int full, COLORREF otherwise) {
    if (current <= full / 4) return QMRCPanelColour::Red;
    if (current <= full / 2) return QMRCPanelColour::Orange;
    return otherwise;
}

void QMRCDCPanelCanvas::Text(const RECT& box, const std::string& text, COLORREF colour, QMRCTextAlign align) {
    HGDIOBJ oldFont = font_ ? SelectObject(dc_, font_) : nullptr;
    COLORREF oldColour = SetTextColor(dc_, colour);
    int oldMode = SetBkMode(dc_, TRANSPARENT);
    RECT rect = box;
    UINT format = DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP;
    if (align == QMRCTextAlign::Centre) format |= DT_CENTER;
    if (align == QMRCTextAlign::Right) format |= DT_RIGHT;
    DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SetBkMode(dc_, oldMode);
    SetTextColor(dc_, oldColour);
    if (font_) SelectObject(dc_, oldFont);
}

void QMRCDCPanelCanvas::Cell(QMRCPanelSheet sheet, const RECT& source, int x, int y, bool keyed) {
    QMRCGamePictures::SharedBitmap which = QMRCGamePictures::PanelButtons;
    switch (sheet) {
    case QMRCPanelSheet::PanelButtons: which = QMRCGamePictures::PanelButtons; break;
    case QMRCPanelSheet::CategoryIcons: which = QMRCGamePictures::CategoryIcons; break;
    case QMRCPanelSheet::ExperienceNumbers: which = QMRCGamePictures::ExperienceNumbers; break;
    case QMRCPanelSheet::InfoButtons: which = QMRCGamePictures::InfoButtons; break;
    }
    const swCBitmap* bitmap = QMRCGamePictures::Current()->sharedBitmaps[which].get();
    if (!bitmap || !bitmap->Handle()) return;
    swCDC dc(dc_);
    if (keyed)
        dc.DrawBitmapKeyed(x, y, bitmap->Handle(), source, QMRCPanelColour::Key);
    else
        dc.DrawBitmap(x, y, bitmap->Handle(), source);
}

void QMRCDCPanelCanvas::UnitIcon(int x, int y, int side, int weaponId) { QMRCGamePictures::Current()->DrawUnitIcon(dc_, x, y, side, weaponId, true); }

void QMRCDCPanelCanvas::HexPicture(int x, int y, int column, int row) { QMRCGamePictures::Current()->DrawHex32(dc_, x, y, column, row); }

void QMRCDCPanelCanvas::FolderPicture(const char* fileName, const RECT& source, int x, int y) {
    std::string path;
    QMRCGameState::MakeDataPath(path, fileName, DataKindBitmap);
    swCBitmap picture;
    try {
        picture.LoadFile(path.c_str(), 0);
    } catch (const swCError&) {  // missing or unreadable: told as the bitmap it should have made
        throw swCBitmapError(0);
    }
    if (!picture.Handle()) throw swCBitmapError(0);
    swCDC(dc_).DrawBitmap(x, y, picture.Handle(), source);
}

void QMRCDCPanelCanvas::Picture(const std::string& fileName, const RECT& box) {
    if (fileName.empty() || !FileExists(fileName.c_str())) return;
    try {
        swCBitmap picture;
        picture.LoadFile(fileName.c_str(), 0);
        SIZE size = picture.GetSize();
        const int width = box.right - box.left, height = box.bottom - box.top;
        swCDC dc(dc_);
        dc.DrawBitmapKeyed((width - size.cx) / 2 + box.left, (height - size.cy) / 2 + box.top, picture.Handle(),
                           RECT{0, 0, size.cx, size.cy}, QMRCPanelColour::Key);
    } catch (const swCError&) {  // a picture that cannot be read is left out
    }
}
