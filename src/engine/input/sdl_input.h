#pragma once

#include "engine/math/vector.h"

union SDL_Event;

/// Passes a finger, mouse, wheel, key, text or focus event of the window on to `InputFeed` and ignores all others.
/// `windowSize` is in the units of the window's mouse events, `screenSize` in the game's screen pixels.
void FeedSdlEvent(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize);
