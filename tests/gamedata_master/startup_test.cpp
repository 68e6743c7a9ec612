// Start-up of the game state: missing master data, the start-mode question, the options.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data_folder_fixture.h"
#include "framework/swError.h"
#include "framework/swSettings.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCGameState.h"
#include "support/prompt_answers.h"

namespace {
void RemoveSetting(const char* key) {
    WritePrivateProfileStringA("Environment", key, nullptr, swCSettings::IniPath().c_str());
}

// A data folder with the three master files every start needs.
const char* const SharedPictures[] = {
    "bmp\\land32_base.bmp", "bmp\\land16_base.bmp", "bmp\\land16_build.bmp", "bmp\\bridge16.bmp",
    "bmp\\category.bmp",    "bmp\\hq1.bmp",         "bmp\\hq2.bmp",          "bmp\\hqc1.bmp",
    "bmp\\hqc2.bmp",        "bmp\\unit32.bmp",      "bmp\\minkan32.bmp",     "bmp\\exnum.bmp",
    "bmp\\panel_btn.bmp",   "bmp\\info_btn.bmp",
};

// The files start-up cannot do without: the core master data and the shared pictures.
void CopyCoreFiles(const ScratchFolder& folder) {
    for (const char* name : {"land.dat", "warm.dat", "weapon.dat", "sweapon.dat"})
        folder.CopyFromGame(name);
    for (const char* name : SharedPictures) folder.CopyFromGame(name);
}
}  // namespace

TEST(MissingMasterData, EachFileGivesItsMessageAndTheError) {
    ClearSettingsFile();
    const struct {
        const char* missing;
        const char* message;
        int simpleMode;
    } cases[] = {
        {"land.dat", "地形データ land.dat が見つかりません", 0},
        {"warm.dat", "兵装データ warm.dat が見つかりません", 0},
        {"weapon.dat", "兵器データ weapon.dat が見つかりません", 0},
        {"sweapon.dat", "兵器データ weapon.dat が見つかりません", 1},
    };
    for (const auto& c : cases) {
        swCSettings("SimpleMode").WriteInt(c.simpleMode);
        ScratchFolder folder;
        CopyCoreFiles(folder);
        DeleteFileA((folder.Path() + c.missing).c_str());
        PromptAnswers prompts;
        prompts.Push(IDOK);
        QMRCGameState state;
        CurrentGameState current(state, folder.Path());
        std::optional<int> thrownCode;
        try {
            state.Initialize();
        } catch (const swCError& error) {
            thrownCode = error.Code();
        }
        ASSERT_TRUE(thrownCode.has_value()) << c.missing;
        EXPECT_EQ(*thrownCode, 0);
        ASSERT_EQ(prompts.Prompts().size(), 1u) << c.missing;
        EXPECT_EQ(prompts.Prompts()[0].text, c.message);
        EXPECT_EQ(prompts.Prompts()[0].caption, "警告");
        EXPECT_EQ(prompts.Prompts()[0].style & MB_ICONMASK, static_cast<unsigned>(MB_ICONERROR));
    }
}

TEST(MissingMasterData, FailedStartDoesNotOverwriteTheOptions) {
    ClearSettingsFile();
    swCSettings("SimpleMode").WriteInt(0);
    swCSettings("SleepTime").WriteInt(777);
    {
        ScratchFolder folder;  // empty: land.dat is missing
        PromptAnswers prompts;
        prompts.Push(IDOK);
        QMRCGameState state;
        CurrentGameState current(state, folder.Path());
        try {
            state.Initialize();
        } catch (const swCError&) {
            // expected: the start fails on the missing file; what matters is the settings
        }
    }
    EXPECT_EQ(swCSettings("SleepTime").ReadInt(0), 777);
    RemoveSetting("SleepTime");
}

TEST(MissingMasterData, AMissingSharedPictureEndsStartUpWithAFileError) {
    ClearSettingsFile();
    swCSettings("SimpleMode").WriteInt(0);
    ScratchFolder folder;
    CopyCoreFiles(folder);
    DeleteFileA((folder.Path() + "bmp\\hq2.bmp").c_str());
    PromptAnswers prompts;
    QMRCGameState state;
    CurrentGameState current(state, folder.Path());
    QMRCGamePictures pictures(state);
    try {
        state.Initialize();
        pictures.Load();
        ADD_FAILURE() << "start-up went on without hq2.bmp";
    } catch (const swCError& error) {
        EXPECT_EQ(error.Code(), swCFileError::Open);
        EXPECT_EQ(std::string(error.Caption()), folder.Path() + "bmp\\hq2.bmp");
    }
    // The pictures before it were loaded, and nothing after it.
    EXPECT_TRUE(pictures.sharedBitmaps[QMRCGamePictures::OverviewColours2] == nullptr);
    EXPECT_TRUE(pictures.sharedBitmaps[QMRCGamePictures::Overview1] != nullptr);
    EXPECT_TRUE(pictures.buildingStrip16 != nullptr);
}

