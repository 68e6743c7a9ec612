// A save whose caller reports its failure itself shows nothing of its own; the user's save
// still shows the file's error.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "support/game_folder.h"
#include "support/temp_folder.h"

namespace {

class QuietSave : public LoadedGame {};

TEST_F(QuietSave, AFailedWriteShowsOneMessageOnlyWhenNotQuiet) {
    for (bool quiet : {false, true}) {
        TempFolder folder;
        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
        const std::string save = folder.Path("auto.v4m");
        CreateDirectoryA((save + ".tmp").c_str(), nullptr);  // the new file cannot be written
        CountedPrompts::count = 0;

        EXPECT_FALSE(loader->WriteSaveGame(save.c_str(), false, quiet)) << quiet;
        EXPECT_EQ(quiet ? 0 : 1, CountedPrompts::count) << quiet;
        RemoveDirectoryA((save + ".tmp").c_str());
    }
}

TEST_F(QuietSave, AQuietSaveThatWorksWritesTheGame) {
    TempFolder folder;
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
    const std::string save = folder.Path("auto.v4m");
    EXPECT_TRUE(loader->WriteSaveGame(save.c_str(), false, true));
    EXPECT_TRUE(loader->ReadSaveGame(save.c_str()));
    EXPECT_EQ(0, CountedPrompts::count);
}

}  // namespace
