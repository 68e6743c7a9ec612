// Bitmap buttons and strip buttons: which picture each state draws, the cells each
// family member cuts from its strip, the latch, and queued clicks dropped on showing.
#include <gtest/gtest.h>

#include <functional>

#include "framework/swApplication.h"
#include "framework/swColorSwatchButton.h"
#include "framework/swFourStateStripButton.h"
#include "framework/swStripButtonFamily.h"
#include "support/prompt_answers.h"
#include "test_files.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0),
               kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0);

// The colour of pixel (x, y) of the coded strip: every pixel tells where it lies.
COLORREF Coded(int x, int y) { return RGB(x & 0xFF, y & 0xFF, 0x80 | (x >> 8)); }

Bytes CodedStrip(int width, int height) {
    BmpPicture p;
    p.bits = 24;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            COLORREF c = Coded(x, y);
            p.pixels.push_back(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
        }
    return MakeBmp(p);
}

// Four 8 x 8 faces side by side: red, green, blue, yellow.
Bytes FourFaces() {
    BmpPicture p;
    p.bits = 24;
    p.width = 32;
    p.height = 8;
    const uint32_t faces[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x) p.pixels.push_back(faces[x / 8]);
    return MakeBmp(p);
}

std::string stripFolder;
void MakeStripPath(std::string& path, const char* fileName) { path = stripFolder + "\\" + fileName; }

// A white canvas of 24 x 24 to draw items on.
class ItemCanvas {
public:
    ItemCanvas() : dc_(CreateCompatibleDC(nullptr)) {
        HDC screen = GetDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(screen, 24, 24);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        Clear();
    }
    ~ItemCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    void Clear() {
        RECT all = {0, 0, 24, 24};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    void Draw(swCControl& control, UINT state, int size = 8) {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = control.id;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = control.hwnd;
        item.hDC = dc_;
        item.rcItem = {0, 0, size, size};
        control.DrawItem(&item);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    HDC Handle() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

class Buttons : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TempFolder;
        stripFolder = folder->Path();
        Write(*folder, "faces.bmp", FourFaces());
        parent = new swCWindow("HexfrontButtonParent", nullptr, 0);
        parent->style = WS_POPUP | WS_VISIBLE;
        parent->x = parent->y = 0;
        parent->width = parent->height = 200;
        parent->Create();
    }
    static void TearDownTestSuite() {
        parent->Destroy();  // made with the framework's new: deleted with its window
        parent = nullptr;
        delete folder;
    }
    void SetUp() override { swSetStripPathMaker(&MakeStripPath); }
    void TearDown() override { swSetStripPathMaker(nullptr); }

    std::string Faces() const { return folder->Path("faces.bmp"); }

    static TempFolder* folder;
    static swCWindow* parent;
};
TempFolder* Buttons::folder = nullptr;
swCWindow* Buttons::parent = nullptr;

// A plain owner-drawn bitmap button of 8 x 8 with the four faces.
struct FacedButton : swCBitmapButton {
    FacedButton(swCWindow* parent, const std::string& faces, bool withFocus)
        : swCBitmapButton(parent, 300, BS_OWNERDRAW) {
        CreateAt(0, 0, 8, 8);
        LoadImages(faces.c_str(), {0, 0, 8, 8}, {8, 0, 16, 8}, {16, 0, 24, 8});
        if (withFocus) LoadFocusImage(faces.c_str(), {24, 0, 32, 8});
    }
};
}  // namespace

