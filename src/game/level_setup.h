#pragma once

// Only the first sixty levels of the level file are played: completing the
// last of them ends the game. The rest of the file is kept for its format.
constexpr int PlayableLevels = 60;

// Reads the 100 levels of the level file into the level store. False (with a
// message naming the file and what is wrong) when the file is missing or damaged.
bool loadLevels(const char* mediaDir, const char* fileName);
// Prepares level game.play.levelIndex: maze, wall looks, pictures, music, start tiles.
void setupLevel();
// The level's background picture and music.
void loadLevelLook();
// The music module of level levelIndex: five tunes in turn.
const char* levelMusicFile(int levelIndex);
// Configures the exit smoke emitter at screen pixel (x, y).
void startExitSmoke(int x, int y);
