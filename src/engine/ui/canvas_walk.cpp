/*
 * Flattens a root canvas into a list of its visible graphics, for painting and for hit-testing.
 * Walk goes down the tree depth first and hands each node its own copy of the inherited state, so
 * what a node changes reaches its subtree but not its siblings. The list is then sorted by sorting
 * order, and the clips gathered on the way are turned into edges only when ClipEdges is called.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/motion_blur.h"

namespace {

/// What a node hands down to its children.
struct Inherited {
    int sortingOrder = 0;
    float alpha = 1;
    float blur = 0;
    bool groupsBlock = true;
    bool canvasTakesTouches = true;
    // Whether this node or one above it handles pointers. Stays false when walking for Drawing.
    bool handled = false;
    std::vector<const RectTransform*> clips;
};

bool HandlesPointers(const Transform& node) {
    return EnabledComponent<PressHandler>(node) || EnabledComponent<ClickHandler>(node) ||
           EnabledComponent<DragHandler>(node) || EnabledComponent<ScrollHandler>(node);
}

void EnterCanvas(const Canvas& canvas, Inherited& state) {
    if (canvas.OverrideSorting()) {
        state.sortingOrder = canvas.SortingOrder();
        // A canvas with its own order also escapes the clips above it.
        state.clips.clear();
    }
    if (const Ref<CanvasRaycaster> raycaster = canvas.GetComponent<CanvasRaycaster>()) {
        // Combined, not replaced, so a nested canvas cannot take touches again below one whose
        // raycaster is off.
        state.canvasTakesTouches &= raycaster->Enabled();
    }
}

void EnterGroup(const CanvasGroup& group, Inherited& state) {
    // Alphas multiply down the tree: 0.5 within 0.5 gives 0.25, or 0.5 if the inner group ignores
    // its parents.
    state.alpha = group.Alpha() * (group.IgnoresParentGroups() ? 1 : state.alpha);
    state.groupsBlock = group.BlocksRaycasts() && (group.IgnoresParentGroups() || state.groupsBlock);
}

void Walk(const Transform& node, Inherited state, WalkPurpose purpose, std::vector<ShownGraphic>& shown) {
    if (!node.IsActive()) return;
    if (const Ref<Canvas> canvas = node.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        EnterCanvas(*canvas, state);
    }
    if (const auto* group = EnabledComponent<CanvasGroup>(node)) EnterGroup(*group, state);
    if (const auto* blur = EnabledComponent<MotionBlur>(node)) state.blur = blur->Amount();
    // Settled before the node's graphic is listed, so that a handler on the same node counts.
    if (purpose == WalkPurpose::Touching && !state.handled) state.handled = HandlesPointers(node);

    if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
        if (auto* graphic = EnabledComponent<Graphic>(node)) {
            const bool catches = graphic->RaycastTarget().value_or(state.handled);
            const bool hittable = catches && state.groupsBlock && state.canvasTakesTouches;
            shown.push_back({graphic, state.sortingOrder, state.alpha, state.blur, hittable, state.clips});
        }
        // Added after the node's own graphic, so a clip cuts what is below it but not the graphic
        // beside it.
        if (EnabledComponent<RectClip>(node)) state.clips.push_back(rect);
    }
    for (const Transform* child : node.ChildList()) Walk(*child, state, purpose, shown);
}

}  // namespace

std::vector<HalfPlane> ShownGraphic::ClipEdges() const {
    std::vector<HalfPlane> edges;
    const Ref<Transform> own = graphic->GetTransform();
    for (const RectTransform* clip : clips) {
        // A point (x, y) of the graphic lies at origin + right * x + up * y in the clip's space,
        // which makes each side of the clip a half plane in the graphic's space, even when either
        // is turned or scaled.
        const Vector2 origin = clip->InverseTransformPoint(own->Position());
        const Vector2 right = clip->InverseTransformVector(own->TransformVector(Vec3::RIGHT));
        const Vector2 up = clip->InverseTransformVector(own->TransformVector(Vec3::UP));
        for (int axis : {0, 1}) {
            const Vector2 normal(right[axis], up[axis]);
            // For a clip from -50 to 50 and an unturned graphic whose origin is at 30, the offsets
            // are 80 and 20: x runs from -80 to 20.
            edges.push_back({normal, origin[axis] - clip->GetRect().Min()[axis]});
            edges.push_back({-normal, clip->GetRect().Max()[axis] - origin[axis]});
        }
    }
    return edges;
}

std::vector<ShownGraphic> CollectGraphics(const Canvas& root, WalkPurpose purpose) {
    std::vector<ShownGraphic> shown;
    // The root's order is passed in here because EnterCanvas reads it only from canvases that
    // override sorting.
    Walk(*root.GetTransform(), {.sortingOrder = root.SortingOrder()}, purpose, shown);
    // Must be stable: graphics of equal order stay in tree order, parents behind children.
    std::ranges::stable_sort(shown, {}, &ShownGraphic::sortingOrder);
    return shown;
}