TEST_F(Buttons, BitmapButtonDrawsTheFaceOfItsState) {
    const COLORREF frame = RGB(64, 64, 64);
    struct Case {
        const char* name;
        UINT state;
        bool alwaysPushed, ignoreDisabled, withFocus;
        COLORREF centre, frameCorner;
    } cases[] = {
        {"normal", 0, false, false, false, kRed, kRed},
        {"selected", ODS_SELECTED, false, false, false, kGreen, kGreen},
        {"selected beats disabled", ODS_SELECTED | ODS_DISABLED, false, false, false, kGreen, kGreen},
        {"always pushed", 0, true, false, false, kGreen, kGreen},
        {"disabled", ODS_DISABLED, false, false, false, kBlue, kBlue},
        {"disabled ignored", ODS_DISABLED, false, true, false, kRed, kRed},
        {"focus face", ODS_FOCUS, false, false, true, kYellow, kYellow},
        {"focus frame without a face", ODS_FOCUS, false, false, false, kRed, frame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacedButton button(parent, Faces(), c.withFocus);
        button.alwaysPushed = c.alwaysPushed;
        button.ignoreDisabled = c.ignoreDisabled;
        ItemCanvas canvas;
        canvas.Draw(button, c.state);
        EXPECT_EQ(canvas.At(1, 1), c.centre == frame ? kRed : c.centre);
        EXPECT_EQ(canvas.At(5, 5), c.centre);
        EXPECT_EQ(canvas.At(3, 3), c.frameCorner);
        EXPECT_EQ(canvas.At(4, 4), c.frameCorner == frame ? frame : c.centre);  // (right-4, bottom-4)
        button.Destroy();
    }
}

TEST_F(Buttons, BitmapButtonKeysAndEdges) {
    FacedButton keyed(parent, Faces(), false);
    keyed.keyed = true;
    keyed.keyColour = kRed;
    ItemCanvas canvas;
    canvas.Draw(keyed, 0);
    EXPECT_EQ(canvas.At(4, 4), kWhite);  // the red face is all key
    keyed.Destroy();

    // Without pictures only the edges are drawn: raised, sunken while pressed, none disabled.
    swCBitmapButton bare(parent, 301, BS_OWNERDRAW);
    bare.CreateAt(10, 0, 8, 8);
    canvas.Clear();
    canvas.Draw(bare, ODS_DISABLED);
    EXPECT_EQ(canvas.At(7, 7), kWhite);
    canvas.Draw(bare, 0);
    EXPECT_NE(canvas.At(7, 7), kWhite);
    EXPECT_EQ(canvas.At(4, 4), kWhite);
    canvas.Clear();
    canvas.Draw(bare, ODS_SELECTED);
    EXPECT_NE(canvas.At(0, 0), kWhite);
    bare.Destroy();
}

TEST_F(Buttons, FamilyMembersCutTheirCells) {
    for (const char* name : {"btn48x20.bmp", "panel_btn.bmp", "edit_btn.bmp", "list_weap.bmp",
                             "btn_merge.bmp", "automove_sub.bmp", "tool_btn.bmp", "btn100x26.bmp",
                             "env_btn.bmp"})
        Write(*folder, name, CodedStrip(720, 150));
    typedef std::function<swCStripButton*(int index)> Make;
    struct Case {
        const char* name;
        Make make;
        int index, width, height;
        POINT normal, pushed, disabled;
        int pushedHeight;
        bool latch;
    } cases[] = {
        {"48x20", [](int i) { return new swCButton48x20(parent, i, 400, 0, 0); }, 2, 48, 20,
         {96, 0}, {96, 20}, {96, 40}, 20, false},
        {"panel 32x20", [](int i) { return new swCPanelButton32x20(parent, i, 400, 0, 0); }, 3, 32, 20,
         {592, 36}, {656, 36}, {592, 36}, 20, false},
        {"edit 72x24", [](int i) { return new swCEditButton72x24(parent, i, 400, 0, 0); }, 4, 72, 24,
         {496, 72}, {496, 96}, {496, 120}, 24, false},
        {"edit sized 5", [](int i) { return new swCEditButtonSized(parent, i, 400, 0, 0); }, 5, 48, 24,
         {240, 0}, {240, 32}, {240, 32}, 32, true},
        {"edit sized 13", [](int i) { return new swCEditButtonSized(parent, i, 400, 0, 0); }, 13, 118, 20,
         {0, 104}, {0, 124}, {0, 124}, 20, false},
        {"weapon list 2", [](int i) { return new swCWeaponListButton(parent, i, 400, 0, 0); }, 2, 40, 24,
         {320, 0}, {320, 24}, {320, 24}, 24, false},
        {"merge 3", [](int i) { return new swCMergeButton(parent, i, 400, 0, 0); }, 3, 88, 24,
         {128, 0}, {128, 24}, {128, 0}, 24, false},
        {"auto-move 3", [](int i) { return new swCAutoMoveSubButton(parent, i, 400, 0, 0); }, 3, 88, 24,
         {192, 0}, {192, 24}, {192, 0}, 24, true},
        {"tool 80x24 1", [](int i) { return new swCToolButton80x24(parent, i, 400, 0, 0); }, 1, 80, 24,
         {80, 0}, {80, 24}, {80, 48}, 24, false},
        {"tool 80x24 2", [](int i) { return new swCToolButton80x24(parent, i, 400, 0, 0); }, 2, 80, 24,
         {280, 0}, {280, 24}, {280, 48}, 24, true},
        {"env 172x24 ignores the index", [](int i) { return new swCEnvButton172x24(parent, i, 400, 0, 0); },
         5, 172, 24, {160, 0}, {160, 24}, {160, 0}, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swCStripButton* button = c.make(c.index);
        RECT client;
        GetClientRect(button->hwnd, &client);
        EXPECT_EQ(client.right, c.width);
        EXPECT_EQ(client.bottom, c.height);
        EXPECT_EQ(button->ImageRect().right, c.width);
        EXPECT_EQ(button->ImageRect().bottom, c.height);
        EXPECT_EQ(button->latch, c.latch);
        struct Face {
            swCBitmap* image;
            POINT at;
            int height;
        } faces[] = {{button->NormalImage(), c.normal, c.height},
                     {button->PushedImage(), c.pushed, c.pushedHeight},
                     {button->DisabledImage(), c.disabled, c.pushedHeight}};
        for (const Face& f : faces) {
            ASSERT_NE(f.image, nullptr);
            EXPECT_EQ(f.image->GetSize().cx, c.width);
            EXPECT_EQ(f.image->GetSize().cy, f.height);
            EXPECT_EQ(PixelOf(f.image->Handle(), 0, 0), Coded(f.at.x, f.at.y));
            EXPECT_EQ(PixelOf(f.image->Handle(), c.width - 1, f.height - 1),
                      Coded(f.at.x + c.width - 1, f.at.y + f.height - 1));
        }
        button->Destroy();  // made with the framework's new: deleted with its window
    }
    // The one member with a focus face.
    swCButton100x26 focused(parent, 1, 401, 0, 0);
    ASSERT_NE(focused.FocusImage(), nullptr);
    EXPECT_EQ(PixelOf(focused.FocusImage()->Handle(), 0, 0), Coded(100, 78));
    focused.Destroy();
}

// The two wide command buttons stand at x 576 and 648 of the command strip, behind the
// 24 pictograph cells, whatever else the strip holds behind them.
TEST_F(Buttons, WideCommandButtonsStandBehindTheCommandCells) {
    for (int width : {720, 744}) {
        SCOPED_TRACE(width);
        Write(*folder, "com_btn.bmp", CodedStrip(width, 72));
        for (int index : {0, 1}) {
            swCCommandButton72x24 button(parent, index, 402, 0, 0);
            ASSERT_NE(button.NormalImage(), nullptr);
            ASSERT_NE(button.PushedImage(), nullptr);
            EXPECT_EQ(PixelOf(button.NormalImage()->Handle(), 0, 0), Coded(576 + 72 * index, 0));
            EXPECT_EQ(PixelOf(button.PushedImage()->Handle(), 0, 0), Coded(576 + 72 * index, 24));
            button.Destroy();
        }
    }
}

TEST_F(Buttons, LatchedStripButtonKeepsItsPushedFace) {
    for (bool latch : {true, false}) {
        SCOPED_TRACE(latch ? "latched" : "not latched");
        swCStripButton button(parent, 402, 0, 0, 8, 8);
        button.LoadImages(Faces().c_str(), {0, 0, 8, 8}, {8, 0, 16, 8}, {16, 0, 24, 8});
        button.latch = latch;
        ItemCanvas canvas;
        canvas.Draw(button, ODS_SELECTED);
        EXPECT_EQ(canvas.At(4, 4), kGreen);
        swCMessage up = {WM_LBUTTONUP, 0, 0, 0};
        button.OnMessage(up);
        canvas.Draw(button, 0);  // the redraw of the release
        EXPECT_EQ(canvas.At(4, 4), latch ? kGreen : kRed);
        canvas.Draw(button, ODS_FOCUS);  // any later redraw shows the state again
        EXPECT_EQ(canvas.At(4, 4), kRed);

        // Erasing the background repaints the last face at once.
        canvas.Clear();
        InvalidateRect(button.hwnd, nullptr, FALSE);
        EXPECT_EQ(SendMessageA(button.hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Handle()), 0), 1);
        EXPECT_EQ(canvas.At(4, 4), kRed);
        ValidateRect(button.hwnd, nullptr);
        button.Destroy();
    }
}

// A strip file that cannot be read is told once, over the program's main window, and the
// button stays without pictures.
TEST_F(Buttons, StripButtonWithoutItsFileDrawsNothing) {
    swSetStripPathMaker(nullptr);  // the bare file name, found nowhere
    auto* main = new swCWindow("HexfrontButtonMainWindow", nullptr, 0);  // deleted with its window
    main->style = WS_POPUP;
    main->width = main->height = 100;
    ASSERT_TRUE(main->Create());
    const HWND frame = main->hwnd;
    theApp.mainWindow = main;
    PromptAnswers answers;
    HWND owner = nullptr;
    answers.Push([&owner](const swCPromptRequest& request) {
        owner = request.owner;
        return IDOK;
    });
    swCButton272x20 missing(parent, 0, 404, 0, 0);
    theApp.mainWindow = nullptr;
    main->Destroy();
    ASSERT_EQ(answers.Prompts().size(), 1u);  // one message, not one a picture
    EXPECT_EQ(owner, frame) << "the message stands over the main window, not over the button's window";
    EXPECT_EQ(answers.Prompts()[0].text, "ファイルのオープンに失敗しました");
    EXPECT_EQ(answers.Prompts()[0].caption, "btn272x20.bmp");
    EXPECT_EQ(missing.NormalImage(), nullptr);
    ItemCanvas canvas;
    canvas.Draw(missing, ODS_SELECTED);
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(7, 7), kWhite);
    EXPECT_TRUE(IsWindow(missing.hwnd));
    missing.Destroy();
}

