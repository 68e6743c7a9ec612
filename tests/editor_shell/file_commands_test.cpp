// Opening through the map-open dialog, a load that fails, the save dialogs' file types and
// default extensions, the overwrite question, and the window title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/scenario_dialogs/QMRMECCampaignFileDialogs.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "editor/shell/QMRMECMapOpenDialog.h"
#include "framework/swFile.h"
#include "game/uikit/QMRCFileDialog.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/LevelStars.h"
#include "game/uikit/QMRCMapPreviewPanel.h"
#include "game/uikit/QMRCSaveDialog.h"
#include "gamedata/QMRCScenarioReader.h"
#include "gamedata/QMRCScenarioStaging.h"
#include "resource.h"
#include "shell_fixture.h"
#include "support/font_check.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Selects the named file in the open dialog's list, as a click does.
bool SelectFile(HWND dialog, const char* name) {
    HWND list = GetDlgItem(dialog, QMRMECMapOpenDialog::FileList);
    LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    if (index == LB_ERR) return false;
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(QMRMECMapOpenDialog::FileList, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    return true;
}

bool OpenEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, QMRMECMapOpenDialog::OpenButton)) != 0; }

// A stand-in for the system's file dialog around a hook: its title, and the path it reports as
// chosen (CDM_GETFILEPATH), kept as the window's property.
LRESULT CALLBACK FakeFileBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CDM_GETFILEPATH) {
        const auto* path = static_cast<const std::string*>(GetPropA(box, "chosen"));
        if (!path || wParam <= path->size()) return -1;
        std::memcpy(reinterpret_cast<char*>(lParam), path->c_str(), path->size() + 1);
        return static_cast<LRESULT>(path->size() + 1);
    }
    return DefWindowProcA(box, message, wParam, lParam);
}

// Sends the hook the OK button's notice as the system's dialog would; the hook's answer (1:
// the name is refused and the dialog stays) and its result word.
std::pair<UINT_PTR, LONG_PTR> PressOk(LPOFNHOOKPROC hook, const std::string& chosen, DWORD flags) {
    WNDCLASSA kind = {};
    kind.lpfnWndProc = FakeFileBoxProc;
    kind.hInstance = GetModuleHandleA(nullptr);
    kind.lpszClassName = "FakeFileBox";
    kind.cbWndExtra = DLGWINDOWEXTRA;
    RegisterClassA(&kind);
    HWND box = CreateWindowA("FakeFileBox", "下絵を開く", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, kind.hInstance, nullptr);
    HWND inner = CreateWindowA("FakeFileBox", "", WS_CHILD, 0, 0, 10, 10, box, nullptr, kind.hInstance, nullptr);
    SetPropA(box, "chosen", const_cast<std::string*>(&chosen));
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.Flags = flags;
    OFNOTIFYA note = {};
    note.hdr.hwndFrom = box;
    note.hdr.code = CDN_FILEOK;
    note.lpOFN = &ofn;
    const UINT_PTR answer = hook(inner, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    const LONG_PTR result = GetWindowLongPtrA(inner, DWLP_MSGRESULT);
    RemovePropA(box, "chosen");
    DestroyWindow(box);
    return {answer, result};
}

class FileCommandTest : public EditorShellTest {
protected:
    void CopyScenario() {
        folder.WriteFile("strait.v2s", ReadBytes(GameFolder() + "map\\strait_crisis.v2s"));
    }
    // A copy of the bundled strait scenario, opened through the open dialog as a click does.
    void OpenCopiedScenario() {
        CopyScenario();
        prompts.Push([](const swCPromptRequest& request) {
            EXPECT_TRUE(SelectFile(request.dialog, "strait.v2s"));
            SendDlgItemMessageA(request.dialog, QMRMECMapOpenDialog::OpenButton, BM_CLICK, 0, 0);
            return 1;
        });
        Command(IDM_ED_OPEN);
    }
};

TEST_F(FileCommandTest, OpeningAScenarioTakesItsNameAndCountsAsSaved) {
    CopyScenario();
    folder.WriteFile("broken.v2s", "not a scenario");
    prompts.Push([](const swCPromptRequest& request) {
        EXPECT_TRUE(SelectFile(request.dialog, "broken.v2s"));
        EXPECT_FALSE(OpenEnabled(request.dialog));  // unreadable: nothing to open
        EXPECT_TRUE(SelectFile(request.dialog, "strait.v2s"));
        EXPECT_TRUE(OpenEnabled(request.dialog));
        SendDlgItemMessageA(request.dialog, QMRMECMapOpenDialog::OpenButton, BM_CLICK, 0, 0);
        return 1;
    });
    Command(IDM_ED_OPEN);
    EXPECT_EQ(folder.Path("strait.v2s"), doc->fileName);
    EXPECT_EQ(1, doc->changesSaved);
    EXPECT_NE(std::string::npos, main->MakeTitle().find(" - " + folder.Path("strait.v2s")));
}

TEST_F(FileCommandTest, TheFileListShowsUnderscoresInFileNames) {
    CopyScenario();
    prompts.Push([](const swCPromptRequest& request) {
        HWND list = GetDlgItem(request.dialog, QMRMECMapOpenDialog::FileList);
        EXPECT_TRUE(DrawsAnUnderscore(reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0))))
            << "\"five_rivers.v2s\" would read \"five rivers.v2s\"";
        RECT item = {};
        SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        DeleteDC(dc);
        EXPECT_GE(item.bottom - item.top, metrics.tmHeight) << "an item is lower than its text";
        // The map's comment, the author's own text, keeps its underscores too.
        EXPECT_TRUE(ControlDrawsAnUnderscore(GetDlgItem(request.dialog, QMRMECMapOpenDialog::Comment)));
        return 0;
    });
    Command(IDM_ED_OPEN);
    EXPECT_EQ(0u, prompts.Pending());
}

