// The editor's settings: what the document reads when it is made and writes when the editor
// ends, the view settings file, and the master data the editor loads for itself.
#include <windows.h>

#include "document_fixture.h"
#include "editor/document/QMRMECMasterData.h"
#include "support/temp_folder.h"

namespace {

bool HasKey(const char* key) {
    std::string value = "<none>";
    swCSettings(key).ReadString(value);
    return value != "<none>";
}
void RemoveKey(const char* key) { swCSettings(key).WriteString(nullptr); }

TEST_F(DocumentTest, TheDocumentReadsItsDisplaySettingsAndWritesThemBack) {
    struct Case {
        const char* stored;  // "ShowUnitIcon" as found, null: missing
        uint8_t unitIcon;
    };
    const Case cases[] = {{nullptr, 1}, {"1", 1}, {"0", 0}, {"2", 0}, {"-1", 0}};
    for (const Case& c : cases) {
        if (c.stored) swCSettings("ShowUnitIcon").WriteString(c.stored);
        else RemoveKey("ShowUnitIcon");
        swCSettings("TroopListOption").WriteInt(0x15);
        RemoveKey("LandListOption");
        QMRMECDocument fresh(*state);
        EXPECT_EQ(c.unitIcon, fresh.showUnitIcon) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(0x15, fresh.troopListOption);
        EXPECT_EQ(-1, state->options.landListOption);
    }
    doc.reset(new QMRMECDocument(*state));
    doc->showUnitIcon = 0;
    doc->troopListOption = 0x22;
    state->options.landListOption = 0x7;
    RemoveKey("SimpleMode");
    doc->WriteSettings();
    EXPECT_EQ(0, swCSettings("ShowUnitIcon").ReadInt(-5));
    EXPECT_EQ(0x22, swCSettings("TroopListOption").ReadInt(-5));
    EXPECT_EQ(0x7, swCSettings("LandListOption").ReadInt(-5));
    EXPECT_EQ(0, swCSettings("SimpleMode").ReadInt(-5));  // the mode it runs in
    doc->showUnitIcon = 1;
    doc->WriteSettings();
    EXPECT_EQ(1, swCSettings("ShowUnitIcon").ReadInt(-5));
    // A mode switch stores the other mode for the start that follows.
    QMRCGameState::RequestModeSwitchRestart();
    doc->WriteSettings();
    EXPECT_EQ(1, swCSettings("SimpleMode").ReadInt(-5));
    swCSettings("SimpleMode").WriteInt(0);
}

TEST_F(DocumentTest, TheZoomPicksTheLabelFontAndTheUnitPictureHeight) {
    const struct {
        uint8_t zoom;
        int height;
        int fontHeight;
    } cases[] = {{0, 14, 14}, {1, 14, 14}, {2, 22, 22}};
    for (const auto& c : cases) {
        doc->zoom = c.zoom;
        EXPECT_EQ(c.height, doc->GetUnitIconHeight()) << int(c.zoom);
        LOGFONTA shape = {};
        ASSERT_NE(nullptr, doc->GetZoomFont()) << int(c.zoom);
        ASSERT_NE(0, GetObjectA(doc->GetZoomFont(), sizeof shape, &shape));
        EXPECT_EQ(c.fontHeight, std::abs(shape.lfHeight)) << int(c.zoom);
        EXPECT_EQ(400, shape.lfWeight) << int(c.zoom);
        EXPECT_EQ(SHIFTJIS_CHARSET, shape.lfCharSet) << int(c.zoom);
    }
}

TEST(EditorViewSettings, EmulationIsOnUnlessTheKeySaysOtherwise) {
    TempFolder folder;
    const struct {
        const char* file;  // the file's text, null: no file
        bool emulation;
    } cases[] = {
        {nullptr, true},
        {"[Environment]\r\nHEL=1\r\n", true},
        {"[Environment]\r\nHEL=10\r\n", true},
        {"[Environment]\r\nHEL=0\r\n", false},
        {"[Environment]\r\nHEL=\r\n", false},
        {"[Other]\r\nHEL=0\r\n", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "view" + std::to_string(n++) + ".ini";
        if (c.file) folder.WriteFile(name.c_str(), c.file);
        EXPECT_EQ(c.emulation, QMRMECDocument::ReadViewSettingsFrom(folder.Path(name.c_str()).c_str()))
            << (c.file ? c.file : "no file");
    }
}

// The editor's master data: the game's options are neither read into it nor written back,
// and no save folder of the game is made.
TEST(EditorMasterData, LoadsTheTablesAndLeavesTheGamesSettingsAndFoldersAlone) {
    TempFolder data;
    for (const char* file : {"land.dat", "warm.dat", "weapon.dat", "producttype.dat", "anthem.lst"}) {
        HANDLE in = CreateFileA((GameFolder() + file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, in) << file;
        std::string bytes(GetFileSize(in, nullptr), '\0');
        DWORD read = 0;
        ReadFile(in, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
        CloseHandle(in);
        data.WriteFile(file, bytes);
    }
    const char* const gameKeys[] = {"NewGamePath", "SaveGamePath", "UserProductPath", "ShowQuickTroop", "AskSupply"};
    for (const char* key : gameKeys) RemoveKey(key);
    swCSettings("SimpleMode").WriteInt(0);
    SetDataFolderOverride(data.Path().c_str());
    {
        std::unique_ptr<QMRCGameState> master(new QMRCGameState);
        theApp.document = master.get();
        LoadEditorMasterData(*master);
        EXPECT_FALSE(master->lands.empty());
        EXPECT_NE(nullptr, master->FindWeapon(TestWeapons::kTank));
        EXPECT_FALSE(master->IsSimpleMode());
        master.reset();
        theApp.document = nullptr;
    }
    SetDataFolderOverride(nullptr);
    for (const char* key : gameKeys) EXPECT_FALSE(HasKey(key)) << key;
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(data.Path("save").c_str()));
}

}  // namespace
