// The game state with the bundled master data, a bundled map loaded, and helpers for
// saved-game bytes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_state_fixture.h"
#include "support/temp_folder.h"

class SavedGameTest : public LoadedGameTest {
protected:
    SavedGameTest() { restoreOptions = true; }
    void SetUp() override;
    std::string Read(const std::string& path) const;
    void Write(const std::string& path, const std::string& bytes) const;

    TempFolder folder;
};

// A user-weapon block of one weapon with a few embedded files, as the exchange files
// write it.
std::string SampleUserWeaponBlock();
std::string Int32(int value);
