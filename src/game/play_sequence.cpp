// The conductor of a game: a new game, and each level's phases one frame at a
// time - the level picture fades in, the enemies appear, the player
// materialises, play, then the statistics pages and the next level.
#include "game/play_sequence.h"

#include "effects/particles.h"
#include "effects/screen_transition.h"
#include "game/continue_file.h"
#include "game/enemies.h"
#include "game/exit.h"
#include "game/game_context.h"
#include "game/game_records.h"
#include "game/level_setup.h"
#include "game/maze_rules.h"
#include "game/play_events.h"
#include "game/play_screen.h"
#include "game/player.h"
#include "game/quit_request.h"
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

// The phases in the order a level passes through them.

// One frame of a crossfade; true once it has shown the new picture whole.
bool fadeFrame() {
    game.fader.maluj();
    flip();
    return game.fader.finished == 1;
}

// The level picture has faded in. Nothing is drawn: the display keeps the
// finished fade.
void enemiesShowUp() {
    enemyAppearStep();
    raisePlayEvent(PlayEvent::EnemiesAppear);
    game.subState = "fade_in_enemy";
}

// One and a half seconds, whatever the frame rate; then the player's turn.
void endEnemyAppearWhenDue() {
    PlayState& play = game.play;
    const int s = game.scale;
    if (static_cast<float>(play.phaseTimer) <= static_cast<float>(game.fps) * 1.5f) return;
    raisePlayEvent(PlayEvent::PlayerAppears);
    game.subState = "fade_in_ja";
    play.phaseTimer = 0;
    startPlayerSparkle(tileScreenX(play.player.col) - 8 * s, tileScreenY(play.player.row) - 8 * s);
}

void enemyAppearPhase() {
    drawMazeScene();
    drawHud();
    openQuitQuestionWhenAsked();
    stepEnemyEffects();
    drawEnemyEffects();
    countDownEnemyEffects();
    game.play.phaseTimer += 1;
    endEnemyAppearWhenDue();
    flip();
}

void stepPlayerSparkle() { game.play.playerSparkle.step(false); }
void drawPlayerSparkle() { game.play.playerSparkle.draw(game.sprites.particle); }

// The player's appearing picture, frame phaseTimer (0..32).
void drawPlayerAppearing() {
    const PlayState& play = game.play;
    const int s = game.scale;
    sprite& appear = game.sprites.playerAppear;
    appear.x = static_cast<float>(tileScreenX(play.player.col) - 4 * s);
    appear.y = static_cast<float>(tileScreenY(play.player.row) - 4 * s);
    appear.ChooseBlit(play.phaseTimer);
}

void playerAppearPhase() {
    PlayState& play = game.play;
    drawMazeScene();
    drawHud();
    openQuitQuestionWhenAsked();
    drawEnemies();
    stepEnemyEffects();
    drawEnemyEffects();
    countDownEnemyEffects();
    drawPlayerAppearing();
    stepPlayerSparkle();
    drawPlayerSparkle();
    play.phaseTimer += 1;
    if (play.phaseTimer > 32) game.subState = "";
    flip();
}

// The game-over page, the end page and the statistics pages all leave play.
bool stillInPlay() { return game.state == "gra" && game.subState.empty(); }

// The level's time counts the frames of play that were not paused.
void countPlayFrame() {
    PlayState& play = game.play;
    if (!play.quitQuestionOpen) play.playFrames += 1;
}

// The exit's part of a play frame: its rules and drawings in the order they act.
void exitFrame() {
    if (!exitCountdownRunning()) {
        openExitOnceTheFruitsAreGone();
        return;
    }
    // Completing the level moves the level on; the exit shown to the end of
    // this frame is the one of the level just played.
    const LevelSlot exitTile = exitOfThisLevel();
    countDownExit();
    stepCountdownStreams();
    drawCountdownStreams();
    drawCountdownDigit();
    const bool reached = leaveByTheExitWhenReached(exitTile);
    animateExit();
    drawExit(exitTile);
    stepExitSmoke();
    drawExitSmoke();
    if (!reached) endLevelWhenCountdownRunsOut();
}

