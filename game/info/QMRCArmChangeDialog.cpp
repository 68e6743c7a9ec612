#include "game/info/QMRCArmChangeDialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCDetailPicture.h"
#include "game/panels/QMRCDetailPainters.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

namespace {

const char* const kPicture = "change_bg.bmp";
const int kFontText = 6;
const int kPhaseProduction = 6;

template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

void Latch(swCStripButton* button, bool latched) {
    if (!button || !button->hwnd) return;
    button->alwaysPushed = latched;
    InvalidateRect(button->hwnd, nullptr, FALSE);
    UpdateWindow(button->hwnd);
}

// The armament rows of the arm change dialog take their highlight bars from the plates
// sheet (change_btn.bmp) instead of the detail windows' button sheet; everything else goes
// to the canvas as usual. Without the sheet the rows have no bars.
class PlateHighlightCanvas : public QMRCPanelCanvas {
public:
    PlateHighlightCanvas(QMRCPanelCanvas& inner, HDC dc, const swCBitmap* plates)
        : inner_(inner), dc_(dc), plates_(plates) {}
    void Text(const RECT& box, const std::string& text, COLORREF colour, QMRCTextAlign align) override {
        inner_.Text(box, text, colour, align);
    }
    void Cell(QMRCPanelSheet sheet, const RECT& source, int x, int y, bool keyed) override {
        if (sheet != QMRCPanelSheet::InfoButtons) {
            inner_.Cell(sheet, source, x, y, keyed);
            return;
        }
        if (!plates_) return;
        const SIZE size = plates_->GetSize();
        if (source.right > size.cx || source.bottom > size.cy) return;
        HDC from = CreateCompatibleDC(dc_);
        HGDIOBJ old = SelectObject(from, plates_->Handle());
        BitBlt(dc_, x, y, source.right - source.left, source.bottom - source.top, from, source.left, source.top,
               SRCCOPY);
        SelectObject(from, old);
        DeleteDC(from);
    }
    void UnitIcon(int x, int y, int side, int weaponId) override { inner_.UnitIcon(x, y, side, weaponId); }
    void HexPicture(int x, int y, int column, int row) override { inner_.HexPicture(x, y, column, row); }
    void Picture(const std::string& fileName, const RECT& box) override { inner_.Picture(fileName, box); }
    void FolderPicture(const char* fileName, const RECT& source, int x, int y) override {
        inner_.FolderPicture(fileName, source, x, y);
    }

private:
    QMRCPanelCanvas& inner_;
    HDC dc_;
    const swCBitmap* plates_;
};

}  // namespace

void DrawArmChangeRows(QMRCPanelCanvas& canvas, QMRCGameState& state, int mode, const WeaponRecord& weapon) {
    QMRCDetailPainter(canvas, state).DrawArmamentRows(mode, weapon, 0, kPlateHighlights, -60);
}

void DrawArmChangePlateTexts(QMRCPanelCanvas& canvas, QMRCGameState& state, const WeaponRecord& weapon, int mode) {
    const int g = 272 * (mode % 2), f = 8 + 200 * (mode / 2);
    namespace Colour = QMRCPanelColour;
    const QMRCTextAlign left = QMRCTextAlign::Left;
    const WeaponMode& m = weapon.modes[mode];
    for (int i = 0; i < ArmamentSlotCount; ++i) {
        if (!weapon.HasArmament(state, i)) continue;
        const int y = f + 50 + 16 * i;
        const COLORREF colour = m.ammunition[i] == 0 ? Colour::LightGrey : Colour::White;
        const ArmamentSlot& slot = weapon.GetArmamentSlot(i);
        canvas.Text(Box(g + 16, y, g + 112, y + 12), std::string(slot.name, strnlen(slot.name, sizeof slot.name)),
                    colour, left);
        canvas.Text(Box(g + 228, y, g + 258, y + 12), Format("%2d/%2d", m.ammunition[i], m.ammunition[i]), colour, left);
    }
    const int strength = weapon.memberStrength * weapon.members;
    canvas.Text(Box(g + 84, f + 132, g + 114, f + 144), Format("%2d/%2d", strength, strength), Colour::White, left);
    canvas.Text(Box(g + 192, f + 132, g + 234, f + 144), Format("%3d/%3d", m.fuel, m.fuel), Colour::White, left);
    canvas.Text(Box(g + 84, f + 152, g + 96, f + 164), Format("%2d", m.move), Colour::White, left);
    if (m.fastMove > 0 && QMRCRuleDisplay(state).IsFastMoveRuleActive())
        canvas.Text(Box(g + 220, f + 152, g + 232, f + 164), Format("%2d", m.fastMove), Colour::White, left);
    if (m.ecmEvasion > 0)
        canvas.Text(Box(g + 84, f + 172, g + 96, f + 184), Format("%2d", m.ecmEvasion), Colour::White, left);
}

