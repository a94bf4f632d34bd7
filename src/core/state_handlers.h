#pragma once

// One handler per main state, in dispatch order; each does one frame.
void initIntroFrame();      // "init_intro"       frontend/title_menu
void introFrame();          // "intro"            frontend/title_menu
void skillMenuFrame();      // "poziom_trudnosci" frontend/skill_menu
void startLevelMenuFrame(); // "wybierz_level"    frontend/start_level_menu
void initGame();            // "init_game"        game/play_sequence
void howToPlayFrame();      // "howtoplay"        frontend/info_pages
void creditsFrame();        // "credits"          frontend/credits
void gameOverFrame();       // "gameover"         frontend/info_pages
void theEndFrame();         // "the_end"          frontend/info_pages
void playFrame();           // "gra"              game/play_sequence

// Asset loading and the "Enable Sound?" question (core/asset_loading).
void loadAssets();