// A double click opens like the open button, also when the preview could not read the file
// (the button is disabled then): the load says what is wrong and the document stays.
TEST_F(FileCommandTest, ADoubleClickOpensEvenAFileThePreviewCouldNotRead) {
    CopyScenario();
    folder.WriteFile("junk.v2s", "not a map at all");
    Edit();
    doc->changesSaved = 1;
    const struct {
        const char* name;
        bool opened;
    } cases[] = {{"junk.v2s", false}, {"strait.v2s", true}};
    for (const auto& c : cases) {
        bool buttonEnabled = true;
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_TRUE(SelectFile(request.dialog, c.name));
            buttonEnabled = OpenEnabled(request.dialog);
            HWND list = GetDlgItem(request.dialog, QMRMECMapOpenDialog::FileList);
            SendMessageA(request.dialog, WM_COMMAND, MAKEWPARAM(QMRMECMapOpenDialog::FileList, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(list));
            auto* dialog = static_cast<swCDialog*>(swCWindow::FromHandle(request.dialog));
            return dialog ? dialog->result : 0;
        });
        if (!c.opened) prompts.Push(IDOK);  // the load's own message
        Command(IDM_ED_OPEN);
        EXPECT_EQ(0u, prompts.Pending()) << c.name;
        EXPECT_EQ(c.opened, buttonEnabled) << c.name;
        EXPECT_EQ(c.opened ? folder.Path(c.name) : std::string(), doc->fileName) << c.name;
        EXPECT_EQ(!c.opened, StillEdited()) << c.name;
    }
}

TEST_F(FileCommandTest, AFileThatFailsToLoadLeavesTheDocumentAndItsName) {
    CopyScenario();
    doc->fileName = "C:\\before.v2t";
    Edit();
    doc->changesSaved = 1;  // saved under its name; the edit marks the cell only
    const std::string path = folder.Path("strait.v2s");
    prompts.Push([path](const swCPromptRequest& request) {
        EXPECT_TRUE(SelectFile(request.dialog, "strait.v2s"));
        DeleteFileA(path.c_str());  // gone between the preview and the load
        SendDlgItemMessageA(request.dialog, QMRMECMapOpenDialog::OpenButton, BM_CLICK, 0, 0);
        return 1;
    });
    prompts.Push(IDOK);  // the load's own message
    Command(IDM_ED_OPEN);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ(swPromptMessageBox, prompts.Prompts()[1].kind);
    EXPECT_NE(std::string::npos, prompts.Prompts()[1].text.find(path)) << prompts.Prompts()[1].text;
    EXPECT_EQ("C:\\before.v2t", doc->fileName);
    EXPECT_TRUE(StillEdited());
    EXPECT_EQ(1, doc->changesSaved);
}

