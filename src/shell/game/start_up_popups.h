#pragma once

/// What greets the player when a level has loaded.
namespace StartUpPopups {

void CheckInitialPopups();
void PreMainMenuPopUps();

}  // namespace StartUpPopups
