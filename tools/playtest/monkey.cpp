// Random play, to shake out errors that no script thought of.

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_inspector.h"
#include "playtest/finger.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

class Monkey {
public:
    explicit Monkey(Session& session) : _session(session) {}

    // One roll picks the act. The bounds are running sums, so the shares are 35% a button, 10% any
    // point, 15% a drag, 25% a walk, 12% waiting and 3% leaving.
    void Act() {
        const float roll = _random.Value();
        if (roll < 0.35f) {
            TapAButton();
        } else if (roll < 0.45f) {
            TapAt(_session, AnyPoint());
        } else if (roll < 0.6f) {
            Drag();
        } else if (roll < 0.85f) {
            Walk();
        } else if (roll < 0.97f) {
            _session.Advance(_random.Range(0.1f, 1.5f));
        } else {
            LeaveAndReturn();
        }
    }

private:
    Vector2 AnyPoint() { return Vector2{_random.Value(), _random.Value()} * Screen::Size(); }

    // The visible tree is read afresh for each tap, as the act before may have changed the screen.
    // With nothing to tap the act ends without a step, and RunMonkey's loop rolls again.
    void TapAButton() {
        std::vector<UiInspector::VisibleNode> nodes = UiInspector::VisibleTree();
        std::erase_if(nodes, [](const UiInspector::VisibleNode& node) { return !node.tappable; });
        if (nodes.empty()) return;
        const Ref<SceneObject> node = nodes[_random.Next(std::ssize(nodes))].object;
        Log::Info("The monkey taps {}", node->Path());
        if (const std::optional<Vector2> point = UiInspector::TapPoint(node)) TapAt(_session, *point);
    }

    void Drag() {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        Stroke(_session, from, to, _random.Range(0.05f, 0.5f));
    }

    // Like Drag, but from the middle of the screen and with a larger last value, 1 to 3 instead of
    // 0.05 to 0.5.
    void Walk() {
        const Vector2 to = AnyPoint();
        Stroke(_session, Screen::Size() / 2.0f, to, _random.Range(1.0f, 3.0f));
    }

    void LeaveAndReturn() {
        Engine::SetPaused(true);
        Engine::SetPaused(false);
        _session.Step();
    }

    Session& _session;
    RandomGenerator _random;
};

// The clock is looked at only between acts, so the last act runs to its end even past the time: a
// wait of 1.5 begun just before it still finishes.
void RunMonkey(Session& session, const Line& line) {
    Monkey monkey(session);
    const DateTime end = DateTime::UtcNow().AddSeconds(line.Number(0));
    while (DateTime::UtcNow() < end) monkey.Act();
}

const RegisterCommand MONKEY("monkey S", RunMonkey);

}  // namespace

}  // namespace Playtest