// Every caution of a refused open stands over the frame, which waits for the answer: a file
// of another kind, a troop of a weapon this product lacks.
TEST_F(FileCommandTest, ARefusedFilesCautionBelongsToTheFrame) {
    folder.WriteFile("junk.v2s", "not a map at all");
    TroopRecord stranger = {};
    stranger.SetState(TroopRecord::kOnMap);
    stranger.weaponId = 9999;
    stranger.column = stranger.row = 1;
    doc->troopTables[0][0] = stranger;
    doc->troopCounts[0] = 1;
    const std::vector<uint8_t> image = doc->BuildFileImage(true, false);
    folder.WriteFile("weapon.v2s", std::string(image.begin(), image.end()));
    doc->NewMap();
    theApp.mainWindow = main;
    for (const char* name : {"junk.v2s", "weapon.v2s"}) {
        SCOPED_TRACE(name);
        const size_t before = prompts.Prompts().size();
        prompts.Push([name](const swCPromptRequest& request) {
            EXPECT_TRUE(SelectFile(request.dialog, name));
            HWND list = GetDlgItem(request.dialog, QMRMECMapOpenDialog::FileList);
            SendMessageA(request.dialog, WM_COMMAND, MAKEWPARAM(QMRMECMapOpenDialog::FileList, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(list));
            auto* dialog = static_cast<swCDialog*>(swCWindow::FromHandle(request.dialog));
            return dialog ? dialog->result : 0;
        });
        prompts.Push(IDOK);  // the load's own caution
        Command(IDM_ED_OPEN);
        ASSERT_EQ(before + 2, prompts.Prompts().size());
        EXPECT_EQ(swPromptMessageBox, prompts.Prompts()[before + 1].kind);
        EXPECT_EQ(hwnd, prompts.Prompts()[before + 1].owner) << prompts.Prompts()[before + 1].text;
    }
    EXPECT_NE(std::string::npos, prompts.Prompts().back().text.find("本製品に含まれていない兵器データ"));
    theApp.mainWindow = nullptr;
}

TEST_F(FileCommandTest, CancellingTheOpenDialogKeepsTheStartingFolder) {
    const std::string before = folder.Path();
    prompts.Push([](const swCPromptRequest& request) {
        // Switching the kind lists other files and needs a new selection.
        SendDlgItemMessageA(request.dialog, QMRMECMapOpenDialog::KindIntermediate, BM_CLICK, 0, 0);
        EXPECT_FALSE(OpenEnabled(request.dialog));
        return 0;
    });
    Command(IDM_ED_OPEN);
    std::string after;
    swCSettings("MapPath").ReadString(after);
    EXPECT_EQ(before, after);
}

TEST(SaveFileTypes, EachKindHasItsFilterAndAPlainDefaultExtension) {
    struct Case {
        int kind;
        bool simple;
        const char* pattern;
        const char* extension;
    } cases[] = {
        {0, false, "*.v2m", "v2m"}, {1, false, "*.v2s", "v2s"}, {0, true, "*.smp", "smp"}, {1, true, "*.smp", "smp"},
    };
    for (const Case& c : cases) {
        QMRMECFileType type = ScenarioFileType(c.kind, c.simple);
        EXPECT_STREQ(c.pattern, type.pattern) << c.kind << c.simple;
        EXPECT_STREQ(c.extension, type.extension) << c.kind << c.simple;
    }
    EXPECT_STREQ("v2t", IntermediateFileType(false).extension);
    EXPECT_STREQ("smt", IntermediateFileType(true).extension);
    EXPECT_STREQ("ｼﾝﾌﾟﾙﾏｯﾌﾟﾌｧｲﾙとして保存", ScenarioSaveTitle(1, true));

    // What the system dialog is given: the plain extension, never the pattern.
    QMRCFileDialogRequest request;
    request.filter = MakeFileFilter("x", "*.v2s");
    request.defaultExtension = ScenarioFileType(1, false).extension;
    char file[MAX_PATH] = {};
    OPENFILENAMEA ofn;
    FillOpenFileName(ofn, request, file);
    EXPECT_STREQ("v2s", ofn.lpstrDefExt);
    EXPECT_EQ(1u, ofn.nFilterIndex);
}

TEST_F(FileCommandTest, AnExistingFileIsOverwrittenOnlyAfterYes) {
    folder.WriteFile("old.v2t", "old");
    QMRMECFileChoice choice;
    prompts.Push(FileName(folder.Path("old")));
    prompts.Push(IDNO);
    EXPECT_FALSE(AskIntermediateFileName(hwnd, folder.Path(), false, choice));
    EXPECT_EQ("確認", prompts.Prompts().back().caption);
    prompts.Push(FileName(folder.Path("old")));
    prompts.Push(IDYES);
    ASSERT_TRUE(AskIntermediateFileName(hwnd, folder.Path(), false, choice));
    EXPECT_EQ(folder.Path("old.v2t"), choice.path);
    EXPECT_EQ(folder.Path() + "\\", choice.folder);
}

// The open dialogs refuse a name that names no file inside the dialog, with the path in the
// message: the underlay's always, the campaign's where the file must exist (not when saving).
TEST_F(FileCommandTest, OpenDialogsRefuseAMissingFileWithItsPath) {
    folder.WriteFile("there.bmp", "BM");
    const std::string missing = folder.Path("gone.bmp");
    const std::string refusal = missing + "\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。";
    struct Case {
        const char* name;
        LPOFNHOOKPROC hook;
        std::string chosen;
        DWORD flags;
        bool refused;
    } const cases[] = {
        {"underlay, missing", FileMustExistHook, missing, 0, true},
        {"underlay, present", FileMustExistHook, folder.Path("there.bmp"), 0, false},
        {"campaign open, missing", CampaignFilePreviewHook, missing, OFN_FILEMUSTEXIST, true},
        {"campaign save, missing", CampaignFilePreviewHook, missing, 0, false},
    };
    for (const Case& c : cases) {
        const size_t before = prompts.Prompts().size();
        if (c.refused) prompts.Push(IDOK);
        const std::pair<UINT_PTR, LONG_PTR> answer = PressOk(c.hook, c.chosen, c.flags);
        EXPECT_EQ(c.refused ? 1u : 0u, answer.first) << c.name;
        EXPECT_EQ(c.refused ? 1 : 0, answer.second) << c.name;
        ASSERT_EQ(before + (c.refused ? 1 : 0), prompts.Prompts().size()) << c.name;
        if (c.refused) {
            EXPECT_EQ(refusal, prompts.Prompts().back().text) << c.name;
            EXPECT_EQ("下絵を開く", prompts.Prompts().back().caption) << c.name;
        }
    }
}

// Looking at a map changes nothing in it: after the view commands, a new map asks nothing.
TEST_F(FileCommandTest, ViewCommandsLeaveAnOpenedScenarioSaved) {
    OpenCopiedScenario();
    ASSERT_EQ(1, doc->changesSaved);
    const int views[] = {IDM_ED_HEX_FRAME, IDM_ED_SHOW_TROOPS, IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS,
                         IDM_ED_SHOW_BORDER_LINES, IDM_ED_ZOOM_16, IDM_ED_ZOOM_48, IDM_ED_ZOOM_32,
                         IDM_ED_MODE_TROOP, IDM_ED_MODE_LABEL, IDM_ED_MODE_BORDER, IDM_ED_MODE_MINE,
                         IDM_ED_MODE_REINFORCEMENT, IDM_ED_MODE_TERRAIN, IDM_ED_UNIT_ICON_TYPE, IDM_ED_UNIT_ICON_UNIT,
                         IDM_ED_HEX_FRAME, IDM_ED_SHOW_TROOPS, IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS,
                         IDM_ED_SHOW_BORDER_LINES};
    for (int id : views) {
        Command(id);
        EXPECT_EQ(1, doc->changesSaved) << id;
    }
    const size_t asked = prompts.Prompts().size();
    Command(IDM_ED_NEW);
    EXPECT_EQ(asked, prompts.Prompts().size()) << "nothing to save: no question";
}

// Every save dialog of the editor: its title and file type per kind and mode, and the game's
// preview template and hook on the common dialog settings.
TEST_F(FileCommandTest, EachSaveDialogHasItsTitleTypeAndTheGamesPreview) {
    struct Case {
        bool intermediate;
        int kind;
        bool simple;
        const char* title;
        const char* filterText;
        const char* pattern;
        const char* extension;
    } cases[] = {
        {false, 1, false, "ｼﾅﾘｵﾏｯﾌﾟﾌｧｲﾙとして保存", "ヘックスフロントｼﾅﾘｵﾃﾞｰﾀ(*.v2s)", "*.v2s", "v2s"},
        {false, 0, false, "ﾉｰﾏﾙﾏｯﾌﾟﾌｧｲﾙとして保存", "ヘックスフロントﾏｯﾌﾟﾃﾞｰﾀ(*.v2m)", "*.v2m", "v2m"},
        {false, 1, true, "ｼﾝﾌﾟﾙﾏｯﾌﾟﾌｧｲﾙとして保存", "ヘックスフロントｼﾝﾌﾟﾙﾓｰﾄﾞﾃﾞｰﾀ(*.smp)", "*.smp", "smp"},
        {false, 0, true, "ｼﾝﾌﾟﾙﾏｯﾌﾟﾌｧｲﾙとして保存", "ヘックスフロントｼﾝﾌﾟﾙﾓｰﾄﾞﾃﾞｰﾀ(*.smp)", "*.smp", "smp"},
        {true, 0, false, "中間ﾌｧｲﾙで名前を付けて保存", "ヘックスフロント中間ﾃﾞｰﾀ(*.v2t)", "*.v2t", "v2t"},
        {true, 0, true, "中間ﾌｧｲﾙで名前を付けて保存", "ヘックスフロントｼﾝﾌﾟﾙﾓｰﾄﾞ中間ﾃﾞｰﾀ(*.smt)", "*.smt", "smt"},
    };
    const DWORD required = OFN_EXPLORER | OFN_NOTESTFILECREATE | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                           OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
    for (const Case& c : cases) {
        const QMRCFileDialogRequest request = c.intermediate ? IntermediateSaveRequest(hwnd, folder.Path(), c.simple)
                                                             : ScenarioSaveRequest(hwnd, folder.Path(), c.kind, c.simple);
        char file[MAX_PATH] = {};
        OPENFILENAMEA ofn;
        FillOpenFileName(ofn, request, file);
        const std::string at = std::string(c.title) + " kind " + std::to_string(c.kind) + (c.simple ? " simple" : "");
        EXPECT_TRUE(request.save) << at;
        EXPECT_STREQ(c.title, ofn.lpstrTitle) << at;
        EXPECT_EQ(std::string(c.filterText) + '\0' + c.pattern + '\0' + '\0',
                  std::string(ofn.lpstrFilter, request.filter.size()))
            << at;
        EXPECT_EQ(1u, ofn.nFilterIndex) << at;
        EXPECT_STREQ(c.extension, ofn.lpstrDefExt) << at;
        EXPECT_EQ(hwnd, ofn.hwndOwner) << at;
        EXPECT_EQ(folder.Path(), ofn.lpstrInitialDir) << at;
        EXPECT_EQ(required, ofn.Flags & required) << at;
        EXPECT_EQ(0u, ofn.Flags & (OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST)) << at;  // the editor asks itself
        EXPECT_EQ(reinterpret_cast<void*>(OpenFilePreviewHook), reinterpret_cast<void*>(ofn.lpfnHook)) << at;
        EXPECT_EQ(MAKEINTRESOURCEA(SavePreviewTemplate), ofn.lpTemplateName) << at;
        EXPECT_NE(nullptr, FindResourceA(ofn.hInstance, ofn.lpTemplateName, MAKEINTRESOURCEA(5))) << at;
        EXPECT_STREQ("", file) << at;
    }
}

// The save dialogs' preview is the game's, filled from the file under the cursor: a bundled
// scenario and an intermediate file show their map; any other file leaves it empty.
TEST_F(FileCommandTest, TheSavePreviewShowsTheSelectedMapFile) {
    CopyScenario();
    MapHeaderRecord header = {};
    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &header;
    ASSERT_TRUE(QMRCScenarioReader(table).ReadFile(folder.Path("strait.v2s").c_str()));
    const std::string name(header.mapName, strnlen(header.mapName, sizeof header.mapName));
    std::snprintf(doc->mapHeader.mapName, sizeof doc->mapHeader.mapName, "%s", "作業中");
    ASSERT_TRUE(doc->SaveIntermediate(folder.Path("work.v2t").c_str()));
    folder.WriteFile("junk.v2s", "not a scenario");

    QMRCSaveImage image;
    HWND preview = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(SavePreviewTemplate), hwnd,
                                      reinterpret_cast<DLGPROC>(OpenFilePreviewHook), 0);
    ASSERT_NE(nullptr, preview);
    auto text = [&](int id) {
        char t[512] = {};
        GetDlgItemTextA(preview, id, t, sizeof t);
        return std::string(t);
    };
    auto pictured = [&] {
        const std::vector<uint32_t> pixels = GetSavePreviewThumbnail(preview)->Pixels();
        return std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; });
    };
    UpdateSavePreview(preview, folder.Path("strait.v2s").c_str());
    EXPECT_EQ("マップ名：" + name, text(SavePreviewMapName));
    EXPECT_EQ(std::string(GetLevelStars(header.difficulty)), text(SavePreviewLevel));
    EXPECT_EQ(std::to_string(header.turnLimit), text(SavePreviewTurnLimit));
    EXPECT_EQ("サイズ：", text(SavePreviewSize));
    EXPECT_EQ(0u, text(SavePreviewFileInfo).find("日　付："));
    EXPECT_EQ(std::string::npos, text(SavePreviewFileInfo).find("ターン")) << "a scenario has no turn yet";
    EXPECT_TRUE(pictured());
    EXPECT_EQ(0, std::memcmp(&image.mapHeader, &header, sizeof header)) << "read into the save image";

    UpdateSavePreview(preview, folder.Path("work.v2t").c_str());
    EXPECT_EQ("マップ名：作業中", text(SavePreviewMapName));
    EXPECT_TRUE(pictured());

    UpdateSavePreview(preview, folder.Path("junk.v2s").c_str());
    EXPECT_EQ("マップ名：", text(SavePreviewMapName));
    EXPECT_EQ("", text(SavePreviewTurnLimit));
    EXPECT_FALSE(pictured());
    DestroyWindow(preview);
}

