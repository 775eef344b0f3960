#pragma once

#include "engine/core/enum.h"

namespace UI::Screens::PauseScreen::Modules {

/// A card of the pause screen; its id is the member's name.
ENUM(PauseScreenModuleType, Statistics, Achievements);

}  // namespace UI::Screens::PauseScreen::Modules
