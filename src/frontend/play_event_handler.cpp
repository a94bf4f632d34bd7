// The one place where the game's rules reach the mixer, the screens and the
// continue file.
#include "frontend/play_event_handler.h"

#include "frontend/starters.h"
#include "game/continue_file.h"
#include "game/game_context.h"

void carryOutPlayEvent(PlayEvent event) {
    switch (event) {
        case PlayEvent::EnemiesAppear: game.sounds[SND_ENEMY_IN].Play(1, 0); return;
        case PlayEvent::PlayerAppears: game.sounds[SND_JA_IN].Play(1, 0); return;
        case PlayEvent::FruitEaten: game.sounds[SND_EAT].Play(1, 0); return;
        case PlayEvent::PlayerTouched: game.sounds[SND_DEAD].Play(2, 0); return;
        case PlayEvent::CountdownStream: game.sounds[SND_COUNTDOWN].Play(2, 0); return;
        case PlayEvent::StatisticsBegin:
            StopMusic();
            game.sounds[SND_STATISTIC].Play(1, 1);
            return;
        case PlayEvent::StatisticsEnd: game.sounds[SND_STATISTIC].Halt(1); return;
        case PlayEvent::StartGame: startGameTransition(); return;
        case PlayEvent::QuitQuestionFrame: quitQuestionFrame(); return;
        case PlayEvent::GameOver: startGameOver(); return;
        case PlayEvent::GameWon: startTheEnd(); return;
        // A write that fails has said so; the game goes on.
        case PlayEvent::StartLevelUnlocked: writeMilestoneContinueFile(); return;
    }
}

void wirePlayEvents() { setPlayEventHandler(carryOutPlayEvent); }