// The scenario save asks before it overwrites, owned by the main window; No keeps the choice
// as it was.
TEST_F(FileCommandTest, TheScenarioSaveAsksBeforeOverwriting) {
    CopyScenario();
    QMRMECFileChoice choice;
    choice.path = "unchanged";
    prompts.Push(FileName(folder.Path("strait")));
    prompts.Push(IDNO);
    EXPECT_FALSE(AskScenarioFileName(hwnd, folder.Path(), 1, false, choice));
    EXPECT_EQ("unchanged", choice.path);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ(ScenarioSavePrompt, prompts.Prompts()[0].templateId);
    EXPECT_EQ("ｼﾅﾘｵﾏｯﾌﾟﾌｧｲﾙとして保存", prompts.Prompts()[0].caption);
    const RecordedPrompt& question = prompts.Prompts()[1];
    EXPECT_EQ("同じ名前のファイルが存在しています。\n上書きしますか？", question.text);
    EXPECT_EQ("確認", question.caption);
    EXPECT_EQ(static_cast<unsigned>(MB_YESNO), question.style & MB_TYPEMASK);
    prompts.Push(FileName(folder.Path("strait")));
    prompts.Push(IDYES);
    ASSERT_TRUE(AskScenarioFileName(hwnd, folder.Path(), 1, false, choice));
    EXPECT_EQ(folder.Path("strait.v2s"), choice.path);
    EXPECT_EQ(folder.Path() + "\\", choice.folder);
    // A new name asks nothing.
    prompts.Push(FileName(folder.Path("fresh")));
    ASSERT_TRUE(AskScenarioFileName(hwnd, folder.Path(), 0, false, choice));
    EXPECT_EQ(folder.Path("fresh.v2m"), choice.path);
    EXPECT_EQ(5u, prompts.Prompts().size());
}

