#pragma once

// The player has just arrived on a new tile: count the step, eat a fruit.
void tileArrival();
// The floating scores drift right and down and fade, once a play frame after
// they are drawn (paused or not), and go when nearly transparent: 37 frames.
void ageScorePopups();
