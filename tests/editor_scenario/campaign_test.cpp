// The campaign editor's rules and its dialog: maps added behind links, links that would make
// the campaign loop or lead past the table refused (a file's such links open as the end), unreachable maps dropped, saving that
// keeps the old file and the changed mark when it fails; and a campaign made here plays
// through in the game thread.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dialog_helpers.h"
#include "editor/scenario_dialogs/QMRMECCampaignEditDialog.h"
#include "editor/scenario_dialogs/QMRMECCampaignFileDialogs.h"
#include "gamedata/QMRCByteStream.h"
#include "playable_game_fixture.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"
#include "support/temp_folder.h"

namespace {
using namespace CampaignFile;

std::string Bundled(const char* name) { return GameFolder() + "map\\" + name; }
const char* const kBay = "bay32.v2m";          // USER: BLUE
const char* const kStrait = "strait_crisis.v2s";  // USER: BLUE
const char* const kIsles = "isles64.v2m";        // USER: BLUE

std::vector<uint8_t> Read(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(TryReadWholeFile(path.c_str(), bytes)) << path;
    return bytes;
}

// A copy of a bundled map whose countries play as given (0 none, 1 USER, 2 COMP).
std::string MapWithPlayers(const TempFolder& folder, const char* name, std::vector<int> players) {
    std::vector<uint8_t> bytes = Read(Bundled(kBay));
    ScenarioFileHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    for (size_t i = 0; i < players.size(); ++i)
        bytes[header.entries[2].offset + 328 * i + offsetof(ScenarioCountryRecord, player)] =
            static_cast<uint8_t>(players[i]);
    folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
    return folder.Path(name);
}

class CampaignTest : public testing::Test {
protected:
    // Bay first; its win leads to the strait.
    void MakeTwoMaps() {
        bool taken = false;
        EXPECT_EQ(campaign.LoadFirstMap(Bundled(kBay).c_str(), taken), "");
        ASSERT_TRUE(taken);
        EXPECT_EQ(campaign.AddMapBehind(0, kWin, Bundled(kStrait).c_str(), taken), "");
        ASSERT_TRUE(taken);
    }
    std::string Record() const { return std::string(reinterpret_cast<const char*>(&campaign.record), sizeof campaign.record); }

