// Touching and reading the interface.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "playtest/finger.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// How long a touch waits for its node to appear, be uncovered and come to rest.
constexpr double SECONDS_TO_SETTLE = 3;
constexpr float RESTING_PIXELS = 1;
constexpr int PINCH_FRAMES = 20;

/// A node of the world is touched where the camera shows it.
std::optional<Vector2> PointInView(const SceneObject& node) {
    if (!Camera::Main() || !node.ActiveInHierarchy()) return std::nullopt;
    const Vector3 point = Camera::Main()->WorldToScreenPoint(node.GetTransform()->Position());
    const bool seen = point.z > 0 && Screen::SafeArea().Contains(Vector2(point));
    return seen ? std::optional(Vector2(point)) : std::nullopt;
}

std::optional<Vector2> ReachablePoint(std::string_view path) {
    for (const Ref<SceneObject>& node : FindNodes(path)) {
        if (const auto point = RectOf(node) ? UiInspector::TapPoint(node) : PointInView(*node)) return point;
    }
    return std::nullopt;
}

Vector2 AwaitPoint(Session& session, const std::string& path) {
    std::optional<Vector2> point;
    const auto resting = [&] {
        const std::optional<Vector2> before = std::exchange(point, ReachablePoint(path));
        return before && point && Distance(*before, *point) < RESTING_PIXELS;
    };
    session.RunUntil(resting, SECONDS_TO_SETTLE);
    if (!point) throw Failure(Format("no touch reaches {0}: it is hidden or covered", GetNode(path)->Path()));
    return *point;
}

void Tap(Session& session, const Line& line) {
    TapAt(session, AwaitPoint(session, line.Text(0)));
}

/// `taps A B C`: a finger comes down on each node in the frame after the one before, and the one before lifts in that
/// frame, so that every frame from the second on ends a tap. Each node is touched where it is in its frame.
void TapInTurn(Session& session, const Line& line) {
    AwaitPoint(session, line.Text(0));
    std::optional<Finger> finger;
    for (std::size_t argument = 0; argument < line.ArgumentCount(); ++argument) {
        finger.reset();
        const std::optional<Vector2> point = ReachablePoint(line.Text(argument));
        if (!point) throw Failure(Format("no touch reaches {0}: it is hidden or covered", line.Text(argument)));
        finger.emplace(*point);
        session.Step();
    }
    finger.reset();
    session.Step(2);
}

void Hold(Session& session, const Line& line) {
    const Vector2 point = AwaitPoint(session, line.Text(0));
    Stroke(session, point, point, line.Number(1));
}

void Drag(Session& session, const Line& line) {
    const Vector2 from = Vector2(line.Number(0), line.Number(1)) * Screen::Size();
    const Vector2 to = Vector2(line.Number(2), line.Number(3)) * Screen::Size();
    Stroke(session, from, to, line.Number(4));
}

void Pinch(Session& session, const Line& line) {
    const float factor = line.Number(0);
    if (factor <= 0) throw Failure("the factor must be above 0");
    const Vector2 centre = Screen::Size() / 2.0f;
    const Vector2 reach(0.4f * Screen::Width() / std::max(1.0f, factor), 0);
    {
        Finger left(centre - reach);
        Finger right(centre + reach);
        for (int frame = 0; frame <= PINCH_FRAMES; ++frame) {
            const float spread = Math::Lerp(1, factor, static_cast<float>(frame) / PINCH_FRAMES);
            left.MoveTo(centre - reach * spread);
            right.MoveTo(centre + reach * spread);
            session.Step();
        }
    }
    session.Step(2);
}

/// `type {PROBE}` types what the probe answers.
void TypeText(Session& session, const Line& line) {
    const std::string text = line.Text(0);
    const bool probe = text.size() > 2 && text.front() == '{' && text.back() == '}';
    InputFeed::Type(probe ? ReadProbe(session, text.substr(1, text.size() - 2)) : text);
    session.Step();
}

std::string ReadVisible(Session&, const std::string& path) {
    const auto visible = [](const Ref<SceneObject>& node) {
        return RectOf(node) ? UiInspector::IsVisible(node) : node->ActiveInHierarchy();
    };
    return ToText(std::ranges::any_of(FindNodes(path), visible));
}

/// Where a touch would reach the node, in screen units: what drives the game in a window from outside aims with this.
std::string ReadPoint(Session& session, const std::string& path) {
    const Vector2 point = AwaitPoint(session, path) / Screen::Size();
    return fmt::format("{:.4f} {:.4f}", point.x, point.y);
}

std::string ReadText(Session&, const std::string& path) {
    for (const Ref<SceneObject>& node : FindNodes(path)) {
        const Ref<Text> text = node->GetComponentInChildren<Text>();
        if (text && UiInspector::IsVisible(node)) return text->PlainText();
    }
    const Ref<Text> hidden = GetNode(path)->GetComponentInChildren<Text>();
    if (!hidden || !hidden->GetText().empty()) throw Failure(Format("'{0}' shows no text", path));
    return "";
}

const RegisterCommand TAP("tap NODE", Tap);
const RegisterCommand TAPS("taps NODE [NODE...]", TapInTurn);
const RegisterCommand HOLD("hold NODE S", Hold);
const RegisterCommand DRAG("drag X1 Y1 X2 Y2 S", Drag);
const RegisterCommand PINCH("pinch FACTOR", Pinch);
const RegisterCommand TYPE("type TEXT", TypeText);
const RegisterCommand TREE("tree", [](Session&, const Line&) { fmt::print("{}", UiInspector::DescribeTree()); });

const RegisterProbe VISIBLE("visible", ReadVisible);
const RegisterProbe POINT("point", ReadPoint);
const RegisterProbe TEXT("text", ReadText);

}  // namespace

}  // namespace Playtest
