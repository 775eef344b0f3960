/*
 * Plays touches into the game's input and runs the frames that let the game notice them. A Finger
 * presses when constructed and lifts when destroyed, so its scope is the length of the touch.
 * Stroke builds on that, and a tap is a stroke that stays in place.
 */
#include "playtest/finger.h"

#include "app/simulation.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/pointers.h"

namespace Playtest {

namespace {

constexpr float TAP_SECONDS = 0.05f;
/// In screen widths: well past full speed, and too far to count as a tap.
constexpr float STICK_DEFLECTION = 0.15f;

// Goes up with each finger, so fingers that are down together never share a number.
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

void Stroke(Simulation& game, Vector2 from, Vector2 to, float seconds, const std::function<void()>& eachFrame) {
    {
        Finger finger(from);
        // The game sees the press at its starting point before the first move.
        game.Step();
        // At least one frame, so that even a stroke of no duration reaches its end.
        const int frames = std::max(1, Math::RoundToInt(seconds / Simulation::FRAME_SECONDS));
        for (int frame = 1; frame <= frames; ++frame) {
            // In 4 frames the finger goes to 0.25, 0.5, 0.75 and 1 of the way, the last being
            // exactly the end.
            finger.MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
            game.Step();
            if (eachFrame) eachFrame();
        }
    }
    // The finger was lifted by the end of the block above; these frames let the game handle it.
    game.Step(2);
}

void TapAt(Simulation& game, Vector2 position) {
    Stroke(game, position, position, TAP_SECONDS);
}

std::optional<Vector2> FreePlaceOnScreen() {
    for (const float height : {0.3f, 0.45f, 0.6f, 0.2f}) {
        for (const float across : {0.5f, 0.35f, 0.65f}) {
            const Vector2 place = Vector2(across, height) * Screen::Size();
            if (!Pointers::Raycast(place)) return place;
        }
    }
    return std::nullopt;
}

Vector2 StickTowards(const Transform& body, Vector3 target, float detourDegrees) {
    const Vector3 up = body.Up();
    // The direction from the camera to the body, laid flat on the body's ground plane.
    const Vector3 ahead = Normalized(ProjectOnPlane(body.Position() - Camera::Main()->GetTransform()->Position(), up));
    const Vector3 way = Quat::AngleAxis(detourDegrees, up) * (target - body.Position());
    // The target's height drops out, as only the parts to the right and ahead are used. The length
    // does not depend on the distance: on a screen 1080 wide it is 162 pixels.
    return Normalized(Vector2(Dot(way, Cross(up, ahead)), Dot(way, ahead))) * (STICK_DEFLECTION * Screen::Width());
}

}  // namespace Playtest
