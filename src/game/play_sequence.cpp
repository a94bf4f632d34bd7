// The conductor of a game: a new game, and each level's phases one frame at a
// time - the level picture fades in, the enemies appear, the player
// materialises, play, then the statistics pages and the next level.
#include "game/play_sequence.h"

#include "core/game_context.h"
#include "core/state_handlers.h"
#include "effects/particles.h"
#include "frontend/starters.h"
#include "game/continue_file.h"
#include "game/enemies.h"
#include "game/exit.h"
#include "game/level_setup.h"
#include "game/maze_rules.h"
#include "game/play_screen.h"
#include "game/player.h"
#include "game/scoring.h"
#include "game/start_levels.h"
#include "game/statistics.h"

namespace {

struct DirectionControl {
    const Direction& direction;
    int code;
    // Touch zone, strict bounds, at scale 1: a cross over the maze.
    int left, top, right, bottom;
};

// Tested in this order; the first active one decides, even when it is blocked.
const DirectionControl DirectionControls[4] = {
    {directions::down, CODE_DOWN, 80, 160, 160, 240},
    {directions::up, CODE_UP, 80, 0, 160, 80},
    {directions::right, CODE_RIGHT, 160, 80, 240, 160},
    {directions::left, CODE_LEFT, 0, 80, 80, 160},
};

bool controlActive(const DirectionControl& control) {
    const InputState& input = game.input;
    if (input.key(control.code) == 1) return true;
    const int s = game.scale;
    return input.clickX > control.left * s && input.clickX < control.right * s && input.clickY > control.top * s &&
           input.clickY < control.bottom * s;
}

void readDirection() {
    Player& player = game.play.player;
    for (const DirectionControl& control : DirectionControls) {
        if (!controlActive(control)) continue;
        const char* name = control.direction.name;
        if (canMove(player.col, player.row, name)) player.moveDir = name;
        return;
    }
}

// The game-over page, the end page and the statistics pages all leave play.
bool stillInPlay() { return game.state == "gra" && game.subState.empty(); }

void playPhase() {
    PlayState& play = game.play;
    if (!play.quitQuestionOpen) play.playFrames += 1;

    drawMazeScene();
    drawPlayer();
    drawEnemies();
    drawHud();
    drawScorePopups();
    // The last sparkles of the player's arrival fade out during the first moments of play.
    play.playerSparkle.step(false);
    play.playerSparkle.draw(game.sprites.particle);
    stepEnemyEffects();

    if (play.quitQuestionOpen) {
        // Everything stands still while the question is open.
        quitQuestionFrame();
        flip();
        return;
    }

    moveEnemies();
    checkHits();
    // A lost game or a finished level ends the frame's play: the rest of it
    // would eat, score, complete or save on top of the page just started.
    if (!stillInPlay()) {
        flip();
        return;
    }
    updateExit();
    if (!stillInPlay()) {
        flip();
        return;
    }

    // A new direction is taken only while standing on a tile.
    if (play.player.moveDir == "none") readDirection();
    if (play.player.moveDir != "none") stepPlayer(play.player.moveDir);
    flip();
}

void playerAppearPhase() {
    PlayState& play = game.play;
    const int s = game.scale;
    drawMazeScene();
    drawHud();
    drawEnemies();
    stepEnemyEffects();
    sprite& appear = game.sprites.playerAppear;
    appear.x = static_cast<float>(tileScreenX(play.player.col) - 4 * s);
    appear.y = static_cast<float>(tileScreenY(play.player.row) - 4 * s);
    appear.ChooseBlit(play.phaseTimer);
    play.playerSparkle.step(false);
    play.playerSparkle.draw(game.sprites.particle);
    play.phaseTimer += 1;
    if (play.phaseTimer > 32) game.subState = "";
    flip();
}

void enemyAppearPhase() {
    PlayState& play = game.play;
    const int s = game.scale;
    drawMazeScene();
    drawHud();
    stepEnemyEffects();
    play.phaseTimer += 1;
    // One and a half seconds, whatever the frame rate.
    if (static_cast<float>(play.phaseTimer) > static_cast<float>(game.fps) * 1.5f) {
        game.sounds[SND_JA_IN].Play(1, 0);
        game.subState = "fade_in_ja";
        play.phaseTimer = 0;
        startPlayerSparkle(tileScreenX(play.player.col) - 8 * s, tileScreenY(play.player.row) - 8 * s);
    }
    flip();
}

// One frame of a crossfade; true once it has shown the new picture whole.
bool fadeFrame() {
    game.fader.maluj();
    flip();
    return game.fader.finished == 1;
}

}  // namespace

