#pragma once

void nextLevel();
void spawnEnemyEffect(int x, int y);
void stepEnemyEffects();
void startPlayerSparkle(int x, int y);
