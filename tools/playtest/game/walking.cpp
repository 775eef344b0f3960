// Getting the player's character somewhere.

#include "playtest/finger.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

constexpr float USUAL_REACH = 1.5f;
constexpr double LONGEST_WALK_SECONDS = 60;
/// Progress is judged once a leg; with less than this, the next leg goes sideways around what is in the way.
constexpr double LEG_SECONDS = 0.6;
constexpr float LEAST_PROGRESS = 0.2f;
constexpr float DETOUR_DEGREES = 90;

Ref<Transform> PlayerBody() {
    return GetEntity("*", "Player")->GetTransform();
}

/// Of several active nodes of a name, the one nearest to the player.
Ref<Transform> NearestNode(const std::string& path) {
    const Vector3 player = PlayerBody()->Position();
    const auto remoteness = [&](const Ref<SceneObject>& node) {
        return std::pair(!node->ActiveInHierarchy(), Distance(node->GetTransform()->Position(), player));
    };
    Ref<SceneObject> nearest = GetNode(path);
    for (const Ref<SceneObject>& node : FindNodes(path)) {
        if (remoteness(node) < remoteness(nearest)) nearest = node;
    }
    return nearest->GetTransform();
}

/// Answers the distance that is left.
float Steer(Session& session, const Ref<Transform>& body, const Ref<Transform>& target, float reach) {
    // What was walked to may vanish on the way, as a pickup does; and the level may end.
    const auto distance = [&] { return body && target ? Distance(body->Position(), target->Position()) : 0; };
    const std::optional<Vector2> free = FreePlaceOnScreen();
    if (!free) throw Failure("the interface covers the screen, so nothing can steer");
    const Vector2 origin = *free;
    Finger finger(origin);
    session.Step();

    float detour = 0;
    int detourCount = 0;
    for (double elapsed = 0; elapsed < LONGEST_WALK_SECONDS && distance() > reach; elapsed += LEG_SECONDS) {
        const float before = distance();
        session.RunUntil(
            [&] {
                if (distance() <= reach) return true;
                finger.MoveTo(origin + StickTowards(*body, target->Position(), detour));
                return false;
            },
            LEG_SECONDS);
        const bool stuck = detour == 0 && before - distance() < LEAST_PROGRESS;
        // Three tries to one side, then three to the other.
        detour = !stuck ? 0 : detourCount++ % 6 < 3 ? DETOUR_DEGREES : -DETOUR_DEGREES;
    }
    return distance();
}

void WalkTo(Session& session, const Line& line) {
    const float reach = line.ArgumentCount() > 1 ? line.Number(1) : USUAL_REACH;
    const float left = Steer(session, PlayerBody(), NearestNode(line.Text(0)), reach);
    session.Step(2);
    if (left > reach) throw Failure(Format("still {0:F1} away after {1} s", left, LONGEST_WALK_SECONDS));
}

void Place(Session& session, const Line& line) {
    const Ref<Transform> body = PlayerBody();
    const Ref<Transform> target = NearestNode(line.Text(0));
    const float distance = line.ArgumentCount() > 1 ? line.Number(1) : 0;
    constexpr float CLEARANCE = 0.2f;
    body->SetPosition(target->Position() - target->Forward() * distance + target->Up() * CLEARANCE);
    body->SetRotation(target->Rotation());
    session.Step(2);
}

const RegisterCommand WALK_TO("walk-to NODE [REACH]", WalkTo);
const RegisterCommand PLACE("place NODE [DISTANCE]", Place);

const RegisterProbe DISTANCE("distance", [](Session&, const std::string& path) {
    return ToText(Distance(PlayerBody()->Position(), NearestNode(path)->Position()));
});

}  // namespace

}  // namespace Playtest
