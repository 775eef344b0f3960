#pragma once

#include <string>

/// The save id of the level with this id; empty when there is no such level.
std::string SaveIdOfLevel(const std::string& levelId);

/// Whether the game save has unlocked the level with this id; false when there is no such level.
bool LevelIdUnlocked(const std::string& levelId);

/// The same for the number by which old saves named a level.
std::string SaveIdOfOldIndex(int index);