void spawnEnemyEffect(int x, int y) {
    for (EffectSlot& slot : game.play.enemyEffects) {
        if (slot.framesLeft != 0) continue;
        slot.emitter.reset();
        applyEnemyAppearPreset(slot.emitter, x, y);
        slot.framesLeft = 4 * game.fps;
        return;
    }
}

void stepEnemyEffects() {
    for (EffectSlot& slot : game.play.enemyEffects) {
        if (slot.framesLeft <= 0) continue;
        slot.emitter.step(false);
        slot.emitter.draw(game.sprites.particleDot);
        slot.framesLeft -= 1;
    }
}

void startPlayerSparkle(int x, int y) {
    game.play.playerSparkle.reset();
    applyPlayerAppearPreset(game.play.playerSparkle, x, y);
}

void initGame() { startGameAt(startLevelIndexOfChoice(game.menuChoice)); }

void startGameAt(int levelIndex) {
    PlayState& play = game.play;
    play.levelIndex = levelIndex;
    play.lives = 9;
    play.score = 0;
    play.bonusLifeCounter = 0;
    setupLevel();
    startGameTransition();
}

void nextLevel() {
    game.sounds[SND_STATISTIC].Halt(1);
    setupLevel();
    screen_screen2(0);
    drawMazeScene();
    drawHud();
    screen_screen2(1);
    screen2_screen(0);
    game.fader.Start(1, game.fps);
    game.subState = "przejscie obrazek";
}

bool keepGameOnClose() {
    if (game.state != "gra") return false;
    // The statistics pages come after the level is over and before the next is set up.
    if (game.subState.starts_with("przejscie level stat")) return false;
    return writeContinueFile();
}

void playFrame() {
    PlayState& play = game.play;
    // Kept until the quit question can open: not every phase shows it. While
    // it is open the game stands still already, and "No" must not bring it
    // straight back.
    if (game.input.pauseRequest && !play.quitQuestionOpen) play.pauseWanted = true;
    const std::string& phase = game.subState;
    if (phase == "przejscie obrazek") {
        if (fadeFrame()) game.subState = "pokaz_enemy";
    } else if (phase == "pokaz_enemy") {
        // Nothing is drawn: the display keeps the finished fade.
        enemyAppearStep();
        game.sounds[SND_ENEMY_IN].Play(1, 0);
        game.subState = "fade_in_enemy";
    } else if (phase == "fade_in_enemy") {
        enemyAppearPhase();
    } else if (phase == "przejscie level stat") {
        if (fadeFrame()) statisticsStep(1);
    } else if (phase == "przejscie level stat2") {
        if (fadeFrame()) statisticsStep(2);
    } else if (phase == "przejscie level stat3") {
        if (fadeFrame()) statisticsStep(3);
    } else if (phase == "przejscie level stat4") {
        if (fadeFrame()) {
            // The last page waits for a key, so nothing pressed earlier may count.
            game.input.clearKeys();
            game.input.clearClick();
            statisticsStep(4);
            play.phaseTimer = 0;
        }
    } else if (phase == "przejscie level stat5") {
        game.fader.maluj();
        play.phaseTimer += 1;
        flip();
        const InputState& input = game.input;
        if (game.fader.finished == 1 &&
            (input.lastDown > 0 || input.pressed || play.phaseTimer > 10 * game.fps)) {
            play.phaseTimer = 0;
            nextLevel();
        }
    } else if (phase == "fade_in_ja") {
        playerAppearPhase();
    } else {
        playPhase();
    }
}
