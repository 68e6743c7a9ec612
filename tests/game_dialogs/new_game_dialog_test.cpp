// The new-game dialog: the pages of a folder, the preview of the file in focus read from
// the real files, a damaged file that says so and cannot be started, and the choice made.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "dialog_driver.h"
#include "framework/swSettings.h"
#include "game/dialogs/QMRCNewGameFlow.h"
#include "support/temp_folder.h"

namespace {

using D = QMRCNewGameDialog;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The bundled map's bytes, as the game folder holds them.
std::string BundledMap(const char* name) {
    std::string bytes = ReadBytes(GameFolder() + "map\\" + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

D* DialogOf(const swCPromptRequest& request) {
    return dynamic_cast<D*>(swCWindow::FromHandle(request.dialog));
}

class NewGameDialogTest : public DialogTest {
protected:
    // The folder the dialog lists first.
    void ListFolder(const std::string& path) { swCSettings("NewGamePath").WriteString(path.c_str()); }
    TempFolder folder;
};

TEST_F(NewGameDialogTest, PreviewReadsTheFocusedFileAndADamagedOneSaysWhyAndCannotStart) {
    folder.WriteFile("bay32.v2m", BundledMap("bay32.v2m"));
    std::string damaged = BundledMap("isles64.v2m");
    damaged.resize(damaged.size() / 3);  // cut short
    folder.WriteFile("broken.v2m", damaged);
    folder.WriteFile("isles64.v2m", BundledMap("isles64.v2m"));
    ListFolder(folder.Path());

    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(D::kTemplate, request.templateId);
        EXPECT_EQ("新規ゲーム", [&] { char t[64]; GetWindowTextA(d, t, sizeof t); return std::string(t); }());
        driver::Click(d, D::KindMap);
        // Entries in name order: bay32, broken, isles64.
        EXPECT_EQ("bay32.v2m", driver::Text(d, D::FirstEntry));
        EXPECT_FALSE(driver::Enabled(d, D::FirstEntry + 3));
        EXPECT_FALSE(driver::Enabled(d, D::StartButton));

        driver::Focus(d, D::FirstEntry);
        EXPECT_EQ("ﾌｧｲﾙ名：bay32.v2m", driver::Text(d, D::NameLabel));
        EXPECT_EQ("40", driver::Text(d, D::TurnLimit));
        EXPECT_EQ("32x32", driver::Text(d, D::Size));
        EXPECT_EQ("★☆☆☆☆", driver::Text(d, D::Level));
        EXPECT_NE(std::string::npos, driver::Text(d, D::Details).find("二国"));
        EXPECT_TRUE(driver::Enabled(d, D::StartButton));

        driver::Focus(d, D::FirstEntry + 1);
        EXPECT_TRUE(IsWindow(d));
        EXPECT_NE(std::string::npos, driver::Text(d, D::Details).find("このファイルは読み込めません。"));
        EXPECT_EQ("", driver::Text(d, D::TurnLimit));
        EXPECT_FALSE(driver::Enabled(d, D::StartButton));
        SendMessageA(d, WM_COMMAND, IDOK, 0);  // Return does nothing now
        EXPECT_EQ(0, DialogOf(request)->result);

        driver::Focus(d, D::FirstEntry + 2);
        EXPECT_EQ("64x64", driver::Text(d, D::Size));
        driver::Click(d, D::StartButton);
        EXPECT_EQ(1, DialogOf(request)->result);
        return 1;
    });
    QMRCNewGameChoice choice;
    choice.kind = NewGameKindScenario;
    ASSERT_TRUE(RunNewGameDialog(nullptr, *state, choice));
    EXPECT_EQ(NewGameKindMap, choice.kind);
    EXPECT_EQ(folder.Path("isles64.v2m"), choice.path);
    std::string stored;
    swCSettings("NewGamePath").ReadString(stored);
    EXPECT_EQ(folder.Path(), stored);
    EXPECT_EQ(0u, prompts.Pending());
}

// A file of any kind that cannot be read, whether damaged or held by another program, is
// told in the preview and cannot be started; no message box interrupts the choosing.
TEST_F(NewGameDialogTest, AnUnreadableFileOfEveryKindIsToldInThePreviewWithoutABox) {
    const struct {
        int kind;
        const char* name;
        const char* readable;  // a bundled file of that kind, readable when nobody holds it
    } kinds[] = {{D::KindMap, "bad.v2m", "bay32.v2m"},
                 {D::KindScenario, "bad.v2s", "five_rivers.v2s"},
                 {D::KindCampaign, "bad.v2c", "three_bridges.v2c"}};
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held by another program" : "damaged");
        TempFolder files;
        std::vector<HANDLE> handles;
        for (const auto& k : kinds) {
            files.WriteFile(k.name, held ? BundledMap(k.readable) : std::string("not a game file"));
            if (held)
                handles.push_back(CreateFileA(files.Path(k.name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        }
        for (HANDLE h : handles) ASSERT_NE(INVALID_HANDLE_VALUE, h);
        ListFolder(files.Path());
        const size_t before = prompts.Prompts().size();
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            for (const auto& k : kinds) {
                SCOPED_TRACE(k.name);
                driver::Click(d, k.kind);
                EXPECT_EQ(k.name, driver::Text(d, D::FirstEntry));
                driver::Focus(d, D::FirstEntry);
                EXPECT_TRUE(IsWindow(d));
                EXPECT_NE(std::string::npos, driver::Text(d, D::Details).find("このファイルは読み込めません。"))
                    << driver::Text(d, D::Details);
                EXPECT_FALSE(driver::Enabled(d, D::StartButton));
            }
            driver::Click(d, D::CancelButton);
            return 0;
        });
        QMRCNewGameChoice choice;
        EXPECT_FALSE(RunNewGameDialog(nullptr, *state, choice));
        for (HANDLE h : handles) CloseHandle(h);
        EXPECT_EQ(before + 1, prompts.Prompts().size()) << "the dialog itself and nothing else";
    }
}

// The control's client area as it paints it with that text (a list box's only entry).
std::vector<uint32_t> Painted(HWND control, const char* text) {
    char windowClass[32] = {};
    GetClassNameA(control, windowClass, sizeof windowClass);
    if (lstrcmpiA(windowClass, "ListBox") == 0) {
        SendMessageA(control, LB_RESETCONTENT, 0, 0);
        SendMessageA(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    } else {
        SetWindowTextA(control, text);
    }
    RECT client = {};
    GetClientRect(control, &client);
    HDC screen = GetDC(control);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    SelectObject(memory, old);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> pixels(static_cast<size_t>(client.right) * client.bottom);
    GetDIBits(memory, bitmap, 0, client.bottom, pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(control, screen);
    return pixels;
}

TEST_F(NewGameDialogTest, TheFileNameLabelDrawsAnUnderscore) {
    folder.WriteFile("bay_32.v2m", BundledMap("bay32.v2m"));
    ListFolder(folder.Path());
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, D::KindMap);
        driver::Focus(d, D::FirstEntry);
        EXPECT_EQ("ﾌｧｲﾙ名：bay_32.v2m", driver::Text(d, D::NameLabel));
        // The underscore must leave a mark that a blank in its place does not.
        HWND label = GetDlgItem(d, D::NameLabel);
        const std::vector<uint32_t> underscore = Painted(label, "ﾌｧｲﾙ名：bay_32.v2m");
        EXPECT_NE(Painted(label, "ﾌｧｲﾙ名：bay 32.v2m"), underscore) << "the underscore is not drawn";
        return 0;
    });
    QMRCNewGameChoice choice;
    EXPECT_FALSE(RunNewGameDialog(nullptr, *state, choice));
    EXPECT_EQ(0u, prompts.Pending());
}

