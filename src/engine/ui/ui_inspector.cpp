/*
 * Works out what can be seen and tapped from the same graphics and hit tests that the canvases
 * use. The public queries bring the canvases up to date first, except for `ScreenRect` and
 * `MeasuredRect`, which measure the node as it stands. `VisibleNodes` marks the graphics that show
 * and their ancestors, and `List` walks down through the marked nodes and probes those that handle
 * taps. `DescribeTree` and `FindVisible` both read the list that `VisibleTree` makes.
 */
#include "engine/ui/ui_inspector.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_set>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/tree_changes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/hit_tester.h"
#include "engine/ui/events/pointer_dispatch.h"
#include "engine/ui/text/text.h"

namespace {

using NodeSet = std::unordered_set<const Transform*>;

/// The middle first, then a grid, as fractions of a rectangle.
constexpr std::array PROBES{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

Rect WholeScreen() {
    return Rect::FromMinMax(Vec2::ZERO, Screen::Size());
}

Ref<Camera> CameraOf(const RectTransform& node) {
    const Ref<Canvas> root = Canvas::RootOf(node.GetTransform());
    return root ? root->RootViewCamera() : nullptr;
}

/// The pixels within the corners; none when one lies behind the camera.
std::optional<Rect> Covered(const std::array<Vector3, 4>& corners, const ScreenProjection& view) {
    // The limits start reversed, so that the first corner sets both.
    Vector2 low(Math::INFINITE);
    Vector2 high(-Math::INFINITE);
    for (const Vector3& corner : corners) {
        const Vector3 point = view.ToScreen(corner);
        if (point.z <= 0) return std::nullopt;
        low = ComponentMin(low, Vector2(point));
        high = ComponentMax(high, Vector2(point));
    }
    return Rect::FromMinMax(low, high);
}

/// Of floats alone, with nothing between them.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(float) == 0);
    // Compares bits and not values, so 0 and -0 differ, while a NaN equals its own copy. For
    // `MeasuredRect` a needless difference costs one more measurement and never a stale result.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool Shows(const ShownGraphic& shown) {
    const Graphic& graphic = *shown.graphic;
    // A graphic that takes touches counts as seen even when it is transparent itself. The alpha it
    // is shown with must still pass the test below.
    const bool seen = graphic.Alpha() > 0.01f || shown.hittable;
    std::optional<Rect> area = UiInspector::ScreenRect(graphic.GetObject());
    if (!seen || shown.alpha <= 0.01f || !area) return false;
    area = area->Intersection(WholeScreen());
    for (const RectTransform* clip : shown.clips) {
        // A clip that has no screen rectangle counts as an empty one, and so hides the graphic.
        area = area->Intersection(UiInspector::ScreenRect(clip->GetObject()).value_or(Rect{}));
    }
    return area->width > 0.5f && area->height > 0.5f;
}

/// The nodes of the graphics that show, and those above them.
NodeSet VisibleNodes(const Canvas& root) {
    NodeSet nodes;
    for (const ShownGraphic& shown : CollectGraphics(root, WalkPurpose::Touching)) {
        if (!Shows(shown)) continue;
        // The climb stops at the first node already in the set, because its ancestors went in
        // together with it.
        const Transform* node = shown.graphic->GetTransform().Get();
        while (node && nodes.insert(node).second) node = node->Parent().Get();
    }
    return nodes;
}

bool HandlesTaps(const Transform& node) {
    return EnabledComponent<ClickHandler>(node) || EnabledComponent<PressHandler>(node);
}

/// The node whose handler gets a tap on this one.
Ref<Transform> TapReceiver(Ref<Transform> node) {
    while (node && !HandlesTaps(*node)) node = node->Parent();
    return node;
}

// Tries up to 25 points on the visible part of the node's rectangle and returns the first whose
// hit is accepted. With a left edge at 100 and a width of 200, x takes the values 200, 150, 250,
// 110 and 290 for each y.
template <class Test>
std::optional<Vector2> Probe(Ref<Transform> node, const HitTester& hits, Test accepts) {
    const Rect area = UiInspector::ScreenRect(node->GetObject()).value_or(Rect{}).Intersection(WholeScreen());
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    for (float y : PROBES) {
        for (float x : PROBES) {
            const Vector2 point = area.Min() + area.Size() * Vector2(x, y);
            const auto hit = hits.Raycast(point);
            if (hit && accepts(hit->graphic->GetTransform())) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vector2> FindTapPoint(Ref<Transform> node, const HitTester& hits) {
    const Ref<Transform> receiver = TapReceiver(node);
    const auto reaches = [&](Ref<Transform> hit) {
        // For a node that handles taps, the nearest handler above the hit must be the node itself,
        // so a button nested in it does not count. For another node, a hit at or below it will do,
        // or one that leads to the same receiver: a label counts as reached when the touch lands
        // on the background of its button.
        return HandlesTaps(*node) ? TapReceiver(hit) == node
                                  : hit->IsChildOf(node) || (receiver && TapReceiver(hit) == receiver);
    };
    if (const auto point = Probe(node, hits, reaches)) return point;
    // The graphics may lie outside the node's own rectangle.
    for (const Ref<Graphic>& graphic : node->GetComponentsInChildren<Graphic>()) {
        if (const auto point = Probe(graphic->GetTransform(), hits, reaches)) return point;
    }
    return std::nullopt;
}

void List(Transform& node, int depth, const NodeSet& visible, const HitTester& hits,
          std::vector<UiInspector::VisibleNode>& tree) {
    // Skips the whole branch. Nothing below can be visible, since a visible node brings its
    // ancestors into the set.
    if (!visible.contains(&node)) return;
    UiInspector::VisibleNode entry{.object = node.GetObject(), .depth = depth};
    if (const auto* text = EnabledComponent<Text>(node)) entry.text = text->PlainText();
    entry.tappable = HandlesTaps(node) && FindTapPoint(&node, hits);
    tree.push_back(std::move(entry));
    for (Transform* child : node.ChildList()) List(*child, depth + 1, visible, hits, tree);
}

/// The last name must be the node's own; each earlier one lies somewhere above the next.
bool MatchesPath(Ref<Transform> node, std::string_view path) {
    // For "ConfirmPopUp/ok" the node must be called "ok". The path then shrinks to "ConfirmPopUp",
    // and the climb passes over ancestors with other names until one matches or the root is behind
    // it.
    for (bool last = true; node; node = node->Parent(), last = false) {
        const size_t slash = path.rfind('/');
        if (node->Name() == path.substr(slash + 1)) {
            if (slash == path.npos) return true;
            path = path.substr(0, slash);
        } else if (last) {
            return false;
        }
    }
    return false;
}

}  // namespace

std::vector<UiInspector::VisibleNode> UiInspector::VisibleTree() {
    Canvas::UpdateAll();
    // Made after the update, and shared by the walks through all the roots.
    const HitTester hits;
    std::vector<VisibleNode> tree;
    for (const Canvas* root : Canvas::Roots()) List(*root->GetTransform(), 0, VisibleNodes(*root), hits, tree);
    return tree;
}

std::string UiInspector::DescribeTree() {
    std::string lines;
    for (const VisibleNode& node : VisibleTree()) {
        lines += std::string(2 * node.depth, ' ') + node.object->Name();
        if (node.text) lines += " \"" + *node.text + "\"";
        if (node.text && node.object->GetComponent<Text>()->Overflows()) lines += " [overflows]";
        lines += node.tappable ? " [tap]\n" : "\n";
    }
    return lines;
}

Ref<SceneObject> UiInspector::FindVisible(std::string_view path) {
    Ref<SceneObject> first;
    for (const VisibleNode& node : VisibleTree()) {
        if (!MatchesPath(node.object->GetTransform(), path)) continue;
        // The first tappable match ends the search. `first` keeps the earliest other match in tree
        // order, in case there is none.
        if (node.tappable) return node.object;
        if (!first) first = node.object;
    }
    return first;
}

bool UiInspector::IsVisible(Ref<SceneObject> node) {
    const Ref<Canvas> root = node && node->ActiveInHierarchy() ? Canvas::RootOf(node) : nullptr;
    if (!root) return false;
    Canvas::UpdateAll();
    return VisibleNodes(*root).contains(node->GetTransform().Get());
}

std::optional<Rect> UiInspector::ScreenRect(Ref<SceneObject> node) {
    const Ref<RectTransform> rect = RectOf(node);
    const Ref<Camera> camera = rect ? CameraOf(*rect) : nullptr;
    if (!camera) return std::nullopt;
    return Covered(rect->WorldCorners(), ScreenProjection(*camera));
}

std::optional<Rect> UiInspector::MeasuredRect::Of(const RectTransform& node) {
    // This part of the cache spares the climb to the root canvas. The measurement below needs no
    // reset for another node, as it depends on nothing but the camera's view, the pose and the
    // rectangle.
    if (_node != &node || _rootAt != TreeChanges::Count()) {
        _node = &node;
        _root = Canvas::RootOf(node.GetTransform());
        _rootAt = TreeChanges::Count();
    }
    const Ref<Camera> camera = _root ? _root->RootViewCamera() : nullptr;
    if (!camera) return std::nullopt;
    const ScreenProjection view(*camera);
    const Matrix4& world = node.LocalToWorld();
    const Rect local = node.GetRect();
    // `_view` is empty until the first measurement, so the unset values are never taken for a
    // match. An empty `_rect` is a kept result too: it means that a corner lay behind the camera.
    if (_view && *_view == view && SameBits(world, _world) && SameBits(local, _local)) return _rect;
    _view = view;
    _world = world;
    _local = local;
    _rect = Covered(node.WorldCorners(), view);
    return _rect;
}

std::optional<Vector2> UiInspector::TapPoint(Ref<SceneObject> node) {
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    Canvas::UpdateAll();
    return FindTapPoint(node->GetTransform(), HitTester());
}