// The four-picture strip (with its focus cell) cut from a file that cannot be read: the
// failure is told once, not again for the focus picture.
TEST_F(Buttons, AStripWithAFocusPictureTellsAMissingFileOnce) {
    swSetStripPathMaker(nullptr);
    PromptAnswers answers;
    answers.Push([](const swCPromptRequest&) { return IDOK; });
    answers.Push([](const swCPromptRequest&) { return IDOK; });
    swCButton100x26 missing(parent, 0, 407, 0, 0);
    EXPECT_EQ(answers.Prompts().size(), 1u);
    EXPECT_EQ(missing.NormalImage(), nullptr);
    EXPECT_EQ(missing.FocusImage(), nullptr);
    missing.Destroy();
}

TEST_F(Buttons, ShowingAStripButtonDropsQueuedClicks) {
    swCStripButton button(parent, 405, 0, 0, 8, 8);
    ShowWindow(button.hwnd, SW_HIDE);
    MSG msg;
    for (int i = 0; i < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) DispatchMessageA(&msg);
    PostMessageA(parent->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageA(parent->hwnd, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    PostMessageA(parent->hwnd, WM_KEYDOWN, VK_SPACE, 0);
    ShowWindow(button.hwnd, SW_SHOW);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, 0x209, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));  // keys stay
    button.Destroy();
}

