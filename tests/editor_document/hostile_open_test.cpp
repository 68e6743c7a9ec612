// Damaged and misplaced files handed to the editor's open, import and campaign open: each is
// refused with one caution that names the file and says what is wrong, the document before it
// stays as it was and no file is changed.
#include <functional>

#include "document_fixture.h"
#include "editor/scenario_dialogs/QMRMECCampaignEditDialog.h"
#include "gamedata/CampaignFileFormat.h"
#include "legacy_fixtures.h"
#include "support/hostile_files.h"

namespace {

using namespace TestLands;

// The directory entry of a section: offset, element size, count (maps, scenarios and the old
// directory formats share the layout).
size_t EntryAt(int section) { return 20 + section * 12; }

enum class Path { Open, Import, Campaign };
using Make = HostileMake;

struct HostileCase {
    const char* name;
    Path path;
    Make make;
    std::function<void(std::string&)> damage;
    const char* says;
};

const HostileCase kCases[] = {
    {"empty map", Path::Open, Make::Bytes, [](std::string& b) { b.clear(); }, "ファイルが空です"},
    {"wrong magic map", Path::Open, Make::Bytes, [](std::string& b) { b[0] ^= 0x55; }, "識別子が違います"},
    {"map cut in its header", Path::Open, Make::Bytes, [](std::string& b) { b.resize(40); }, "見出し"},
    {"map cut short", Path::Open, Make::Bytes, [](std::string& b) { b.resize(b.size() / 2); }, "終わりを越えて"},
    {"map missing its last byte", Path::Open, Make::Bytes, [](std::string& b) { b.pop_back(); }, "途中で切れて"},
    {"map cells past the end", Path::Open, Make::Bytes, [](std::string& b) { PutInt32(b, EntryAt(4) + 4, 0x7fff0000); },
     "終わりを越えて"},
    {"map with bytes appended", Path::Open, Make::Bytes, [](std::string& b) { b.append(64, '\0'); }, "余分なバイト"},
    {"folder named like a map", Path::Open, Make::Folder, nullptr, "フォルダです"},
    {"missing map", Path::Open, Make::Missing, nullptr, "見つかりません"},
    {"empty old scenario", Path::Import, Make::Bytes, [](std::string& b) { b.clear(); }, "ファイルが空です"},
    {"wrong magic old scenario", Path::Import, Make::Bytes, [](std::string& b) { b[0] = 'Z'; }, "識別子が違います"},
    {"old scenario cut short", Path::Import, Make::Bytes, [](std::string& b) { b.resize(b.size() * 3 / 4); },
     "途中で切れて"},
    // An old scenario whose cells reach past the end keeps what came before them (its map,
    // sides and rules): AScenarioDamagedPartWayKeepsWhatWasReadBeforeTheDamage.
    {"folder named like an old scenario", Path::Import, Make::Folder, nullptr, "フォルダです"},
    {"missing old scenario", Path::Import, Make::Missing, nullptr, "見つかりません"},
    {"empty campaign", Path::Campaign, Make::Bytes, [](std::string& b) { b.clear(); }, "ファイルが空です"},
    {"wrong magic campaign", Path::Campaign, Make::Bytes, [](std::string& b) { b[2] ^= 0x55; }, "識別子が違います"},
    {"campaign cut in its header", Path::Campaign, Make::Bytes, [](std::string& b) { b.resize(100); }, "見出し"},
    {"campaign record past the end", Path::Campaign, Make::Bytes,
     [](std::string& b) { PutInt32(b, EntryAt(0), 0x7fff0000); }, "終わりを越えて"},
    // A campaign cut short or with a map's size past the end opens with its whole maps and
    // names the missing ones: ACampaignWithADamagedMapOpensItsWholeMapsAndNamesTheOthers.
    // A campaign link of no known kind or past the table opens as the end the game plays it
    // as, and is told: ALinkOfNoKnownKindOrPastTheTableOpensAsTheEndAndIsTold.
    {"folder named like a campaign", Path::Campaign, Make::Folder, nullptr, "フォルダです"},
    {"missing campaign", Path::Campaign, Make::Missing, nullptr, "見つかりません"},
};

class HostileOpenTest : public DocumentTest {
protected:
    TempFolder folder;
};

TEST_F(HostileOpenTest, EachIsRefusedByNameWithWhatIsWrongAndChangesNothing) {
    const std::string goodMap = ReadBytes(GameFolder() + "map\\isles64.v2m");
    const std::string goodOld = Vh3Scenario().Str();
    const std::string goodCampaign = ReadBytes(GameFolder() + "map\\three_bridges.v2c");
    ASSERT_FALSE(goodMap.empty());
    ASSERT_FALSE(goodCampaign.empty());
    // The intact files open: the refusals below are the damage's.
    folder.WriteFile("good.v2m", goodMap);
    folder.WriteFile("good.vfx", goodOld);
    ASSERT_TRUE(doc->OpenMapFile(folder.Path("good.v2m").c_str()));
    ASSERT_TRUE(doc->ImportLegacyFile(folder.Path("good.vfx").c_str()));

    // The document the author has before each attempt.
    Reset();
    FillLand(kForest);
    Place(3, 3, 0, TestWeapons::kTank);
    doc->fileName = "mine.v2s";
    doc->changesSaved = 1;
    const std::string before = Fingerprint();

    for (const HostileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const char* extension = c.path == Path::Open ? ".v2m" : c.path == Path::Import ? ".vfx" : ".v2c";
        const std::string name = std::string(c.name) + extension;
        const std::string path = folder.Path(name.c_str());
        std::string bytes = c.path == Path::Open ? goodMap : c.path == Path::Import ? goodOld : goodCampaign;
        if (c.damage) c.damage(bytes);
        ASSERT_NO_FATAL_FAILURE(MakeHostileFile(folder, name, bytes, c.make));

        const size_t shown = prompts.Prompts().size();
        prompts.Push(IDOK);
        if (c.path == Path::Open) {
            EXPECT_FALSE(doc->OpenMapFile(path.c_str()));
        } else if (c.path == Path::Import) {
            EXPECT_FALSE(doc->ImportLegacyFile(path.c_str()));
        } else {
            QMRMECCampaignEditDialog dialog(nullptr, path.c_str(), nullptr);
            EXPECT_TRUE(dialog.OpenRefused());
        }

        if (!ExpectRefusedByName(prompts, shown, path, c.says, c.make, bytes)) continue;
        EXPECT_TRUE(before == Fingerprint()) << "the document before it changed";
        EXPECT_EQ("mine.v2s", doc->fileName);
        EXPECT_EQ(1, doc->changesSaved);
    }
    EXPECT_EQ(0u, prompts.Pending());
}

}  // namespace
