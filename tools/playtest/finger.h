#pragma once

#include <functional>
#include <optional>

#include "engine/math/vector.h"

class Simulation;
class Transform;

namespace Playtest {

/// A finger on the screen, from its construction to its destruction. Positions are pixels from the bottom left.
class Finger {
public:
    explicit Finger(Vector2 position);
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger();

    void MoveTo(Vector2 position);

private:
    int _pointer;
    Vector2 _position;
};

/// Presses, moves evenly for a time and lifts. The game has seen the finger lift when this returns. `eachFrame` runs
/// after every frame that the finger is down.
void Stroke(Simulation& game, Vector2 from, Vector2 to, float seconds, const std::function<void()>& eachFrame = {});
void TapAt(Simulation& game, Vector2 position);

/// A place where a press reaches no interface, and so steers; none when the interface covers the screen.
std::optional<Vector2> FreePlaceOnScreen();
/// The joystick drag that walks a body towards a point, turned by a detour: up the screen is away from the camera.
Vector2 StickTowards(const Transform& body, Vector3 target, float detourDegrees = 0);

}  // namespace Playtest
