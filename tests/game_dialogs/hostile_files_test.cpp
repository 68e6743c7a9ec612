// Damaged and misplaced files handed to the game's new-game and load paths: each is refused
// with a caution that names the file and says what is wrong, the game before it stays as it
// was and no file is changed.
#include <gtest/gtest.h>

#include <functional>

#include "dialog_driver.h"
#include "game/dialogs/QMRCNewGameFlow.h"
#include "gamedata/ScenarioFileFormat.h"
#include "support/hostile_files.h"

namespace {

// What a refused load must leave alone: the headers, the sides and the map.
std::string Fingerprint(QMRCGameState& state) {
    std::string f;
    auto add = [&f](const void* p, size_t n) { f.append(static_cast<const char*>(p), n); };
    add(&state.loadedGame.gameHeader, sizeof state.loadedGame.gameHeader);
    add(&state.loadedGame.scenarioHeader, sizeof state.loadedGame.scenarioHeader);
    add(&state.loadedGame.mapHeader, sizeof state.loadedGame.mapHeader);
    add(state.countries, sizeof state.countries);
    QMRCMapPlanes& planes = state.mapContents.planes;
    const MapHeaderRecord& map = state.loadedGame.mapHeader;
    for (int row = 0; row < map.height; ++row)
        for (int column = 0; column < map.width; ++column) add(planes.Cell(column, row), sizeof(MapCellRecord));
    return f;
}

// The directory entry of a scenario section: offset, element size, count.
size_t EntryAt(int section) { return ScenarioFile::kMagicLength + 4 + section * 12; }

using Make = HostileMake;

struct HostileCase {
    const char* name;
    bool savedGame;  // through the load (resume) path, else a map through the new-game path
    Make make;
    std::function<void(std::string&)> damage;
    const char* says;
};

const HostileCase kCases[] = {
    {"empty map", false, Make::Bytes, [](std::string& b) { b.clear(); }, "ファイルが空です"},
    {"wrong magic map", false, Make::Bytes, [](std::string& b) { b[0] ^= 0x55; }, "識別子が違います"},
    {"map cut in its header", false, Make::Bytes, [](std::string& b) { b.resize(40); }, "見出し"},
    {"map cut short", false, Make::Bytes, [](std::string& b) { b.resize(b.size() / 2); }, "終わりを越えて"},
    {"map missing its last byte", false, Make::Bytes, [](std::string& b) { b.pop_back(); }, "途中で切れて"},
    {"map cells past the end", false, Make::Bytes,
     [](std::string& b) { PutInt32(b, EntryAt(ScenarioFile::kCells) + 4, 0x7fff0000); }, "終わりを越えて"},
    {"map with a byte appended", false, Make::Bytes, [](std::string& b) { b.push_back('\0'); }, "余分なバイト"},
    {"map with 64 MiB appended", false, Make::SparseTail, nullptr, "余分なバイト"},
    {"folder named like a map", false, Make::Folder, nullptr, "フォルダです"},
    {"missing map", false, Make::Missing, nullptr, "見つかりません"},
    {"empty save", true, Make::Bytes, [](std::string& b) { b.clear(); }, "ファイルが空です"},
    {"wrong magic save", true, Make::Bytes, [](std::string& b) { b[3] ^= 0x55; }, "識別子が違います"},
    {"save cut short", true, Make::Bytes, [](std::string& b) { b.resize(b.size() / 2); }, "途中で切れて"},
    {"save header size past the end", true, Make::Bytes, [](std::string& b) { PutInt32(b, 16, 0x7fff0000); },
     "途中で切れて"},
    {"folder named like a save", true, Make::Folder, nullptr, "フォルダです"},
};

class HostileFilesTest : public DialogTest {
protected:
    TempFolder folder;
};

TEST_F(HostileFilesTest, EachIsRefusedByNameWithWhatIsWrongAndChangesNothing) {
    LoadMap("map\\bay32.v2m");
    const std::string savePath = folder.Path("good.v2s");
    ASSERT_TRUE(state->WriteSaveGame(savePath.c_str(), false, true));
    const std::string goodSave = ReadBytes(savePath);
    const std::string goodMap = ReadBytes(GameFolder() + "map\\isles64.v2m");
    ASSERT_FALSE(goodMap.empty());
    LoadMap("map\\bay32.v2m");  // the game the user has before each attempt
    const std::string before = Fingerprint(*state);

    for (const HostileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + (c.savedGame ? ".v2s" : ".v2m");
        const std::string path = folder.Path(name.c_str());
        std::string bytes = c.savedGame ? goodSave : goodMap;
        if (c.damage) c.damage(bytes);
        ASSERT_NO_FATAL_FAILURE(MakeHostileFile(folder, name, bytes, c.make));
        const std::string onDisk = c.make == Make::Bytes ? ReadBytes(path) : "";

        const size_t shown = prompts.Prompts().size();
        prompts.Push(IDOK);
        QMRCNewGameChoice choice;
        choice.resume = c.savedGame;
        choice.kind = NewGameKindMap;
        choice.path = path;
        EXPECT_FALSE(SetUpChosenGame(nullptr, *state, choice));

        if (!ExpectRefusedByName(prompts, shown, path, c.says, c.make, onDisk)) continue;
        EXPECT_TRUE(before == Fingerprint(*state)) << "the game before it changed";
    }
    // A saved game that is not there is false without a word.
    QMRCNewGameChoice missing;
    missing.resume = true;
    missing.kind = NewGameKindMap;
    missing.path = folder.Path("gone.v2s");
    const size_t shown = prompts.Prompts().size();
    EXPECT_FALSE(SetUpChosenGame(nullptr, *state, missing));
    EXPECT_EQ(shown, prompts.Prompts().size());
    EXPECT_TRUE(before == Fingerprint(*state));
    EXPECT_TRUE(goodSave == ReadBytes(savePath));
    EXPECT_EQ(0u, prompts.Pending());
}

}  // namespace