// The editor names the one product the game names in its title and its file types.
TEST_F(FileCommandTest, TitleAndFileTypesNameTheGamesProduct) {
    const std::string product = "ヘックスフロント";
    const std::string names[] = {
        QMRMECMainWindow::ProductTitle,         ScenarioFileType(0, false).filterText,
        ScenarioFileType(1, false).filterText, ScenarioFileType(1, true).filterText,
        IntermediateFileType(false).filterText, IntermediateFileType(true).filterText,
        kCampaignFileFilter,
    };
    for (const std::string& name : names) EXPECT_EQ(0u, name.find(product)) << name;
    EXPECT_STREQ("ヘックスフロントｼﾅﾘｵﾃﾞｰﾀ(*.v2s)", ScenarioFileType(1, false).filterText);
}

TEST_F(FileCommandTest, TheTitleNamesTheMapAndTheFileWhenThereIsOne) {
    std::snprintf(doc->mapHeader.mapName, sizeof doc->mapHeader.mapName, "%s", "海峡　 ");
    doc->fileName.clear();
    EXPECT_EQ(std::string(QMRMECMainWindow::ProductTitle) + " [海峡] ", main->MakeTitle());
    doc->fileName = "C:\\m\\a.v2t";
    EXPECT_EQ(std::string(QMRMECMainWindow::ProductTitle) + " [海峡]  - C:\\m\\a.v2t", main->MakeTitle());
}

