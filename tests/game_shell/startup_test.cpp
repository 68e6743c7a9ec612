// The real program refuses to start beside the weapon editor and on a screen smaller than
// 800 x 600, each with its message, and opens no window of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCStartupChecks.h"
#include "support/game_folder.h"
#include "support/startup_folder.h"

namespace {

// How long a started program may take to show its first window: a new Wine process under the
// user-mode emulator on a loaded machine takes far longer than the few seconds of a quiet one.
constexpr int kFirstWindowPolls = 1800;  // of 100 ms

struct MessageBoxFound {
    HWND window = nullptr;
};

BOOL CALLBACK FindStopBox(HWND window, LPARAM param) {
    char caption[32] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (std::string(caption) == "中止") {
        reinterpret_cast<MessageBoxFound*>(param)->window = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectText(HWND child, LPARAM param) {
    char text[512] = {};
    GetWindowTextA(child, text, sizeof text);
    *reinterpret_cast<std::string*>(param) += text;
    return TRUE;
}

TEST(Startup, TheGameRefusesToStartWhileTheWeaponEditorRuns) {
    HANDLE editor = CreateMutexA(nullptr, FALSE, kWeaponEditorMutexName);
    ASSERT_NE(nullptr, editor);
    std::string program = GameFolder() + "vhgame.exe";
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               GameFolder().c_str(), &startup, &process))
        << program;
    MessageBoxFound found;
    for (int i = 0; i < kFirstWindowPolls && !found.window; ++i) {
        Sleep(100);
        EnumWindows(FindStopBox, reinterpret_cast<LPARAM>(&found));
    }
    ASSERT_NE(nullptr, found.window) << "no stop message";
    std::string text;
    EnumChildWindows(found.window, CollectText, reinterpret_cast<LPARAM>(&text));
    char message[512] = {};
    SendDlgItemMessageA(found.window, 0xFFFF, WM_GETTEXT, sizeof message, reinterpret_cast<LPARAM>(message));
    text += message;
    EXPECT_NE(std::string::npos, text.find("兵器エディタを終了させてから、再起動してください。")) << text;
    PostMessageA(found.window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 10000));
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(editor);
}

struct WindowSearch {
    const char* caption;
    const char* windowClass;
    HWND window = nullptr;
};

BOOL CALLBACK FindWindowOf(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    char text[64] = {};
    if (search->caption) GetWindowTextA(window, text, sizeof text);
    else GetClassNameA(window, text, sizeof text);
    if (std::string(text) == (search->caption ? search->caption : search->windowClass)) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

// The top-level window with that caption (or, with none, that class) on the named desktop.
HWND FindOnDesktop(const char* desktopName, const char* caption, const char* windowClass) {
    HDESK desktop = OpenDesktopA(desktopName, 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
    if (!desktop) return nullptr;
    WindowSearch search{caption, windowClass};
    EnumDesktopWindows(desktop, FindWindowOf, reinterpret_cast<LPARAM>(&search));
    CloseDesktop(desktop);
    return search.window;
}

BOOL CALLBACK ClickIfLabelled(HWND child, LPARAM label) {
    char text[64] = {};
    GetWindowTextA(child, text, sizeof text);
    if (std::string(text) != reinterpret_cast<const char*>(label)) return TRUE;
    PostMessageA(child, BM_CLICK, 0, 0);
    return FALSE;
}

void ClickButtonLabelled(HWND dialog, const char* label) {
    EnumChildWindows(dialog, ClickIfLabelled, reinterpret_cast<LPARAM>(label));
}

// Started on a desktop of 640 x 480 (a screen of that size for the program), the game
// says why it cannot run, opens no main window and ends when the message is answered.
// The game folder's settings file as it was before the test, put back afterwards (the
// start-mode answer is stored at once).
class KeptSettingsFile {
public:
    KeptSettingsFile() : path_(GameFolder() + "vhgame.ini") {
        had_ = CopyFileA(path_.c_str(), (path_ + ".kept").c_str(), FALSE) != FALSE;
    }
    ~KeptSettingsFile() {
        if (had_) MoveFileExA((path_ + ".kept").c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
        else DeleteFileA(path_.c_str());
    }

private:
    std::string path_;
    bool had_;
};

TEST(Startup, TheGameRefusesAScreenSmallerThan800By600) {
    const char* const desktop = "HexfrontSmallScreen";
    KeptSettingsFile settings;
    std::string commandLine = "explorer.exe /desktop=" + std::string(desktop) + ",640x480 \"" + GameFolder() +
                              "vhgame.exe\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, GameFolder().c_str(),
                               &startup, &process))
        << commandLine;
    HWND box = nullptr;
    for (int i = 0; i < kFirstWindowPolls && !box; ++i) {
        Sleep(100);
        // Without a settings file the game first asks for its mode, as a player is asked.
        if (HWND question = FindOnDesktop(desktop, "設定確認", nullptr)) {
            ClickButtonLabelled(question, "通常モード");
            continue;
        }
        box = FindOnDesktop(desktop, "警告", nullptr);
    }
    ASSERT_NE(nullptr, box) << "no warning on the small screen";
    // A box found while the system still fills it has its buttons but not yet its text (seen
    // on a loaded machine): its text is read until it comes, for as long as the box itself.
    std::string text;
    for (int i = 0; i < kFirstWindowPolls; ++i) {
        text.clear();
        EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&text));
        if (text.find(kScreenTooSmallText) != std::string::npos) break;
        Sleep(100);
    }
    EXPECT_NE(std::string::npos, text.find(kScreenTooSmallText)) << text;
    EXPECT_EQ(nullptr, FindOnDesktop(desktop, nullptr, QMRCMainWindow::ClassName)) << "the game window opened";
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        Sleep(100);
        gone = !IsWindow(box);
    }
    EXPECT_TRUE(gone) << "the warning stayed";
    EXPECT_EQ(nullptr, FindOnDesktop(desktop, nullptr, QMRCMainWindow::ClassName)) << "the game went on";
    // The desktop's own process goes with its last program; it is ended here if it lingers.
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// A start-up that cannot go on says what is wrong, naming the file, before the program ends:
// a locked terrain file and a missing or damaged shared picture are not the loaders' own
// "not found" messages, and without a word the player would see nothing happen.
class StartupFailureTest : public ::testing::TestWithParam<StartupFailure> {};

TEST_P(StartupFailureTest, TheProgramSaysWhichFileStoppedItBeforeItEnds) {
    StartupFolder folder("vhgame.exe", "vhgame.ini");
    ExpectStartupFailureTold(folder, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupFailureTest, ::testing::ValuesIn(kStartupFailures),
                         [](const ::testing::TestParamInfo<StartupFailure>& info) {
                             return std::string(info.param.name);
                         });

// The production bars' chooser arrow is one of the game's shared pictures: without it the game
// does not start either.
INSTANTIATE_TEST_SUITE_P(ChooserArrow, StartupFailureTest, ::testing::ValuesIn(kChooserArrowFailures),
                         [](const ::testing::TestParamInfo<StartupFailure>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