QMRCArmChangeDialog::QMRCArmChangeDialog(swCWindow* parent, QMRCGameState& state, int side, int subject,
                                         int initialMode, QMRCDialogBuild build)
    : swCDialog(build == QMRCDialogBuild::Editor ? kEditorTemplate : kTemplate, parent, nullptr), state_(state),
      build_(build), side_(side), subject_(subject), initial_(initialMode) {
    // The game's map takes no clicks while the dialog is up; the editor keeps no such flag.
    if (build_ == QMRCDialogBuild::Game) modal_.emplace(state_);
    plates_ = LoadBitmapFolderPicture("change_btn.bmp");
}

QMRCArmChangeDialog::~QMRCArmChangeDialog() = default;

bool QMRCArmChangeDialog::Production() const {
    return build_ == QMRCDialogBuild::Game && state_.phase == kPhaseProduction;
}

const WeaponRecord* QMRCArmChangeDialog::Weapon() const {
    if (side_ == -1) return state_.FindWeapon(subject_);
    const TroopRecord* troop = state_.mapContents.troops.GetTroop(side_, subject_);
    return troop ? state_.FindWeapon(troop->weaponId) : nullptr;
}

int QMRCArmChangeDialog::OnInitDialog() {
    const WeaponRecord* weapon = Weapon();
    RECT want = {0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&want, GetWindowLongA(hwnd, GWL_STYLE), FALSE, GetWindowLongA(hwnd, GWL_EXSTYLE));
    const int w = want.right - want.left, h = want.bottom - want.top;
    POINT origin = {0, 0};
    RECT client = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (parent && parent->hwnd) {
        GetClientRect(parent->hwnd, &client);
        ClientToScreen(parent->hwnd, &origin);
    }
    if (initial_ < 0) {
        const TroopRecord* troop = side_ == -1 ? nullptr : state_.mapContents.troops.GetTroop(side_, subject_);
        initial_ = troop ? troop->weaponMode : weapon ? weapon->defaultMode : 0;
    }
    mode_ = initial_;
    canvas_ = MakeDetailCanvas(parent ? parent->hwnd : hwnd, kPicture, kWidth, kHeight);
    Paint();
    const bool production = Production();
    std::string title = production ? "初期武装選択" : "武装交換";
    if (side_ != -1) {
        const TroopRecord* troop = state_.mapContents.troops.GetTroop(side_, subject_);
        if (troop) title += " - " + std::string(troop->name, strnlen(troop->name, sizeof troop->name));
    }
    SetWindowTextA(hwnd, title.c_str());
    new swCChangeButton144x40(this, 4, kConfirm, 560, 304);
    if (!production) new swCChangeButton144x40(this, 5, kCancel, 560, 352);
    for (int i = 0; i < 4; ++i) {
        if (!weapon || !weapon->HasMode(i)) continue;
        modeButtons_[i] = new swCChangeButton144x40(this, i, kModeFirst + i, 560, 8 + 48 * i);
        Latch(modeButtons_[i], i == mode_);
    }
    MoveInWorkArea(origin.x + (client.right - w) / 2, origin.y + (client.bottom - h) / 2, w, h, TRUE, 1);
    RestorePlacement("ArmChange", false, true);
    SetTimer(hwnd, kWatchTimer, 100, nullptr);
    return 1;
}