// Every queued mouse message of the thread goes, wherever it was aimed: a click queued for
// another place while the button appeared is dropped too.
TEST_F(Buttons, ShowingAStripButtonDropsClicksElsewhereToo) {
    swCStripButton button(parent, 406, 0, 0, 8, 8);
    ShowWindow(button.hwnd, SW_HIDE);
    MSG msg;
    for (int i = 0; i < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) DispatchMessageA(&msg);
    PostMessageA(parent->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 20));  // elsewhere
    PostMessageA(parent->hwnd, WM_LBUTTONUP, 0, MAKELPARAM(30, 20));
    PostThreadMessageA(GetCurrentThreadId(), WM_RBUTTONDOWN, 0, 0);  // no window at all
    ShowWindow(button.hwnd, SW_SHOW);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, 0x209, PM_NOREMOVE));
    button.Destroy();
}

TEST_F(Buttons, CommandButtonCountIsCentred) {
    Write(*folder, "com_btn.bmp", CodedStrip(48, 72));
    swCCommandButton24x24 button(parent, 0, 406, 0, 0);
    HFONT font = CreateFontA(12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                             NONANTIALIASED_QUALITY, 0, "");
    button.countFont = font;
    button.showCount = true;
    button.count = 123;  // w = 21, c = 1
    ItemCanvas canvas;
    canvas.Draw(button, 0, 24);
    int white = 0, left = 24, right = -1;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (canvas.At(x, y) == kWhite) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(white, 0);
    EXPECT_GE(left, 1);
    EXPECT_LT(right, 22);
    EXPECT_EQ(GetTextColor(canvas.Handle()), RGB(0, 0, 0));  // restored
    button.Destroy();
    DeleteObject(font);
}

