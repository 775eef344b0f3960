#pragma once

#include <optional>

#include "engine/math/geometry.h"

/// Where the player's character stands as the world's camera sees it, for what must not hide it.
namespace PlayerView {

/// The world camera's position and the middle of the character's body, while a level with a player runs.
struct Sight {
    Vector3 eye;
    Vector3 middle;
};
std::optional<Sight> Current();

/// The pixels round the character's body on the screen.
std::optional<Rect> OnScreen();

}  // namespace PlayerView
