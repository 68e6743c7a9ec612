// A game state initialised from the build's game folder, with a map and the loader, for
// the tests that load the bundled maps.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"

#include "support/game_folder.h"

std::vector<uint8_t> ReadGameFile(const std::string& relative);

// Answers every message box with OK and counts them.
class CountedPrompts {
public:
    CountedPrompts();
    ~CountedPrompts();
    static int count;
    static std::string lastText;  // of the last prompt
    static HWND lastOwner;        // the window the last prompt belonged to (null: none)
};

class LoadedGame : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The whole game as saved-game bytes: equal bytes, equal game.
    std::vector<uint8_t> Fingerprint() const;

    std::unique_ptr<QMRCGameState> state;
    QMRCMapContents* map = nullptr;  // the game state's
    std::unique_ptr<QMRCLoadedGame> loaded;
    std::unique_ptr<QMRCGameLoader> loader;
    std::unique_ptr<CountedPrompts> prompts;
};

// Checks a freshly loaded game the way the editor checks a map before it saves it: the
// troops use known weapons, stand on their hexes and on terrain they can enter, every
// taking-part country has one capital, and no side that stays out owns anything.
void ExpectPlayableGame(const QMRCGameState& state, const QMRCMapContents& map,
                        QMRCGameLoader& loader, const std::string& what);
