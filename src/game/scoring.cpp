// Scoring while walking: fruits of one kind eaten in a row pay more each time.
#include "game/scoring.h"

#include "game/game_context.h"
#include "game/maze_rules.h"
#include "game/play_events.h"

void tileArrival() {
    PlayState& play = game.play;
    Player& player = play.player;
    const int s = game.scale;

    player.moveDir = "none";
    play.stepCount += 1;

    int& cell = play.maze[player.col][player.row];
    if (!isFruit(cell)) return;

    // A run of one kind pays its base, then one more per fruit; any other
    // kind starts its own run at its own base.
    if (cell == play.lastFruitCode) {
        play.comboAward += 1;
    } else {
        play.comboAward = fruitKind(cell) + 1;
        play.lastFruitCode = cell;
    }
    cell = 0;

    raisePlayEvent(PlayEvent::FruitEaten);
    ScorePopup popup;
    popup.x = static_cast<float>(tileCorner(player.col, s) + 4 * s);
    popup.y = static_cast<float>(tileCorner(player.row, s) + 2 * s);
    popup.alpha = 150;
    popup.value = play.comboAward;
    play.scorePopups.push_back(popup);

    play.score += play.comboAward;
    play.fruitsLeft -= 1;
}

void ageScorePopups() {
    std::vector<ScorePopup>& popups = game.play.scorePopups;
    const float drift = 0.5f * static_cast<float>(game.scale);
    for (ScorePopup& popup : popups) {
        popup.x += drift;
        popup.y += drift;
        popup.alpha -= 4;
    }
    std::erase_if(popups, [](const ScorePopup& popup) { return popup.alpha <= 3; });
}