void playPhase() {
    PlayState& play = game.play;
    countPlayFrame();
    drawMazeScene();
    drawPlayer();
    // Once the figure is drawn (it shows the count this frame leaves) and
    // before the question can open (the frame it opens still counts).
    countDownBlinking();
    drawEnemies();
    drawHud();
    openQuitQuestionWhenAsked();
    drawScorePopups();
    ageScorePopups();
    // The last sparkles of the player's arrival fade out during the first moments of play.
    stepPlayerSparkle();
    drawPlayerSparkle();
    stepEnemyEffects();
    drawEnemyEffects();
    countDownEnemyEffects();

    if (play.quitQuestionOpen) {
        // Everything stands still while the question is open.
        raisePlayEvent(PlayEvent::QuitQuestionFrame);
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
    exitFrame();
    if (!stillInPlay()) {
        flip();
        return;
    }

    // A new direction is taken only while standing on a tile.
    if (play.player.moveDir == "none") readDirection();
    if (play.player.moveDir != "none") stepPlayer(play.player.moveDir);
    flip();
}

// One frame of a statistics page fading in; once it is in, what follows.
void statisticsFrame(const StatisticsStage& stage) {
    game.fader.maluj();
    if (stage.waitsForPlayer) game.play.phaseTimer += 1;
    flip();
    if (game.fader.finished == 1) stage.whenFaded(stage);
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
        if (slot.framesLeft > 0) slot.emitter.step(false);
    }
}

void drawEnemyEffects() {
    for (EffectSlot& slot : game.play.enemyEffects) {
        if (slot.framesLeft > 0) slot.emitter.draw(game.sprites.particleDot);
    }
}

void countDownEnemyEffects() {
    for (EffectSlot& slot : game.play.enemyEffects) {
        if (slot.framesLeft > 0) slot.framesLeft -= 1;
    }
}

void clearEarlierGameEffects() {
    PlayState& play = game.play;
    for (EffectSlot& slot : play.enemyEffects) {
        slot.framesLeft = 0;
        slot.emitter.reset();
        slot.emitter.clear();
    }
    for (ParticleEmitter* emitter : {&play.playerSparkle, &play.streams[0], &play.streams[1]}) {
        emitter->reset();
        emitter->clear();
    }
}

void startPlayerSparkle(int x, int y) {
    game.play.playerSparkle.reset();
    applyPlayerAppearPreset(game.play.playerSparkle, x, y);
}

void initGame() {
    if (gameRecordHooks.started) gameRecordHooks.started(false);
    startGameAt(startLevelIndexOfChoice(game.menuChoice));
}

void startGameAt(int levelIndex) {
    PlayState& play = game.play;
    play.levelIndex = levelIndex;
    play.lives = 9;
    play.score = 0;
    play.bonusLifeCounter = 0;
    setupLevel();
    raisePlayEvent(PlayEvent::StartGame);
}

void nextLevel() {
    raisePlayEvent(PlayEvent::StatisticsEnd);
    setupLevel();
    startScreenTransition(game.fader, 1, game.fps, [] {
        drawMazeScene();
        drawHud();
        // A quit asked for on the last statistics page opens over the new maze.
        openQuitQuestionWhenAsked();
    });
    game.subState = "przejscie obrazek";
}

bool keepGameOnClose() {
    if (game.state != "gra") return false;
    // The statistics pages come after the level is over and before the next is set up.
    if (statisticsStage(game.subState)) return false;
    if (gameRecordHooks.abandoned) gameRecordHooks.abandoned();
    return writeContinueFile();
}

void playFrame() {
    notePauseRequest();
    const std::string& phase = game.subState;
    if (phase == "przejscie obrazek") {
        if (fadeFrame()) game.subState = "pokaz_enemy";
    } else if (phase == "pokaz_enemy") {
        enemiesShowUp();
    } else if (phase == "fade_in_enemy") {
        enemyAppearPhase();
    } else if (const StatisticsStage* stage = statisticsStage(phase)) {
        statisticsFrame(*stage);
    } else if (phase == "fade_in_ja") {
        playerAppearPhase();
    } else {
        playPhase();
    }
}
