#pragma once
// Headless play on small levels drawn as pictures in the tests themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_context.h"
#include "support/test_support.h"

namespace gameplay_test {

// A 15x15 picture of the visible maze, one string per row from the top:
//   '#' wall (code 1)   '.' floor   'a'..'p' fruit codes 100..115
//   'P' player start    'X' exit    'A'..'J' an enemy of kind 1..10 (slots in reading order)
// Border cells (row and column 0) stay floor.
LevelRecord levelFromPicture(const std::vector<std::string>& rows);

// Puts the same level in the store at every playable level, so that play can
// go on from any level into the next.
void storeOnEveryLevel(const LevelRecord& level);

// The text of a level file holding these levels (the rest of the 100 empty).
std::string levelFileText(const std::vector<LevelRecord>& levels);

// Gives every sprite and font image a small blank surface of its sheet size,
// so that drawing works without the media set.
void installBlankSprites();

// Fresh headless game on a temporary media folder holding small pictures for
// the level backgrounds and wall sheets (each background its own colour).
class GameplayTest : public ::testing::Test {
protected:
    void SetUp() override { startGame(320, 240, 1); }
    void startGame(int width, int height, int scale);
    // Puts the level at index in the store, makes it current and sets it up.
    void installLevel(const LevelRecord& level, int index = 0);
    // Play phase frames with the input polled before each, as the main loop does.
    void runFrames(int frames);
    // The continue file the game wrote into the media folder, byte for byte.
    std::string continueFileText() const;
    // Colour the background picture of file name has in this folder.
    static Uint32 backgroundColour(int number);

    std::unique_ptr<testing_support::TempDir> media;
};

}  // namespace gameplay_test