namespace {
int paintedColumn = -1, paintedRow = -1;
// Paints the left half of the hex picture red.
void PaintHexRed(HDC dc, int x, int y, int column, int row) {
    paintedColumn = column;
    paintedRow = row;
    RECT half = {x, y, x + 16, y + 32};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(dc, &half, red);
    DeleteObject(red);
}

COLORREF ImagePixel(swCBitmap* image, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, image->Handle());
    COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return colour;
}
}  // namespace

TEST_F(Buttons, ColourSwatchShowsTheHexPictureOnBlack) {
    swSetHexPicturePainter(&PaintHexRed);
    swCColorSwatchButton swatch(parent, 400, 10, 20, 7, 3);
    EXPECT_EQ(paintedColumn, 7);
    EXPECT_EQ(paintedRow, 3);
    EXPECT_FALSE(IsWindowEnabled(swatch.hwnd));
    RECT placed;
    GetWindowRect(swatch.hwnd, &placed);
    EXPECT_EQ(placed.right - placed.left, 32);
    ASSERT_NE(swatch.NormalImage(), nullptr);
    EXPECT_EQ(swatch.PushedImage(), nullptr);
    EXPECT_EQ(ImagePixel(swatch.NormalImage(), 2, 30), kRed);
    EXPECT_EQ(ImagePixel(swatch.NormalImage(), 20, 5), RGB(0, 0, 0));

    ItemCanvas canvas;  // disabled without a disabled picture: the picture, no edge
    canvas.Draw(swatch, ODS_DISABLED, 32);
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(20, 20), RGB(0, 0, 0));
    swatch.Destroy();

    swSetHexPicturePainter(nullptr);  // no map to paint from: a black sample
    swCColorSwatchButton blank(parent, 401, 50, 20, 0, 0);
    EXPECT_EQ(ImagePixel(blank.NormalImage(), 2, 30), RGB(0, 0, 0));
    blank.Destroy();
}

// The editor's toggles: a disabled button held down shows its fourth picture, and each size
// cuts its column of four rows from its own strip.
TEST_F(Buttons, FourStateTogglesShowTheHeldDisabledPicture) {
    for (const char* name : {"btn16x16.bmp", "btn20x20.bmp", "btn26x26.bmp"}) Write(*folder, name, CodedStrip(720, 150));
    typedef swCFourStateStripButton B;
    struct Case {
        const char* name;
        UINT state;
        bool held;
        B::Picture picture;
        int row;
    } cases[] = {
        {"normal", 0, false, B::NormalPicture, 0},
        {"selected", ODS_SELECTED, false, B::PushedPicture, 1},
        {"held down", 0, true, B::PushedPicture, 1},
        {"disabled", ODS_DISABLED, false, B::DisabledPicture, 2},
        {"disabled and held down", ODS_DISABLED, true, B::DisabledHeldPicture, 3},
        {"disabled and selected", ODS_DISABLED | ODS_SELECTED, false, B::DisabledHeldPicture, 3},
    };
    struct Size {
        std::function<B*()> make;
        int size, index;
    } sizes[] = {
        {[] { return new swCButton16x16(parent, 1, 401, 0, 0); }, 16, 1},
        {[] { return new swCButton20x20(parent, 5, 402, 0, 0); }, 20, 5},
        {[] { return new swCButton26x26(parent, 2, 403, 0, 0); }, 26, 2},
    };
    ItemCanvas canvas;
    for (const Size& s : sizes) {
        B* button = s.make();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(s.size));
            EXPECT_EQ(B::PictureFor((c.state & ODS_DISABLED) != 0, (c.state & ODS_SELECTED) != 0, c.held), c.picture);
            button->SetHeldDown(c.held);
            EXPECT_EQ(button->HeldDown(), c.held);
            canvas.Clear();
            canvas.Draw(*button, c.state, s.size);
            EXPECT_EQ(button->LastPicture(), c.picture);
            EXPECT_EQ(canvas.At(3, 2), Coded(s.size * s.index + 3, s.size * c.row + 2));
        }
        DestroyWindow(button->hwnd);
    }
}