// A bundled scenario opened through the open dialog, changed and saved through the save
// command reads back in the game's reader with the change, and with every hex but the
// changed one (rivers included) as it was opened.
TEST_F(FileCommandTest, AnOpenedScenarioChangedAndSavedReadsBackInTheGame) {
    OpenCopiedScenario();
    ASSERT_EQ(folder.Path("strait.v2s"), doc->fileName);
    const int cellCount = doc->Width() * doc->Height();
    const std::vector<ScenarioCellRecord> opened(doc->planeA.begin(), doc->planeA.begin() + cellCount);
    const std::string name = doc->mapHeader.mapName;
    // The change: a victory label on an unlabelled hex, as the label tool sets it.
    int col = 0, row = 0;
    while (doc->GetCellLabel(col, row) && col < doc->Width() - 1) ++col;
    ASSERT_EQ(0, doc->GetCellLabel(col, row));
    doc->SetLabel(col, row, "新拠点", true);

    doc->changesSaved = 0;  // as the label tool leaves it

    prompts.Push(FileName(folder.Path("changed")));  // typed without an extension
    Command(IDM_ED_SAVE_SCENARIO);
    EXPECT_EQ(0u, prompts.Pending());
    ASSERT_EQ(2u, prompts.Prompts().size()) << "the open and the save dialog only";
    EXPECT_EQ(folder.Path("changed.v2s"), doc->fileName);
    // Only the working copy clears the unsaved mark: leaving still offers it.
    EXPECT_EQ(0, doc->changesSaved);
    prompts.Push(IDNO);
    EXPECT_TRUE(main->AskSaveChanges());
    EXPECT_EQ(3u, prompts.Prompts().size());

    QMRCScenarioStaging read;
    QMRCScenarioReader::Table table = read.Table();
    std::vector<ScenarioLandInfo> lands;
    for (const LandRecord& l : state->lands) lands.push_back({l.kind, l.image});
    QMRCScenarioReader reader(table);
    reader.SetLandTable(lands.data(), static_cast<int>(lands.size()));
    ASSERT_TRUE(reader.ReadFile(folder.Path("changed.v2s").c_str()));
    EXPECT_EQ(name, read.map.mapName);
    EXPECT_EQ(doc->Width(), read.map.width);
    bool labelFound = false;
    for (const MapLabelRecord& l : read.labels)
        if (l.column == col && l.row == row && std::string(l.text, strnlen(l.text, sizeof l.text)) == "新拠点" && l.objective) labelFound = true;
    EXPECT_TRUE(labelFound);
    // Buildings join the roads around them by themselves: the save keeps no road links of their own.
    std::vector<ScenarioCellRecord> expected = opened;
    for (ScenarioCellRecord& cell : expected)
        if (doc->LandKind(cell.land) > LandKindStructure) cell.roadLinks = 0;
    int differing = 0;
    for (int i = 0; i < cellCount; ++i)
        if (std::memcmp(&expected[i], &read.cells[i], sizeof(ScenarioCellRecord)) != 0 && i != row * doc->Width() + col)
            ++differing;
    EXPECT_EQ(0, differing) << "hexes the save changed besides the labelled one";
}