// Saved games are listed by file name, and their names often have an underscore.
TEST_F(NewGameDialogTest, TheSavedGameListDrawsAnUnderscore) {
    ListFolder(folder.Path());
    prompts.Push([&](const swCPromptRequest& request) {
        HWND list = GetDlgItem(request.dialog, D::FileList);
        const std::vector<uint32_t> underscore = Painted(list, "screens_a.v4s");
        EXPECT_NE(Painted(list, "screens a.v4s"), underscore) << "the underscore is not drawn";
        return 0;
    });
    QMRCNewGameChoice choice;
    choice.resume = true;
    EXPECT_FALSE(RunNewGameDialog(nullptr, *state, choice));
    EXPECT_EQ(0u, prompts.Pending());
}

// The dialog's top-left corner (its frame, not its client area) lies at the owner's client
// origin, below the owner's caption and menu, in both modes.
TEST_F(NewGameDialogTest, ItOpensWithItsCornerAtTheOwnersClientOrigin) {
    swCWindow owner("HexfrontNewGameOwner", nullptr, 0);
    owner.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    owner.x = 60, owner.y = 40, owner.width = 900, owner.height = 700;
    ASSERT_TRUE(owner.Create());
    HMENU menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, 1, "File");
    SetMenu(owner.hwnd, menu);
    POINT origin = {0, 0};
    ClientToScreen(owner.hwnd, &origin);
    for (uint8_t simple : {0, 1}) {
        SCOPED_TRACE(simple ? "simple mode" : "normal mode");
        state->simpleMode = simple;
        RECT placed = {};
        prompts.Push([&](const swCPromptRequest& request) {
            GetWindowRect(request.dialog, &placed);
            return 0;
        });
        QMRCNewGameChoice choice;
        EXPECT_FALSE(RunNewGameDialog(owner.hwnd, *state, choice));
        EXPECT_EQ(origin.x, placed.left);
        EXPECT_EQ(origin.y, placed.top);
    }
    state->simpleMode = 0;
    owner.Destroy();
}

