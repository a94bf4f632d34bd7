#pragma once

// One frame of each page: "howtoplay" (the rules), "gameover", "the_end".
void howToPlayFrame();
void gameOverFrame();
void theEndFrame();