void QMRCArmChangeDialog::DrawModePanel(HDC dc, int a) {
    const WeaponRecord* weapon = Weapon();
    if (!weapon || !weapon->HasMode(a)) return;
    const int g = 272 * (a % 2), f = 8 + 200 * (a / 2);
    const RECT plate = {264 * a, a == mode_ ? 192 : 0, 264 * a + 264, (a == mode_ ? 192 : 0) + 192};
    const SIZE sheet = plates_ ? plates_->GetSize() : SIZE{0, 0};
    if (plates_ && plate.right <= sheet.cx && plate.bottom <= sheet.cy) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, plates_->Handle());
        BitBlt(dc, g + 8, f, 264, 192, source, plate.left, plate.top, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    } else {
        // No plate in the sheet: a framed panel, lit for the chosen mode.
        HBRUSH face = CreateSolidBrush(a == mode_ ? RGB(74, 96, 128) : RGB(34, 40, 50));
        RECT r = {g + 8, f, g + 272, f + 192};
        FillRect(dc, &r, face);
        DeleteObject(face);
        HBRUSH rim = CreateSolidBrush(RGB(128, 146, 166));
        FrameRect(dc, &r, rim);
        DeleteObject(rim);
    }
    QMRCDCPanelCanvas canvas(dc, state_, QMRCGamePictures::Current()->fonts[kFontText]);
    DrawArmChangePlateTexts(canvas, state_, *weapon, a);
}

void QMRCArmChangeDialog::Paint() {
    if (!canvas_) return;
    const WeaponRecord* weapon = Weapon();
    {
        QMRCCanvasDC dc(*canvas_);
        for (int a = 0; a < 4; ++a) DrawModePanel(dc.Handle(), a);
    }
    RestoreDetailCanvas(*canvas_, kPicture, RECT{8, 448, 712, 546});
    if (weapon) {
        QMRCCanvasDC dc(*canvas_);
        QMRCDCPanelCanvas canvas(dc.Handle(), state_, QMRCGamePictures::Current()->fonts[kFontText]);
        PlateHighlightCanvas rows(canvas, dc.Handle(), plates_.get());
        DrawArmChangeRows(rows, state_, mode_, *weapon);
    }
    if (hwnd) UpdateWindow(hwnd);
}

void QMRCArmChangeDialog::Close(int value) {
    KillTimer(hwnd, kWatchTimer);
    result = value;
    EndModal();
}

int QMRCArmChangeDialog::OnCommand(swCMessage&, int id, int) {
    if (build_ == QMRCDialogBuild::Game && !state_.gameRunning) return 0;
    if (id >= kModeFirst && id < kModeFirst + 4) {
        mode_ = id - kModeFirst;
        for (int i = 0; i < 4; ++i) Latch(modeButtons_[i], i == mode_);
        Paint();
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
        return 1;
    }
    switch (id) {
    case kConfirm:
        Close(mode_ != initial_ ? 1 : 0);
        return 1;
    case kCancel:
        Close(0);
        return 1;
    case IDOK:
    case IDCANCEL:
        return 1;  // Escape drops no chosen arms: only the buttons, the close box and a right click end it
    }
    return 0;
}

int QMRCArmChangeDialog::OnMessage(swCMessage& m) {
    if (AnswerCanvasMessage(hwnd, m, canvas_.get())) return 1;
    switch (m.msg) {
    case WM_DESTROY:
        KillTimer(hwnd, kWatchTimer);
        SavePlacement("ArmChange");
        return 0;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        Close(0);
        return 1;
    case WM_TIMER:
        if (m.wParam == kWatchTimer && build_ == QMRCDialogBuild::Game && !state_.gameRunning)
            Close(0);  // the game stopped meanwhile
        return 1;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    }
    return 0;
}
