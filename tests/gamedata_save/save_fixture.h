// The game state with the bundled master data, a bundled map loaded, and helpers for
// saved-game bytes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/QMRCGameState.h"
#include "support/prompt_answers.h"
#include "support/temp_folder.h"

class SavedGameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads a map of the game folder ("map\\bay32.v2m").
    void LoadMap(const char* file);
    std::string Read(const std::string& path) const;
    void Write(const std::string& path, const std::string& bytes) const;

    std::unique_ptr<QMRCGameState> state{new QMRCGameState};
    PromptAnswers prompts;  // any unexpected message box fails the test
    TempFolder folder;

private:
    QMRCGameOptions savedOptions_;
};

// A user-weapon block of one weapon with a few embedded files, as the exchange files
// write it.
std::string SampleUserWeaponBlock();
std::string Int32(int value);