    PromptAnswers prompts;
    TempFolder folder;
    QMRMECCampaign campaign;
};

TEST_F(CampaignTest, MapsAddedBehindLinksAreChainedFromTheFirst) {
    EXPECT_EQ(campaign.LinkChoices(-1).size(), 1u);  // no map yet: "--" only
    MakeTwoMaps();
    EXPECT_EQ(campaign.record.userSide, 0);
    EXPECT_STREQ(campaign.record.maps[0].name, "三日月湾");
    EXPECT_EQ(campaign.record.maps[0].linkSource, QMRMECCampaign::kNoSource);
    EXPECT_EQ(campaign.record.maps[0].linkKind[kWin], kGoTo);
    EXPECT_EQ(campaign.record.maps[0].linkTarget[kWin], 1);
    EXPECT_EQ(campaign.record.maps[1].linkSource, 0);
    EXPECT_STREQ(campaign.record.maps[1].name, "海峡危機");
    EXPECT_EQ(campaign.LinkSources(1), std::vector<int>{0});
    EXPECT_TRUE(campaign.modified);
    const std::vector<QMRMECCampaign::LinkChoice> choices = campaign.LinkChoices(1);
    ASSERT_EQ(choices.size(), 5u);
    EXPECT_EQ(choices[3].data, QMRMECCampaign::kAddMap);
    EXPECT_EQ(choices[4].text, "ﾘﾝｸ:三日月湾");
    EXPECT_EQ(choices[4].data, QMRMECCampaign::kLinkBase + 0);
}

TEST_F(CampaignTest, LinksThatLeadPastTheTableAreRefused) {
    MakeTwoMaps();
    bool taken = false;
    campaign.AddMapBehind(1, kDraw, Bundled(kIsles).c_str(), taken);  // 0 -> 1 -> 2
    ASSERT_TRUE(taken);
    const char* const missing = "リンク先のマップがありません。";
    struct Case {
        const char* name;
        int slot, link, data;
        const char* refusal;  // empty: accepted
    } const cases[] = {
        {"a slot past the table", 0, kLoss, QMRMECCampaign::kLinkBase + 50, missing},
        {"a slot not in use", 0, kLoss, QMRMECCampaign::kLinkBase + 7, missing},
        {"a stored map past the table", 0, kLoss, QMRMECCampaign::kStoredBase + 60, missing},
        {"a stored map that is not there", 0, kLoss, QMRMECCampaign::kStoredBase + 3, missing},
        {"forward to a later map", 0, kLoss, QMRMECCampaign::kLinkBase + 2, ""},
        {"the retry link", 2, kLoss, kRetry, ""},
    };
    for (const Case& c : cases) {
        const std::string before = Record();
        EXPECT_EQ(campaign.ChooseLink(c.slot, c.link, c.data), c.refusal) << c.name;
        if (*c.refusal) { EXPECT_EQ(Record(), before) << c.name; }
    }
    EXPECT_EQ(campaign.record.maps[0].linkTarget[kLoss], 2);
    EXPECT_EQ(campaign.record.maps[2].linkSource, 1);  // a second way in leaves the source alone
}

// A link back to an earlier map is a loop by design (a retry by another way): it is taken,
// moves no map under another, and the stage count still counts each map once.
TEST_F(CampaignTest, LinksBackToAnEarlierMapMakeALoop) {
    MakeTwoMaps();
    bool taken = false;
    campaign.AddMapBehind(1, kDraw, Bundled(kIsles).c_str(), taken);  // 0 -> 1 -> 2
    ASSERT_TRUE(taken);
    struct Case {
        const char* name;
        int slot, link, target;
    } const cases[] = {
        {"back to the first map", 1, kLoss, 0},
        {"from the last map to the first", 2, kWin, 0},
        {"from the last map to the middle", 2, kLoss, 1},
        {"a map to itself", 1, kWin, 1},
    };
    for (const Case& c : cases) {
        campaign.modified = false;
        EXPECT_EQ(campaign.ChooseLink(c.slot, c.link, QMRMECCampaign::kLinkBase + c.target), "") << c.name;
        EXPECT_EQ(campaign.record.maps[c.slot].linkKind[c.link], kGoTo) << c.name;
        EXPECT_EQ(campaign.record.maps[c.slot].linkTarget[c.link], c.target) << c.name;
        EXPECT_TRUE(campaign.modified) << c.name;
    }
    EXPECT_EQ(campaign.record.maps[0].linkSource, QMRMECCampaign::kNoSource);
    EXPECT_EQ(campaign.record.maps[1].linkSource, 0);
    EXPECT_EQ(campaign.record.maps[2].linkSource, 1);
    for (int slot : {0, 1, 2}) EXPECT_TRUE(campaign.slots[slot].inUse) << slot;
    bool used[kMaps] = {true, true, true};
    EXPECT_EQ(CampaignFile::CountStages(campaign.record, used), 3);
}

TEST_F(CampaignTest, MapsNoLongerReachedLeaveTheCampaign) {
    MakeTwoMaps();
    bool taken = false;
    campaign.AddMapBehind(1, kWin, Bundled(kIsles).c_str(), taken);  // 0 -> 1 -> 2
    ASSERT_TRUE(taken);
    EXPECT_EQ(campaign.ChooseLink(0, kLoss, QMRMECCampaign::kLinkBase + 2), "");  // 0 -> 2 as well
    EXPECT_EQ(campaign.ChooseLink(0, kWin, kEnd), "");
    EXPECT_FALSE(campaign.slots[1].inUse);
    EXPECT_TRUE(campaign.slots[2].inUse);
    EXPECT_EQ(campaign.record.maps[2].linkSource, 0);  // hangs under the map that still reaches it
    EXPECT_EQ(campaign.FirstFreeSlot(), 1);
    EXPECT_EQ(campaign.ChooseLink(0, kLoss, kRetry), "");
    EXPECT_EQ(campaign.SlotsInUse(), 1);
}

TEST_F(CampaignTest, OnlyMapsWithOneUserSideOfTheCampaignAreTaken) {
    struct Case {
        const char* name;
        std::vector<int> players;
        const char* refusal;
    } const cases[] = {
        {"no user side", {2, 2}, "USER陣営の存在しないマップはキャンペーンに使用できません。"},
        {"two user sides", {1, 1}, "USER陣営が２陣営以上存在するマップはキャンペーンに使用できません。"},
        {"the user on another side", {2, 1}, "USER陣営は BLUE 陣営にする必要があります。\n読み込みをキャンセルします。"},
        {"the same user side", {1, 2}, ""},
    };
    bool taken = false;
    campaign.LoadFirstMap(Bundled(kBay).c_str(), taken);
    ASSERT_TRUE(taken);
    int file = 0;
    for (const Case& c : cases) {
        const std::string name = "m" + std::to_string(file++) + ".v2m";
        const std::string path = MapWithPlayers(folder, name.c_str(), c.players);
        EXPECT_EQ(campaign.AddMapBehind(0, kDraw, path.c_str(), taken), c.refusal) << c.name;
        EXPECT_EQ(taken, !*c.refusal) << c.name;
        EXPECT_EQ(campaign.record.userSide, 0) << c.name;
    }
    // A file that is no map is passed over without a word.
    folder.WriteFile("junk.v2m", "not a map");
    EXPECT_EQ(campaign.AddMapBehind(0, kLoss, folder.Path("junk.v2m").c_str(), taken), "");
    EXPECT_FALSE(taken);
}

TEST_F(CampaignTest, ASavedCampaignReadsBackWhole) {
    MakeTwoMaps();
    std::string refusal;
    const std::string path = folder.Path("two.v2c");
    ASSERT_TRUE(campaign.Save(path.c_str(), refusal)) << refusal;
    EXPECT_FALSE(campaign.modified);
    QMRMECCampaign read;
    ASSERT_TRUE(read.Open(path.c_str()));
    EXPECT_EQ(read.record.mapCount, 2);
    EXPECT_EQ(read.record.stageCount, 2);
    EXPECT_STREQ(read.record.name, "新規キャンペーン");
    EXPECT_EQ(read.record.maps[0].linkTarget[kWin], 1);
    EXPECT_TRUE(read.slots[1].inUse);
    EXPECT_EQ(read.stored[1].image, Read(Bundled(kStrait)));
    EXPECT_EQ(read.stored[1].name, "海峡危機");
    // A stored map can be linked again after it was dropped.
    EXPECT_EQ(read.ChooseLink(0, kWin, kEnd), "");
    const std::vector<QMRMECCampaign::LinkChoice> choices = read.LinkChoices(0);
    EXPECT_EQ(choices.back().text, "未ﾘﾝｸ:海峡危機");
    EXPECT_EQ(read.ChooseLink(0, kDraw, choices.back().data), "");
    EXPECT_EQ(read.record.maps[0].linkKind[kDraw], kGoTo);
    EXPECT_EQ(read.MapImage(read.record.maps[0].linkTarget[kDraw]), Read(Bundled(kStrait)));

    // A link past the table opens as the end the game plays it as; the maps are all taken.
    std::vector<uint8_t> bytes = Read(path);
    bytes[kHeaderLength + offsetof(CampaignRecord, maps) + offsetof(CampaignMapRecord, linkTarget)] = 60;
    folder.WriteFile("damaged.v2c", std::string(bytes.begin(), bytes.end()));
    QMRMECCampaign damaged;
    EXPECT_TRUE(damaged.Open(folder.Path("damaged.v2c").c_str()));
    EXPECT_TRUE(damaged.slots[0].inUse);
    EXPECT_EQ(damaged.record.maps[0].linkKind[kWin], kEnd);
}

// A link byte of no known kind, or a link to a map past the table, is what the game plays as
// the end of the campaign: the campaign opens with every map, such a link shows "終了" with its
// follow-up byte kept, the author is told which maps had one, and the file is not touched
// until a save writes the links so.
TEST_F(CampaignTest, ALinkOfNoKnownKindOrPastTheTableOpensAsTheEndAndIsTold) {
    MakeTwoMaps();
    std::string refusal;
    const std::string path = folder.Path("two.v2c");
    ASSERT_TRUE(campaign.Save(path.c_str(), refusal)) << refusal;
    const std::vector<uint8_t> whole = Read(path);
    auto at = [](int map, size_t field, int link) {
        return kHeaderLength + offsetof(CampaignRecord, maps) + sizeof(CampaignMapRecord) * map + field + link;
    };
    const size_t kind = offsetof(CampaignMapRecord, linkKind), target = offsetof(CampaignMapRecord, linkTarget);
    const struct {
        const char* name;
        std::vector<std::pair<size_t, uint8_t>> bytes;
        int map, link;       // the broken link
        uint8_t followUp;    // its follow-up byte, kept
        const char* named;   // how the notice names the maps; empty: no notice
    } cases[] = {
        {"unknown kind on the first map's draw", {{at(0, kind, kDraw), 7}, {at(0, target, kDraw), 1}}, 0, kDraw, 1, "1"},
        {"kind 255 on the second map's loss", {{at(1, kind, kLoss), 255}}, 1, kLoss, 0, "2"},
        {"a go-to past the table", {{at(1, kind, kWin), kGoTo}, {at(1, target, kWin), 60}}, 1, kWin, 60, "2"},
        {"both maps", {{at(0, kind, kLoss), 4}, {at(1, kind, kDraw), 9}}, 0, kLoss, 0, "1、2"},
        {"an empty slot's bytes", {{at(7, kind, kWin), 200}}, 7, kWin, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = whole;
        for (const auto& b : c.bytes) bytes[b.first] = b.second;
        folder.WriteFile("links.v2c", std::string(bytes.begin(), bytes.end()));
        const std::string damaged = folder.Path("links.v2c");
        QMRMECCampaign read;
        std::string why, notice;
        ASSERT_TRUE(read.Open(damaged.c_str(), &why, &notice)) << why;
        EXPECT_TRUE(read.slots[0].inUse);
        EXPECT_TRUE(read.slots[1].inUse);
        EXPECT_EQ(read.stored[1].image, Read(Bundled(kStrait)));
        EXPECT_EQ(read.record.maps[c.map].linkKind[c.link], kEnd);
        EXPECT_EQ(read.record.maps[c.map].linkTarget[c.link], c.followUp);
        EXPECT_EQ(read.record.maps[0].linkKind[kWin], kGoTo);  // the sound link stays
        EXPECT_EQ(read.record.maps[0].linkTarget[kWin], 1);
        EXPECT_FALSE(read.modified);
        if (!*c.named) {
            EXPECT_EQ(notice, "");
            continue;
        }
        EXPECT_NE(notice.find(damaged), std::string::npos) << notice;
        EXPECT_NE(notice.find(std::string(c.named) + "番目のマップの壊れたつながりは「終了」として開きます。"),
                  std::string::npos)
            << notice;
        // The editor's open command shows the campaign with the notice; the file stays.
        prompts.Push(IDOK);
        {
            QMRMECCampaignEditDialog dialog(nullptr, damaged.c_str(), nullptr);
            EXPECT_FALSE(dialog.OpenRefused());
        }
        ASSERT_FALSE(prompts.Prompts().empty());
        EXPECT_EQ(prompts.Prompts().back().text, notice);
        EXPECT_EQ(Read(damaged), bytes);
        // Saved, the link is the end it was played as.
        ASSERT_TRUE(read.Save(damaged.c_str(), refusal)) << refusal;
        QMRMECCampaign again;
        std::string none;
        ASSERT_TRUE(again.Open(damaged.c_str(), &why, &none)) << why;
        EXPECT_EQ(none, "");
        EXPECT_EQ(again.record.maps[c.map].linkKind[c.link], kEnd);
    }
    EXPECT_EQ(0u, prompts.Pending());
}

// A campaign whose maps are not all in the file (cut short, or a directory entry pointing
// past its end) opens with every whole map and its links; the author is told which maps are
// missing, links to them end, and the file stays as it was until a save.
TEST_F(CampaignTest, ACampaignWithADamagedMapOpensItsWholeMapsAndNamesTheOthers) {
    MakeTwoMaps();
    bool taken = false;
    ASSERT_EQ(campaign.AddMapBehind(1, kWin, Bundled(kIsles).c_str(), taken), "");
    ASSERT_TRUE(taken);
    std::string refusal;
    const std::string path = folder.Path("three.v2c");
    ASSERT_TRUE(campaign.Save(path.c_str(), refusal)) << refusal;
    const std::vector<uint8_t> whole = Read(path);
    const std::vector<uint8_t> images[] = {Read(Bundled(kBay)), Read(Bundled(kStrait)), Read(Bundled(kIsles))};
    CampaignFileHeader header;
    std::memcpy(&header, whole.data(), sizeof header);
    auto offsetField = [](int map) {
        return offsetof(CampaignFileHeader, entries) + (1 + map) * sizeof(ScenarioDirectoryRecord);
    };
    // The first map the cut reaches into; it and those after it are lost with the cut.
    int cutMap = 0;
    while (cutMap < 3 && header.entries[1 + cutMap].offset + header.entries[1 + cutMap].elementSize <=
                             static_cast<int32_t>(whole.size() / 2))
        ++cutMap;
    ASSERT_LT(cutMap, 3);
    struct Case {
        const char* name;
        size_t cutTo;   // 0: whole length
        size_t field;   // 0: no field changed
        int32_t value;
        std::vector<int> missing;  // the maps' slots
        const char* named;         // how the notice names them
    };
    std::vector<int> cutOff;
    for (int i = cutMap; i < 3; ++i) cutOff.push_back(i);
    std::string cutNamed;
    for (int i : cutOff) cutNamed += (cutNamed.empty() ? "" : "、") + std::to_string(i + 1);
    const Case cases[] = {
        {"cut in half", whole.size() / 2, 0, 0, cutOff, cutNamed.c_str()},
        {"second map's size past the end", 0, offsetField(1) + 4, 0x7fffffff, {1}, "2"},
        {"first map's offset past the end", 0, offsetField(0), 0x7fffffff, {0}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes(whole.begin(), c.cutTo ? whole.begin() + c.cutTo : whole.end());
        if (c.field) std::memcpy(&bytes[c.field], &c.value, 4);
        folder.WriteFile("damaged.v2c", std::string(bytes.begin(), bytes.end()));
        const std::string damaged = folder.Path("damaged.v2c");
        QMRMECCampaign read;
        std::string why, notice;
        ASSERT_TRUE(read.Open(damaged.c_str(), &why, &notice)) << why;
        EXPECT_NE(notice.find(std::string(c.named) + "番目のマップを読み込めません"), std::string::npos) << notice;
        EXPECT_EQ(read.sourcePath, damaged);
        EXPECT_FALSE(read.modified);
        for (int i = 0; i < 3; ++i) {
            const bool lost = std::find(c.missing.begin(), c.missing.end(), i) != c.missing.end();
            EXPECT_EQ(read.slots[i].inUse, !lost) << i;
            if (!lost) EXPECT_EQ(read.MapImage(i), images[i]) << i;
        }
        // A link to a missing map ends; the others are kept.
        for (int i = 0; i < 2; ++i) {
            const bool targetLost = std::find(c.missing.begin(), c.missing.end(), i + 1) != c.missing.end();
            const bool sourceLost = std::find(c.missing.begin(), c.missing.end(), i) != c.missing.end();
            if (sourceLost) continue;
            EXPECT_EQ(read.record.maps[i].linkKind[kWin], targetLost ? kEnd : kGoTo) << i;
        }
        // The editor's open command tells the author and shows the campaign, the file unchanged.
        prompts.Push(IDOK);
        {
            QMRMECCampaignEditDialog dialog(nullptr, damaged.c_str(), nullptr);
            EXPECT_FALSE(dialog.OpenRefused());
        }
        ASSERT_FALSE(prompts.Prompts().empty());
        EXPECT_EQ(prompts.Prompts().back().text, notice);
        EXPECT_EQ(Read(damaged), bytes);
    }
    // A whole campaign opens without a word.
    QMRMECCampaign read;
    std::string why, notice = "stale";
    ASSERT_TRUE(read.Open(path.c_str(), &why, &notice));
    EXPECT_EQ(notice, "");
}

// The campaign dialogs: the preview line for the file under the cursor, their titles, and the
// question before a file is overwritten.
TEST_F(CampaignTest, TheCampaignDialogsPreviewTheFileAndAskBeforeOverwriting) {
    MakeTwoMaps();
    std::string refusal;
    ASSERT_TRUE(campaign.Save(folder.Path("two.v2c").c_str(), refusal)) << refusal;
    const std::vector<uint8_t> bytes = Read(folder.Path("two.v2c"));
    const std::string image(bytes.begin(), bytes.end());
    folder.WriteFile("two.v9c", image);
    folder.WriteFile("two.v2x", image);
    folder.WriteFile("junk.v2c", "not a campaign");
    const struct {
        const char* file;
        bool previewed;
    } cases[] = {{"two.v2c", true}, {"two.v9c", true}, {"two.v2x", false}, {"junk.v2c", false}, {"gone.v2c", false}};
    for (const auto& c : cases) {
        std::string name = "before", maps = "before";
        EXPECT_EQ(CampaignPreviewTexts(folder.Path(c.file).c_str(), name, maps), c.previewed) << c.file;
        EXPECT_EQ(name, c.previewed ? "キャンペーン名：新規キャンペーン" : "before") << c.file;
        EXPECT_EQ(maps, c.previewed ? "マップ数：2" : "before") << c.file;
    }

    std::string path, chosenFolder;
    prompts.Push([&](const swCPromptRequest& r) {
        EXPECT_STREQ(r.caption, "ｷｬﾝﾍﾟｰﾝﾃﾞｰﾀとして保存");
        std::strcpy(const_cast<char*>(r.text), folder.Path("two.v2c").c_str());
        return IDOK;
    });
    prompts.Push(IDNO);
    EXPECT_FALSE(AskCampaignSaveFile(nullptr, 1, folder.Path(), path, chosenFolder));
    EXPECT_EQ(prompts.Prompts().back().text, "同じ名前のファイルが存在しています。\n上書きしますか？");
    EXPECT_EQ(prompts.Prompts().back().caption, "確認");
    prompts.Push([&](const swCPromptRequest& r) {
        EXPECT_STREQ(r.caption, "ｷｬﾝﾍﾟｰﾝを開く");
        std::strcpy(const_cast<char*>(r.text), folder.Path("two.v2c").c_str());
        return IDOK;
    });
    EXPECT_TRUE(AskCampaignOpenFile(nullptr, 1, folder.Path(), path, chosenFolder));
    EXPECT_EQ(path, folder.Path("two.v2c"));
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_F(CampaignTest, AFailedSaveKeepsTheOldFileAndTheChangedMark) {
    MakeTwoMaps();
    std::string refusal;
    const std::string path = folder.Path("kept.v2c");
    ASSERT_TRUE(campaign.Save(path.c_str(), refusal));
    const std::vector<uint8_t> old = Read(path);
    campaign.SetName("別の名前");
    // The file is written beside its place first: a folder in the way makes the write fail.
    ASSERT_TRUE(CreateDirectoryA((path + ".tmp").c_str(), nullptr));
    prompts.Push(IDOK);  // the writer's report
    EXPECT_FALSE(campaign.Save(path.c_str(), refusal));
    EXPECT_EQ(prompts.Pending(), 0u);
    EXPECT_TRUE(campaign.modified);
    EXPECT_EQ(Read(path), old);
    RemoveDirectoryA((path + ".tmp").c_str());

    // A name of blanks only is refused before anything is written.
    campaign.SetName(" 　 ");
    EXPECT_FALSE(campaign.Save(path.c_str(), refusal));
    EXPECT_EQ(refusal, "キャンペーン名を入力してください。");
    EXPECT_TRUE(campaign.modified);
    // A map file that has gone cannot be embedded: refused, old file kept.
    campaign.SetName("二つの海");
    const std::string moved = MapWithPlayers(folder, "moved.v2m", {1, 2});
    bool taken = false;
    campaign.ReplaceMap(1, moved.c_str(), taken);
    ASSERT_TRUE(taken);
    DeleteFileA(moved.c_str());
    EXPECT_FALSE(campaign.Save(path.c_str(), refusal));
    EXPECT_NE(refusal.find("moved.v2m"), std::string::npos);
    EXPECT_EQ(Read(path), old);
}

TEST_F(CampaignTest, TheDialogBuildsACampaignByItsButtonsAndLists) {
    using D = QMRMECCampaignEditDialog;
    std::vector<std::string> files = {Bundled(kBay), Bundled(kStrait)};
    size_t asked = 0;
    auto askMapFile = [&](swCWindow*) { return asked < files.size() ? files[asked++] : std::string(); };
    const std::string path = folder.Path("made.v2c");
    prompts.Push([&](const swCPromptRequest& r) {
        EXPECT_EQ(r.templateId, D::kTemplate);
        HWND d = r.dialog;
        D* dialog = static_cast<D*>(swCWindow::FromHandle(d));
        EXPECT_EQ(SelectedData(d, D::WinList), -1);  // "--"
        EXPECT_FALSE(Enabled(d, D::SaveButton));
        Click(d, D::LoadButton);
        EXPECT_EQ(dialog->CurrentMap(), 0);
        EXPECT_EQ(Text(d, D::MapName), "マップ名：三日月湾");
        EXPECT_TRUE(Choose(d, D::WinList, QMRMECCampaign::kAddMap));
        EXPECT_EQ(SelectedData(d, D::WinList), QMRMECCampaign::kLinkBase + 1);
        // The tree: the campaign, the first map, and the second under its win link.
        HWND tree = GetDlgItem(dialog->LinkWindow(), QMRMECCampaignMapLinkWindow::kTree);
        EXPECT_EQ(SendMessageA(tree, TVM_GETCOUNT, 0, 0), 1 + 1 + 2 + 1 + 3);
        // A branch the author collapsed stays collapsed through the next change of a link.
        auto* links = static_cast<QMRMECCampaignMapLinkWindow*>(swCWindow::FromHandle(dialog->LinkWindow()));
        auto expanded = [&](int slot) {
            return (SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(links->MapItem(slot)), TVIS_EXPANDED) &
                    TVIS_EXPANDED) != 0;
        };
        EXPECT_TRUE(expanded(1));
        SendMessageA(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(links->MapItem(1)));
        EXPECT_TRUE(Choose(d, D::LossList, kRetry));
        EXPECT_FALSE(expanded(1));
        EXPECT_TRUE(expanded(0));
        SetDlgItemTextA(d, D::NameEdit, "二つの海");
        EXPECT_TRUE(Enabled(d, D::SaveButton));
        prompts.Push([&](const swCPromptRequest& save) {
            EXPECT_EQ(save.templateId, D::kSavePrompt);
            std::strcpy(const_cast<char*>(save.text), path.c_str());
            return IDOK;
        });
        Click(d, D::SaveButton);
        EXPECT_FALSE(Enabled(d, D::SaveButton));
        Click(d, D::CloseButton);  // saved: nothing asked
        return ResultOf(d);
    });
    D dialog(nullptr, nullptr, askMapFile);
    dialog.ShowModal();
    EXPECT_EQ(prompts.Pending(), 0u);
    QMRMECCampaign read;
    ASSERT_TRUE(read.Open(path.c_str()));
    EXPECT_STREQ(read.record.name, "二つの海");
    EXPECT_EQ(read.record.mapCount, 2);
    EXPECT_EQ(read.record.maps[0].linkTarget[kWin], 1);
}

// A campaign of two maps made by the campaign editor, played by the game: the first map is
// won, the second loads and its first turn begins.
class EditedCampaignPlay : public PlayableGameTest {};

TEST_F(EditedCampaignPlay, TheGameThreadPlaysFromTheFirstMapIntoTheSecond) {
    TempFolder folder;
    QMRMECCampaign campaign;
    bool taken = false;
    campaign.LoadFirstMap(Bundled(kBay).c_str(), taken);
    ASSERT_TRUE(taken);
    campaign.AddMapBehind(0, kWin, Bundled(kStrait).c_str(), taken);
    ASSERT_TRUE(taken);
    ASSERT_EQ(campaign.ChooseLink(0, kDraw, kRetry), "");
    ASSERT_EQ(campaign.ChooseLink(1, kWin, kEnding), "");
    campaign.SetName("二つの海");
    std::string refusal;
    const std::string path = folder.Path("two_seas.v2c");
    ASSERT_TRUE(campaign.Save(path.c_str(), refusal)) << refusal;

    ASSERT_TRUE(state->OpenCampaign(path.c_str()));
    EXPECT_EQ(0, state->loadedGame.gameHeader.campaignPlayer);
    MakeStarter();
    state->loadedGame.mapHeader.turnLimit = 1;  // the first map ends after one turn, won
    state->GetCountry(0).turnLimitOutcome = 1;
    responder.onOpenDeployment = [&] { responder.userEndsPhases = false; };
    QMRCTurnState& turn = starter->Host().Turn();
    ASSERT_TRUE(starter->StartGame());
    // The user is asked to act in the second map's first action phase.
    ASSERT_TRUE(responder.PumpUntil(
        [&] { return turn.campaignMap == 2 && turn.phase == PhaseAction && state->waitingForUser; }, 60000))
        << "map " << turn.campaignMap << " turn " << turn.turn << " phase " << turn.phase;
    EXPECT_EQ(1, responder.CountMain(MainGameEnd));
    EXPECT_EQ(64, state->mapContents.planes.Width());   // the strait's map
    EXPECT_EQ(48, state->mapContents.planes.Height());
    EXPECT_EQ(2, state->loadedGame.gameHeader.campaignMap);
    starter->ResetForNewGame();
}

}  // namespace