TEST_F(NewGameDialogTest, FifteenFilesMakeTwoPagesAndThePageButtonsFollowThePage) {
    const std::string map = BundledMap("bay32.v2m");
    for (int i = 1; i <= 15; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "m%02d.v2m", i);
        folder.WriteFile(name, map);
    }
    ListFolder(folder.Path() + "\\");  // the trailing backslash lists the same files
    RecordingSetupSounds sounds;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, D::KindMap);
        EXPECT_EQ("-1-", driver::Text(d, D::PageNumber));
        EXPECT_FALSE(driver::Enabled(d, D::PreviousPage));
        EXPECT_TRUE(driver::Enabled(d, D::LastEntry));
        EXPECT_EQ(0, sounds.pageTurns);
        driver::Click(d, D::NextPage);
        EXPECT_EQ(1, sounds.pageTurns);  // the page turns with its sound
        EXPECT_EQ("-2-", driver::Text(d, D::PageNumber));
        EXPECT_EQ("m15.v2m", driver::Text(d, D::FirstEntry));
        EXPECT_TRUE(driver::Enabled(d, D::FirstEntry));
        EXPECT_FALSE(driver::Enabled(d, D::FirstEntry + 1));
        EXPECT_FALSE(driver::Enabled(d, D::NextPage));
        EXPECT_TRUE(driver::Enabled(d, D::PreviousPage));
        // Another kind starts again on its first page.
        driver::Click(d, D::KindScenario);
        EXPECT_EQ("-1-", driver::Text(d, D::PageNumber));
        EXPECT_FALSE(driver::Enabled(d, D::FirstEntry));
        EXPECT_FALSE(driver::Enabled(d, D::NextPage));
        driver::Click(d, D::CancelButton);
        return 0;
    });
    QMRCNewGameChoice choice;
    EXPECT_FALSE(RunNewGameDialog(nullptr, *state, choice));
}

