#pragma once

// "init_intro": the title menu's entry, then "intro".
void initIntroFrame();
// "intro": one frame of the title menu.
void introFrame();
