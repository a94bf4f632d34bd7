#pragma once

// "wybierz_level": one frame of the start-level menu.
void startLevelMenuFrame();
