#pragma once

#include <string>

/// Whether a construction of a level counts as built for an activation that a save lacks: the level's record holds
/// it completed, or holds other records but none for it. `needUnlockedLevel` refuses a level that is not unlocked;
/// otherwise an unlocked level counts at once. An empty level key never activates.
bool ActivationConstructionBuilt(const std::string& levelKey, int elementIndex, bool needUnlockedLevel);

/// Shows the HUD's map button, when the HUD has one and maps are on.
void ShowHudMapButton();
