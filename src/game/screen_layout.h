#pragma once

// The three screen shapes the play screen is laid out for: the handheld's own
// 320x240 (times the scale), the wide 480x272 console, and anything else, where
// the status panel moves below the maze.
enum class ScreenLayout { Handheld, Wide, Other };

ScreenLayout screenLayout();
