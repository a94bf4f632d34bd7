// Placeholder definitions until the front end lands.
#include "core/state_handlers.h"
#include "frontend/starters.h"

void initIntroFrame() {}
void introFrame() {}
void skillMenuFrame() {}
void startLevelMenuFrame() {}
void howToPlayFrame() {}
void creditsFrame() {}
void gameOverFrame() {}
void theEndFrame() {}
void loadAssets() {}
void titleMenuEntry() {}
void startGameTransition() {}
void startHowToPlay() {}
void startCredits() {}
void startGameOver() {}
void startTheEnd() {}
void quitQuestionFrame() {}