// The save's preparation turns a river row without river back into land; the author's last
// step still undoes afterwards.
TEST_F(FileCommandTest, CtrlZStillUndoesAfterAScenarioSave) {
    OpenCopiedScenario();
    std::vector<HexPos> plains;
    for (int row = 0; row < doc->Height() && plains.size() < 2; ++row)
        for (int col = 0; col < doc->Width() && plains.size() < 2; ++col)
            if (doc->CellA(col, row)->land == 1 && !doc->CellB(col, row)->slotSide[0]) plains.push_back({col, row});
    ASSERT_EQ(2u, plains.size());
    const HexPos painted = plains[0], river = plains[1];
    doc->BeginUndoGroup();  // as the terrain pen paints a forest
    doc->PushUndoCell(painted.column, painted.row);
    doc->CellA(painted.column, painted.row)->land = 4;
    doc->CellA(painted.column, painted.row)->image = state->FindLand(4)->image;
    doc->CellA(river.column, river.row)->land = 14;  // a river row with no river drawn
    prompts.Push(FileName(folder.Path("changed")));
    Command(IDM_ED_SAVE_SCENARIO);
    ASSERT_EQ(folder.Path("changed.v2s"), doc->fileName);
    EXPECT_EQ(1, doc->CellA(river.column, river.row)->land);
    ASSERT_TRUE(main->IsCommandEnabled(IDM_ED_UNDO));
    Command(IDM_ED_UNDO);
    EXPECT_EQ(1, doc->CellA(painted.column, painted.row)->land);
    EXPECT_TRUE(main->IsCommandEnabled(IDM_ED_REDO));
}

}  // namespace