TEST(MissingMasterData, OptionalFilesLeaveEmptyTablesAndDefaults) {
    ClearSettingsFile();
    swCSettings("SimpleMode").WriteInt(0);
    ScratchFolder folder;
    CopyCoreFiles(folder);
    PromptAnswers prompts;
    QMRCGameState state;
    CurrentGameState current(state, folder.Path());
    state.Initialize();
    EXPECT_EQ(state.GetProductionTypeCount(), 0);
    EXPECT_EQ(state.GetProductionType(0), nullptr);
    ASSERT_EQ(state.userProductionTypes.size(), 100u);
    EXPECT_EQ(state.GetProductionType(150)->name[0], '\0');
    EXPECT_TRUE(state.GetRuleSet(3).name.empty());
    EXPECT_EQ(state.GetRuleSet(3).rules.preset, 3);
    std::string anthem;
    state.GetAnthemFileName(2, anthem);
    EXPECT_EQ(anthem, "Japan1.wav");
    EXPECT_EQ(state.GetCustomColors()->GetEntry(5)[0], 130);  // default RED
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((folder.Path() + "save\\autosave\\turn").c_str(), &found);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

namespace {
// Answers the start-mode dialog: tries the close box and Escape, which must do nothing,
// then clicks `button` (0: none) and checks the dialog sits in the middle of the work area.
std::function<int(const swCPromptRequest&)> StartModeAnswer(int button) {
    return [button](const swCPromptRequest& request) {
        EXPECT_EQ(request.kind, swPromptModalDialog);
        EXPECT_EQ(request.templateId, 152);
        HWND dialog = request.dialog;
        RECT work, own;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        GetWindowRect(dialog, &own);
        EXPECT_NEAR(own.left, (work.right - work.left - (own.right - own.left)) / 2, 1);
        EXPECT_NEAR(own.top, (work.bottom - work.top - (own.bottom - own.top)) / 2, 1);
        SendMessageA(dialog, WM_CLOSE, 0, 0);
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(swCSettings("SimpleMode").ReadInt(2), 2);  // nothing chosen yet
        if (button)
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
        return button;
    };
}
}  // namespace

TEST(StartMode, AskedOnlyWhenNoModeWasChosen) {
    ClearSettingsFile();
    const struct {
        const char* stored;  // null: no key
        bool asked;
        int button;          // clicked in the dialog; 0: none
        int simpleMode;
        int storedAfter;     // -1: no key
    } cases[] = {
        {nullptr, true, 1060, 1, 1},
        {nullptr, true, 1059, 0, 0},
        {"2", true, 1060, 1, 1},
        {"2", true, 0, 0, 2},  // ended without a choice: asked again next time
        {"0", false, 0, 0, 0},
        {"1", false, 0, 1, 1},
        {"5", false, 0, 0, 5},
    };
    for (const auto& c : cases) {
        if (c.stored)
            swCSettings("SimpleMode").WriteString(c.stored);
        else
            RemoveSetting("SimpleMode");
        ScratchFolder folder;
        CopyCoreFiles(folder);
        PromptAnswers prompts;
        if (c.asked) prompts.Push(StartModeAnswer(c.button));
        {
            QMRCGameState state;
            CurrentGameState current(state, folder.Path());
            state.Initialize();
            EXPECT_EQ(state.simpleMode, c.simpleMode) << (c.stored ? c.stored : "none") << c.button;
        }
        EXPECT_EQ(prompts.Prompts().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(swCSettings("SimpleMode").ReadInt(-1), c.storedAfter) << c.button;
    }
}

TEST(StartMode, RestartRequestStoresTheOtherMode) {
    ClearSettingsFile();
    for (int mode : {0, 1}) {
        for (bool restart : {false, true}) {
            swCSettings("SimpleMode").WriteInt(mode);
            ScratchFolder folder;
            CopyCoreFiles(folder);
            PromptAnswers prompts;
            {
                QMRCGameState state;
                CurrentGameState current(state, folder.Path());
                state.Initialize();
                EXPECT_FALSE(QMRCGameState::IsRestartRequested());
                if (restart) QMRCGameState::RequestModeSwitchRestart();
            }
            EXPECT_EQ(swCSettings("SimpleMode").ReadInt(-1), restart ? 1 - mode : mode);
        }
    }
}

TEST(Options, ReadFromAndWrittenBackToTheSettingsFile) {
    ClearSettingsFile();
    swCSettings("SimpleMode").WriteInt(0);
    swCSettings("ShowFight").WriteInt(0);
    swCSettings("ShowTroopList").WriteInt(2);  // only 1 counts as on
    swCSettings("SleepTime").WriteInt(250);
    swCSettings("HistoryOption").WriteInt(-1);
    ScratchFolder folder;
    ScratchFolder saves;  // a folder of the player's own choice
    swCSettings("SaveGamePath").WriteString(saves.Path().c_str());
    RemoveSetting("ShowTool");
    RemoveSetting("NewGamePath");
    CopyCoreFiles(folder);
    PromptAnswers prompts;
    {
        QMRCGameState state;
        CurrentGameState current(state, folder.Path());
        state.Initialize();
        EXPECT_FALSE(state.options.showFight);
        EXPECT_FALSE(state.options.showTroopList);
        EXPECT_TRUE(state.options.showTool);
        EXPECT_EQ(state.options.sleepTime, 250);
        EXPECT_EQ(state.options.historyOption, -1);
        EXPECT_EQ(state.options.saveGamePath, saves.Path());
        EXPECT_EQ(state.options.newGamePath, folder.Path() + "map\\");
        EXPECT_TRUE(state.options.showUnitIcon);
        state.options.showFight = true;
        state.options.sleepTime = 30;
        state.options.selArmsKind = 7;
    }
    EXPECT_EQ(swCSettings("ShowFight").ReadInt(-1), 1);
    EXPECT_EQ(swCSettings("ShowTroopList").ReadInt(-1), 0);
    EXPECT_EQ(swCSettings("ShowTool").ReadInt(-1), 1);
    EXPECT_EQ(swCSettings("SleepTime").ReadInt(-1), 30);
    EXPECT_EQ(swCSettings("SelArmsKind").ReadInt(-1), 7);
    std::string path;
    swCSettings("NewGamePath").ReadString(path);
    EXPECT_EQ(path, folder.Path() + "map\\");
}

// A game folder copied elsewhere remembers the old folder's map and save folders: where
// they are gone the copy's own are used, so its scenarios and saved games are found.
TEST(Options, RememberedFoldersThatAreGoneGiveWayToTheGameFoldersOwn) {
    struct Case {
        const char* what;
        bool newGameGone, saveGone;
    };
    const Case cases[] = {{"both gone", true, true}, {"the scenario folder gone", true, false},
                          {"the save folder gone", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSettingsFile();
        swCSettings("SimpleMode").WriteInt(0);
        ScratchFolder folder;
        ScratchFolder kept;
        CopyCoreFiles(folder);
        const std::string gone = folder.Path() + "moved\\away\\";
        swCSettings("NewGamePath").WriteString((c.newGameGone ? gone : kept.Path()).c_str());
        swCSettings("SaveGamePath").WriteString((c.saveGone ? gone : kept.Path()).c_str());
        PromptAnswers prompts;
        QMRCGameState state;
        CurrentGameState current(state, folder.Path());
        state.Initialize();
        EXPECT_EQ(state.options.newGamePath, c.newGameGone ? folder.Path() + "map\\" : kept.Path());
        EXPECT_EQ(state.options.saveGamePath, c.saveGone ? folder.Path() + "save\\" : kept.Path());
    }
}

TEST(Options, SimpleModeTurnsOffTheNormalModeOptions) {
    ClearSettingsFile();
    swCSettings("SimpleMode").WriteInt(1);
    swCSettings("ShowUnitIcon").WriteInt(1);
    swCSettings("SupplyLine").WriteInt(1);
    ScratchFolder folder;
    CopyCoreFiles(folder);
    PromptAnswers prompts;
    {
        QMRCGameState state;
        CurrentGameState current(state, folder.Path());
        state.Initialize();
        EXPECT_FALSE(state.options.showUnitIcon);
        EXPECT_FALSE(state.options.supplyLine);
    }
    EXPECT_EQ(swCSettings("ShowUnitIcon").ReadInt(-1), 0);
    EXPECT_EQ(swCSettings("SupplyLine").ReadInt(-1), 0);
    swCSettings("SimpleMode").WriteInt(0);
}

TEST(Options, PhaseAnnouncementsAreReadEachTime) {
    ClearSettingsFile();
    QMRCGameState state;
    RemoveSetting("FaseAction");
    EXPECT_TRUE(state.ReadEnvironmentSetting(5));
    swCSettings("FaseAction").WriteInt(0);
    EXPECT_FALSE(state.ReadEnvironmentSetting(5));
    RemoveSetting("FaseAction");
    EXPECT_FALSE(state.ReadEnvironmentSetting(7));
}