// A right click, on a file entry or on the dialog, neither starts nor cancels: the choice
// shown stays.
TEST_F(NewGameDialogTest, ARightClickLeavesTheDialogOpen) {
    folder.WriteFile("bay32.v2m", BundledMap("bay32.v2m"));
    ListFolder(folder.Path());
    bool openAfterEntry = false, openAfterDialog = false;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, D::KindMap);
        EXPECT_EQ("bay32.v2m", driver::Text(d, D::FirstEntry));
        driver::RightClickWithTheMouse(d, GetDlgItem(d, D::FirstEntry), POINT{6, 6});
        openAfterEntry = IsWindowVisible(d) != FALSE;
        SendMessageA(d, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
        driver::Pump();
        openAfterDialog = IsWindowVisible(d) != FALSE;
        driver::Click(d, D::CancelButton);
        return 0;
    });
    QMRCNewGameChoice choice;
    EXPECT_FALSE(RunNewGameDialog(nullptr, *state, choice));
    EXPECT_TRUE(openAfterEntry);
    EXPECT_TRUE(openAfterDialog);
}

TEST_F(NewGameDialogTest, CampaignAndScenarioPreviewsReadTheirOwnFormats) {
    ListFolder(GameFolder() + "map");
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, D::KindCampaign);
        EXPECT_EQ("three_bridges.v2c", driver::Text(d, D::FirstEntry));
        EXPECT_EQ("winter_passes.v2c", driver::Text(d, D::FirstEntry + 1));
        driver::Focus(d, D::FirstEntry);
        EXPECT_EQ(0u, driver::Text(d, D::Details).find("キャンペーン総枚数："));
        EXPECT_TRUE(driver::Enabled(d, D::StartButton));

        driver::Click(d, D::KindScenario);
        EXPECT_FALSE(driver::Enabled(d, D::StartButton));  // a change of kind clears the preview
        EXPECT_EQ("five_rivers.v2s", driver::Text(d, D::FirstEntry));
        EXPECT_EQ("northern_front.v2s", driver::Text(d, D::FirstEntry + 1));
        driver::Focus(d, D::FirstEntry);
        EXPECT_NE("", driver::Text(d, D::Size));
        EXPECT_TRUE(driver::Enabled(d, D::StartButton));
        driver::Click(d, D::StartButton);
        return 1;
    });
    QMRCNewGameChoice choice;
    ASSERT_TRUE(RunNewGameDialog(nullptr, *state, choice));
    EXPECT_EQ(NewGameKindScenario, choice.kind);
    EXPECT_EQ(GameFolder() + "map\\five_rivers.v2s", choice.path);
}

TEST_F(NewGameDialogTest, ResumeListsSavedGamesAndADamagedSaveShowsItsMessage) {
    LoadMap("map\\bay32.v2m");
    ASSERT_TRUE(state->WriteSaveGame(folder.Path("good.v4m").c_str(), false, true));
    folder.WriteFile("bad.v4m", "not a saved game");
    swCSettings("SaveGamePath").WriteString(folder.Path().c_str());
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ("ゲーム再開", [&] { char t[64]; GetWindowTextA(d, t, sizeof t); return std::string(t); }());
        driver::Click(d, D::KindMap);
        HWND list = GetDlgItem(d, D::FileList);
        EXPECT_EQ(2, SendMessageA(list, LB_GETCOUNT, 0, 0));
        auto select = [&](int index) {
            SendMessageA(list, LB_SETCURSEL, index, 0);
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(D::FileList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        };
        select(0);  // bad.v4m
        EXPECT_NE(std::string::npos, driver::Text(d, D::Details).find("このファイルは読み込めません。"));
        EXPECT_FALSE(driver::Enabled(d, D::StartButton));
        select(1);
        EXPECT_NE(std::string::npos, driver::Text(d, D::Details).find("ターン："));
        EXPECT_EQ("32x32", driver::Text(d, D::Size));
        EXPECT_TRUE(driver::Enabled(d, D::StartButton));
        driver::Click(d, D::StartButton);
        return 1;
    });
    QMRCNewGameChoice choice;
    choice.resume = true;
    choice.kind = NewGameKindMap;
    ASSERT_TRUE(RunNewGameDialog(nullptr, *state, choice));
    EXPECT_EQ(folder.Path("good.v4m"), choice.path);
}

}  // namespace