// A block copied from the old map and still carried by the mouse does not follow the author
// into a new or opened map (of the same size): the next click there pastes nothing.
TEST_F(FileCommandTest, ANewOrOpenedMapLetsACarriedCopyBlockGo) {
    CopyScenario();
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow()));
    ASSERT_NE(map, nullptr);
    const struct Case {
        const char* name;
        std::function<void()> replace;
    } cases[] = {
        {"new", [this] { Command(IDM_ED_NEW); }},
        {"open",
         [this] {
             prompts.Push([](const swCPromptRequest& request) {
                 EXPECT_TRUE(SelectFile(request.dialog, "strait.v2s"));
                 SendDlgItemMessageA(request.dialog, QMRMECMapOpenDialog::OpenButton, BM_CLICK, 0, 0);
                 return 1;
             });
             Command(IDM_ED_OPEN);
         }},
    };
    for (const Case& c : cases) {
        Command(IDM_ED_MODE_TERRAIN);
        Command(IDM_ED_DRAW_COPY);
        auto centre = [&](int col, int row) {
            POINT p = map->CellToClient(col, row);
            return POINT{p.x + map->View().Cell() / 2, p.y + map->View().Cell() / 2};
        };
        const POINT from = centre(2, 2), to = centre(3, 3);
        map->OnLeftButtonDown(from.x, from.y);
        map->OnMouseMove(to.x, to.y, MK_LBUTTON);
        map->OnLeftButtonUp();
        ASSERT_TRUE(map->IsCarryingCopy()) << c.name;
        doc->changesSaved = 1;  // nothing to ask about
        c.replace();
        EXPECT_FALSE(map->IsCarryingCopy()) << c.name;
        EXPECT_EQ(doc->tool.copyHeld, 0) << c.name;
    }
}

// Saving the intermediate file under the name of an opened scenario (the menu offers it only for
// an intermediate file; the operation run anyway) asks for the same name with the intermediate
// extension: yes writes that file beside it; no writes nothing, so the scenario file is never
// overwritten with an unchecked working copy.
TEST_F(FileCommandTest, SavingTheWorkingCopyOfAScenarioAsksForItsOwnName) {
    OpenCopiedScenario();
    const std::string scenario = ReadBytes(folder.Path("strait.v2s"));
    const struct Case {
        int answer;
        bool written;
    } cases[] = {{IDNO, false}, {IDYES, true}};
    for (const Case& c : cases) {
        doc->changesSaved = 0;
        prompts.Push(c.answer);
        main->SaveIntermediate();
        EXPECT_EQ("中間ファイル strait.v2t として保存しますか？", prompts.Prompts().back().text) << c.answer;
        EXPECT_EQ(scenario, ReadBytes(folder.Path("strait.v2s"))) << c.answer << ": the scenario file as it was";
        EXPECT_EQ(c.written, GetFileAttributesA(folder.Path("strait.v2t").c_str()) != INVALID_FILE_ATTRIBUTES)
            << c.answer;
        EXPECT_EQ(c.written ? folder.Path("strait.v2t") : folder.Path("strait.v2s"), doc->fileName) << c.answer;
        EXPECT_EQ(c.written ? 1 : 0, doc->changesSaved) << c.answer;
    }
}

// The overwrite of the working copy keeps a ".v2t" name in simple mode too: nothing is asked
// and the same file is written again.
TEST_F(FileCommandTest, InSimpleModeAWorkingCopyIsOverwrittenUnderItsOwnName) {
    OpenCopiedScenario();
    doc->changesSaved = 0;
    prompts.Push(IDYES);
    main->SaveIntermediate();
    ASSERT_EQ(folder.Path("strait.v2t"), doc->fileName);
    const size_t asked = prompts.Prompts().size();
    doc->Master().simpleMode = 1;
    doc->changesSaved = 0;
    main->SaveIntermediate();
    doc->Master().simpleMode = 0;
    EXPECT_EQ(asked, prompts.Prompts().size()) << "nothing asked";
    EXPECT_EQ(folder.Path("strait.v2t"), doc->fileName);
    EXPECT_EQ(1, doc->changesSaved);
}
