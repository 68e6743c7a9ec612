#include "support/startup_folder.h"

#include <gtest/gtest.h>

#include "support/game_folder.h"

namespace {

// How long a started program may take to show its first window: a new Wine process under the
// user-mode emulator on a loaded machine takes far longer than the few seconds of a quiet one.
constexpr int kFirstWindowPolls = 1800;  // of 100 ms

void RemoveAll(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const std::string full = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveAll(full);
            else DeleteFileA(full.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

struct CaptionSearch {
    std::string caption;
    HWND window = nullptr;
};

BOOL CALLBACK FindCaption(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<CaptionSearch*>(param);
    char text[MAX_PATH + 64] = {};
    GetWindowTextA(window, text, sizeof text);
    if (search->caption != text) return TRUE;
    search->window = window;
    return FALSE;
}

BOOL CALLBACK CollectText(HWND child, LPARAM param) {
    char text[512] = {};
    GetWindowTextA(child, text, sizeof text);
    *reinterpret_cast<std::string*>(param) += text;
    return TRUE;
}

}  // namespace

StartupFolder::StartupFolder(const char* program, const char* settings) : program_(program) {
    const char* const files[] = {program,           "land.dat",         "warm.dat",   "weapon.dat", "sweapon.dat",
                                 "producttype.dat", "sproducttype.dat", "anthem.lst", "cstmcl.dat"};
    for (const char* file : files) Copy(file);
    CreateDirectoryA(Path("rule").c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((GameFolder() + "rule\\*.rul").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do Copy((std::string("rule\\") + found.cFileName).c_str());
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    CreateDirectoryA(Path("bmp").c_str(), nullptr);
    WritePrivateProfileStringA("Environment", "SimpleMode", "0", Path(settings).c_str());
}

StartupFolder::~StartupFolder() { RemoveAll(folder_.Path()); }

void StartupFolder::Copy(const char* name) const {
    CopyFileA((GameFolder() + name).c_str(), Path(name).c_str(), FALSE);
}

void StartupFolder::CopyPicturesBut(const char* left) const {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((GameFolder() + "bmp\\*.bmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do
        if (lstrcmpiA(found.cFileName, left) != 0) Copy((std::string("bmp\\") + found.cFileName).c_str());
    while (FindNextFileA(search, &found));
    FindClose(search);
}

const StartupFailure kStartupFailures[3] = {
    {"LockedTerrainFile", "land.dat", "ファイルのオープンに失敗しました",
     [](const StartupFolder& folder, HANDLE& held) {
         // Held open with no sharing: the program finds the file but cannot open it.
         held = CreateFileA(folder.Path("land.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
     }},
    {"MissingSharedPicture", "bmp\\land32_base.bmp", "ファイルのオープンに失敗しました",
     [](const StartupFolder&, HANDLE&) {}},
    {"DamagedSharedPicture", "bmp\\land32_base.bmp", "ビットマップの作成に失敗しました",
     [](const StartupFolder& folder, HANDLE&) {
         HANDLE file = CreateFileA(folder.Path("bmp\\land32_base.bmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, 0, nullptr);
         DWORD written = 0;
         WriteFile(file, "BM not a picture", 16, &written, nullptr);
         CloseHandle(file);
     }},
};

const StartupFailure kChooserArrowFailures[2] = {
    {"MissingChooserArrow", "bmp\\stparrow.bmp", "ファイルのオープンに失敗しました",
     [](const StartupFolder& folder, HANDLE&) { folder.CopyPicturesBut("stparrow.bmp"); }},
    {"DamagedChooserArrow", "bmp\\stparrow.bmp", "ビットマップの作成に失敗しました",
     [](const StartupFolder& folder, HANDLE&) {
         folder.CopyPicturesBut("stparrow.bmp");
         HANDLE file = CreateFileA(folder.Path("bmp\\stparrow.bmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, 0, nullptr);
         DWORD written = 0;
         WriteFile(file, "BM not a picture", 16, &written, nullptr);
         CloseHandle(file);
     }},
};

void ExpectStartupFailureTold(const StartupFolder& folder, const StartupFailure& failure) {
    HANDLE held = INVALID_HANDLE_VALUE;
    failure.prepare(folder, held);
    const std::string program = folder.Path(folder.Program());
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               folder.Path("").c_str(), &startup, &process))
        << program;
    CaptionSearch search;
    search.caption = folder.Path(failure.file);
    bool ended = false;
    for (int i = 0; i < kFirstWindowPolls && !search.window && !ended; ++i) {
        Sleep(100);
        EnumWindows(FindCaption, reinterpret_cast<LPARAM>(&search));
        ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    }
    EXPECT_NE(nullptr, search.window) << (ended ? "the program ended without a word" : "no message");
    if (search.window) {
        // A box found while the system still fills it has its buttons but not yet its text.
        std::string text;
        for (int i = 0; i < 100; ++i) {
            text.clear();
            EnumChildWindows(search.window, CollectText, reinterpret_cast<LPARAM>(&text));
            if (text.find(failure.text) != std::string::npos) break;
            Sleep(100);
        }
        EXPECT_NE(std::string::npos, text.find(failure.text)) << text;
        PostMessageA(search.window, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 30000)) << "the program went on";
    }
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
}
