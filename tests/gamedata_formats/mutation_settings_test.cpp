// Damaged copies of the programs' settings file go through its readers: the options of section
// "Environment" and the window placements of section "WindowInfo". None may crash or hang; an
// integer option the program uses as a volume, a time or a choice lies in the range it can use,
// and a stored placement never puts a window where the user cannot reach it again.
// Counts, seed and hang limit come from the environment (mutation_support.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "gamedata/QMRCGameOptions.h"
#include "mutation_support.h"

namespace {

using namespace mutation;

const char* const kPlacement = "HexfrontMutatedPlacement";
const int kHomeX = 100, kHomeY = 120, kWidth = 300, kHeight = 200;

// The options the program uses as a volume, a time, a column width or a choice, with the values
// it can use.
const struct Bounded {
    const char* key;
    int QMRCGameOptions::*member;
    int least, most;
} kBounded[] = {
    {"WaveVolume", &QMRCGameOptions::waveVolume, -10000, 0},
    {"SeVolume", &QMRCGameOptions::seVolume, -10000, 0},
    {"TroopMoveAnim", &QMRCGameOptions::troopMoveAnim, 0, 2},
    {"SleepInterval", &QMRCGameOptions::sleepInterval, 0, INT_MAX},
    {"SleepTime", &QMRCGameOptions::sleepTime, 0, 1000},
    {"ShowTimeQuickInfo", &QMRCGameOptions::showTimeQuickInfo, 0, 999},
    {"HistoryWinTimeWidth", &QMRCGameOptions::historyWinTimeWidth, 0, 2000},
    {"HistoryWinPosWidth", &QMRCGameOptions::historyWinPosWidth, 0, 2000},
    {"HistoryWinActionWidth", &QMRCGameOptions::historyWinActionWidth, 0, 2000},
    {"HistoryWinResultWidth", &QMRCGameOptions::historyWinResultWidth, 0, 2000},
};

RECT WorkArea() {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The user can see some part of the window on the screen.
bool Reachable(const RECT& r) {
    const RECT area = WorkArea();
    RECT shown;
    return r.right > r.left && r.bottom > r.top && IntersectRect(&shown, &r, &area);
}

// This program's settings file, put back as it was when the test ends.
class SettingsFile {
public:
    SettingsFile() : path_(swCSettings::IniPath()) { existed_ = Read(saved_); }
    ~SettingsFile() {
        if (existed_) {
            Put(saved_);
        } else {
            Forget();
            DeleteFileA(path_.c_str());
        }
    }
    // The whole file replaced; the profile cache is dropped so that the next read sees it.
    void Put(const std::string& bytes) {
        Forget();
        if (FILE* f = std::fopen(path_.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        Forget();
    }
    bool Read(std::string& bytes) const {
        FILE* f = std::fopen(path_.c_str(), "rb");
        if (!f) return false;
        char buffer[4096];
        bytes.clear();
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
        return true;
    }

private:
    void Forget() const { WritePrivateProfileStringA(nullptr, nullptr, nullptr, path_.c_str()); }
    std::string path_;
    std::string saved_;
    bool existed_ = false;
};

class SettingsMutations : public testing::Test {
protected:
    void SetUp() override {
        window.style = WS_OVERLAPPEDWINDOW;
        ASSERT_TRUE(window.Create());
        Home();
    }
    void TearDown() override {
        if (window.hwnd) DestroyWindow(window.hwnd);
    }
    void Home() {
        ShowWindow(window.hwnd, SW_HIDE);
        MoveWindow(window.hwnd, kHomeX, kHomeY, kWidth, kHeight, FALSE);
    }
    RECT NormalPosition() const {
        WINDOWPLACEMENT p{};
        p.length = sizeof p;
        GetWindowPlacement(window.hwnd, &p);
        return p.rcNormalPosition;
    }
    // The settings as the game writes them, and a placement as the windows write theirs.
    std::string GoodFile() {
        QMRCGameOptions options;
        options.waveVolume = -1200;
        options.sleepTime = 30;
        options.troopMoveAnim = 1;
        options.newGamePath = "C:\\games\\map\\";
        options.Write();
        swCSettings("SimpleMode").WriteInt(0);
        MoveWindow(window.hwnd, 60, 70, kWidth, kHeight, FALSE);
        window.SavePlacement(kPlacement);
        Home();
        std::string bytes;
        file.Read(bytes);
        return bytes;
    }
    // Reads the whole file the way the programs do: the options, a placement restored with and
    // without its size, the placement of an information window, and a corner fitted into the
    // work area as the tool windows do it.
    struct Read {
        QMRCGameOptions options;
        RECT moved, sized, info, fitted;
        bool fittedSet;
    };
    Read ReadAll() {
        Read r;
        r.options.Read("C:\\game\\", false);
        Home();
        window.RestorePlacement(kPlacement, false, false);
        r.moved = NormalPosition();
        Home();
        window.RestorePlacement(kPlacement, true, false);
        r.sized = NormalPosition();
        r.info = ReadInfoWindowPlacement(kPlacement, RECT{kHomeX, kHomeY, kHomeX + kWidth, kHomeY + kHeight});
        const int left = swCSettings("WindowInfo", (std::string(kPlacement) + "WindowPosLeft").c_str()).ReadInt(-1);
        const int top = swCSettings("WindowInfo", (std::string(kPlacement) + "WindowPosTop").c_str()).ReadInt(-1);
        r.fittedSet = left != -1 && top != -1;
        Home();
        if (r.fittedSet) window.MoveInWorkArea(left, top, kWidth, kHeight, FALSE, 1);
        GetWindowRect(window.hwnd, &r.fitted);
        return r;
    }

    SettingsFile file;
    swCWindow window{"HexfrontMutatedPlacementWindow"};
};

}  // namespace

// The file is read anew after each replacement, also when its size stays the same.
TEST_F(SettingsMutations, EachReplacedFileIsReadAnew) {
    for (const char* value : {"7", "8", "9"}) {
        file.Put(std::string("[Environment]\r\nSleepTime=") + value + "\r\n");
        EXPECT_EQ(value[0] - '0', swCSettings("SleepTime").ReadInt(-1));
    }
}

// Values outside what the program can use are taken as the nearer bound; good ones are kept.
TEST_F(SettingsMutations, OptionsOutsideTheirRangeAreClamped) {
    const struct {
        const char* key;
        const char* value;
        int QMRCGameOptions::*member;
        int expected;
    } cases[] = {
        {"SleepTime", "2147483647", &QMRCGameOptions::sleepTime, 1000},
        {"SleepTime", "-5", &QMRCGameOptions::sleepTime, 0},
        {"SleepTime", "250", &QMRCGameOptions::sleepTime, 250},
        {"SleepInterval", "2147483647", &QMRCGameOptions::sleepInterval, 2147483647},
        {"SleepInterval", "-3", &QMRCGameOptions::sleepInterval, 0},
        {"WaveVolume", "2147483647", &QMRCGameOptions::waveVolume, 0},
        {"WaveVolume", "-2147483648", &QMRCGameOptions::waveVolume, -10000},
        {"WaveVolume", "-1500", &QMRCGameOptions::waveVolume, -1500},
        {"SeVolume", "900", &QMRCGameOptions::seVolume, 0},
        {"TroopMoveAnim", "7", &QMRCGameOptions::troopMoveAnim, 2},
        {"TroopMoveAnim", "-1", &QMRCGameOptions::troopMoveAnim, 0},
        {"ShowTimeQuickInfo", "100000", &QMRCGameOptions::showTimeQuickInfo, 999},
        {"HistoryWinActionWidth", "-300", &QMRCGameOptions::historyWinActionWidth, 0},
        {"HistoryWinResultWidth", "2147483647", &QMRCGameOptions::historyWinResultWidth, 2000},
    };
    for (const auto& c : cases) {
        file.Put(std::string("[Environment]\r\n") + c.key + "=" + c.value + "\r\n");
        QMRCGameOptions options;
        options.Read("C:\\game\\", false);
        EXPECT_EQ(c.expected, options.*c.member) << c.key << "=" << c.value;
    }
}

// A stored placement off every screen leaves the window where it was made; one with any part on
// the screen is used. A corner at the end of the number range is still fitted into the work area.
TEST_F(SettingsMutations, PlacementsOutOfReachAreNotUsed) {
    const RECT area = WorkArea();
    const int R = static_cast<int>(area.right), T = static_cast<int>(area.top), B = static_cast<int>(area.bottom);
    const struct {
        const char* what;
        int left, top, right, bottom;
        bool cornerUsed, sizeUsed;  // restored without and with the stored size
    } cases[] = {
        {"on the screen", 50, 60, 350, 260, true, true},
        {"half off the left", -150, 60, 150, 260, true, true},
        {"at the end of the number range", INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX, false, false},
        {"far right", R + 500, 60, R + 800, 260, false, false},
        {"far left", -5000, 60, -4700, 260, false, false},
        {"caption above the screen", 50, T - 150, 350, T + 50, true, true},
        {"below the screen", 50, B + 10, 350, B + 210, false, false},
        {"the lowest numbers", INT_MIN, INT_MIN, INT_MIN + 300, INT_MIN + 200, false, false},
        {"no size", 50, 60, 40, 50, true, false},
        {"larger than any screen", 50, 60, 50 + 100000, 60 + 100000, true, false},
    };
    for (const auto& c : cases) {
        file.Put("[WindowInfo]\r\n" + std::string(kPlacement) + "WindowZoomed=0\r\n" + kPlacement +
                 "WindowIconic=0\r\n" + kPlacement + "WindowPosLeft=" + std::to_string(c.left) + "\r\n" + kPlacement +
                 "WindowPosTop=" + std::to_string(c.top) + "\r\n" + kPlacement +
                 "WindowPosRight=" + std::to_string(c.right) + "\r\n" + kPlacement +
                 "WindowPosBottom=" + std::to_string(c.bottom) + "\r\n");
        const Read r = ReadAll();
        EXPECT_EQ(c.cornerUsed ? c.left : kHomeX, r.moved.left) << c.what;
        EXPECT_EQ(c.cornerUsed ? c.top : kHomeY, r.moved.top) << c.what;
        EXPECT_EQ(kWidth, r.moved.right - r.moved.left) << c.what;
        EXPECT_EQ(c.sizeUsed ? c.left : kHomeX, r.sized.left) << c.what;
        EXPECT_EQ(c.sizeUsed ? c.bottom : kHomeY + kHeight, r.sized.bottom) << c.what;
        EXPECT_EQ(c.sizeUsed ? c.left : kHomeX, r.info.left) << c.what;
        EXPECT_EQ(c.sizeUsed ? c.bottom : kHomeY + kHeight, r.info.bottom) << c.what;
        EXPECT_TRUE(Reachable(r.info)) << c.what;
        EXPECT_TRUE(Reachable(r.moved)) << c.what;
        EXPECT_TRUE(Reachable(r.sized)) << c.what;
        EXPECT_GE(r.fitted.left, area.left) << c.what;
        EXPECT_LE(r.fitted.right, area.right) << c.what;
        EXPECT_GE(r.fitted.top, area.top) << c.what;
        EXPECT_LE(r.fitted.bottom, area.bottom) << c.what;
    }
}

TEST_F(SettingsMutations, SettingsFiles) {
    const std::string good = GoodFile();
    ASSERT_NE(std::string::npos, good.find("SleepTime=30"));
    ASSERT_NE(std::string::npos, good.find(std::string(kPlacement) + "WindowPosLeft=60"));
    file.Put(good);
    const Read reference = ReadAll();
    ASSERT_EQ(30, reference.options.sleepTime);
    ASSERT_EQ(60, reference.moved.left);

    std::mt19937 rng{static_cast<std::mt19937::result_type>(Setting("HEXFRONT_MUTATION_SEED", 20261212))};
    CopyWatch watch;
    const long long count = Count(200);
    long long otherOptions = 0, placementsIgnored = 0;
    for (long long i = 0; i < count; ++i) {
        file.Put(DamageText(good, rng));
        watch.Begin("settings file", i);
        const Read r = ReadAll();
        watch.End();
        for (const Bounded& b : kBounded) {
            ASSERT_GE(r.options.*b.member, b.least) << b.key << ", variant " << i;
            ASSERT_LE(r.options.*b.member, b.most) << b.key << ", variant " << i;
        }
        ASSERT_LE(r.options.newGamePath.size(), 1023u) << "variant " << i;
        ASSERT_TRUE(Reachable(r.moved)) << "variant " << i;
        ASSERT_TRUE(Reachable(r.sized)) << "variant " << i;
        ASSERT_TRUE(Reachable(r.info)) << "variant " << i;
        ASSERT_EQ(kWidth, r.moved.right - r.moved.left) << "variant " << i;
        if (r.fittedSet) {
            const RECT area = WorkArea();
            ASSERT_GE(r.fitted.left, area.left) << "variant " << i;
            ASSERT_LE(r.fitted.right, area.right) << "variant " << i;
            ASSERT_GE(r.fitted.top, area.top) << "variant " << i;
            ASSERT_LE(r.fitted.bottom, area.bottom) << "variant " << i;
        }
        bool differs = false;
        for (const Bounded& b : kBounded) differs = differs || r.options.*b.member != reference.options.*b.member;
        if (differs) ++otherOptions;
        if (r.moved.left == kHomeX && r.moved.top == kHomeY) ++placementsIgnored;
    }
    std::printf("[ counts   ] settings files: %lld copies, %lld read to other bounded options, %lld placements not used\n",
                count, otherOptions, placementsIgnored);
    EXPECT_GT(otherOptions, AtLeast(count, 200, 20));
    EXPECT_GT(placementsIgnored, AtLeast(count, 200, 10));
}
