#pragma once

#include "engine/math/vector.h"

class Simulation;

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

/// Presses, moves evenly for a time and lifts. The game has seen the finger lift when this returns.
void Stroke(Simulation& game, Vector2 from, Vector2 to, float seconds);
void TapAt(Simulation& game, Vector2 position);

}  // namespace Playtest
