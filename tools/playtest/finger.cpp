#include "playtest/finger.h"

#include "app/simulation.h"
#include "engine/input/input.h"

namespace Playtest {

namespace {

constexpr float TAP_SECONDS = 0.05f;

int nextPointer = 0;

}  // namespace

Finger::Finger(Vector2 position) : _pointer(nextPointer++), _position(position) {
    InputFeed::PointerDown(_pointer, position);
}

Finger::~Finger() {
    InputFeed::PointerUp(_pointer, _position);
}

void Finger::MoveTo(Vector2 position) {
    if (position != _position) InputFeed::PointerMove(_pointer, position);
    _position = position;
}

void Stroke(Simulation& game, Vector2 from, Vector2 to, float seconds) {
    {
        Finger finger(from);
        game.Step();
        const int frames = std::max(1, Math::RoundToInt(seconds / Simulation::FRAME_SECONDS));
        for (int frame = 1; frame <= frames; ++frame) {
            finger.MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
            game.Step();
        }
    }
    game.Step(2);
}

void TapAt(Simulation& game, Vector2 position) {
    Stroke(game, position, position, TAP_SECONDS);
}

}  // namespace Playtest
