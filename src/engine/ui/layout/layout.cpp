/*
 * Queues the topmost node of each changed chain of layout groups and arranges the queue in Flush.
 * A pass runs down the tree once for widths and then once for heights, since heights may depend on
 * widths. At each node the controllers set lengths from what Measure gathers from the sources.
 * Changes made during a pass go back into the queue, except those that lead to the root being
 * arranged.
 */
#include "engine/ui/layout/layout.h"

#include <unordered_set>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace {

/// Layouts that keep changing each other wait for the next frame after this many rounds.
constexpr int MAX_ROUNDS = 16;

// `roots` keeps the order of marking, `listed` keeps a root from being queued twice, and
// `arranging` is the root of the pass now running, or null.
struct Pending {
    std::vector<Ref<RectTransform>> roots;
    std::unordered_set<Ref<RectTransform>> listed;
    Ref<RectTransform> arranging;
};

const FrameHook forget(FramePhase::Shutdown, [] { ProcessWide<Pending>() = {}; });

/// The parent, when its group places this node.
Ref<RectTransform> ArrangingParent(const RectTransform& rect) {
    const Ref<RectTransform> parent = rect.Parent().As<RectTransform>();
    if (!parent || !EnabledComponent<LayoutGroup>(*parent)) return nullptr;
    const auto* element = EnabledComponent<LayoutElement>(rect);
    return element && element->IgnoreLayout() ? nullptr : parent;
}

Ref<RectTransform> LayoutRoot(Ref<RectTransform> rect) {
    while (const Ref<RectTransform> parent = ArrangingParent(*rect)) rect = parent;
    return rect;
}

void RunControllers(const RectTransform& rect, int axis, bool ofChildren) {
    for (const Ref<LayoutController>& controller : rect.GetComponents<LayoutController>()) {
        if (controller.As<Component>()->Enabled() && controller->ArrangesChildren() == ofChildren) {
            controller->ArrangeLayout(axis);
        }
    }
}

// A node that a group places skips its own sizing controllers, which would overwrite the length
// from the group. Lengths are set from the top down, so a child is arranged after its parent's
// length is known.
void ArrangeAxis(const RectTransform& rect, int axis, bool wholeSubtree) {
    if (!ArrangingParent(rect)) RunControllers(rect, axis, false);
    RunControllers(rect, axis, true);
    for (const Ref<Transform>& child : rect.Children()) {
        const Ref<RectTransform> below = child.As<RectTransform>();
        if (!below || !below->IsActive()) continue;
        if (wholeSubtree || ArrangingParent(*below)) ArrangeAxis(*below, axis, wholeSubtree);
    }
}

void Arrange(Ref<RectTransform> root, bool wholeSubtree) {
    Ref<RectTransform>& arranging = ProcessWide<Pending>().arranging;
    // The outer root is remembered because a Rebuild may come from inside a running pass.
    const Ref<RectTransform> outer = std::exchange(arranging, root);
    Guarded("Layout", [&] {
        for (int axis : {0, 1}) ArrangeAxis(*root, axis, wholeSubtree);
    });
    arranging = outer;
}

/// The largest answer among the sources of the highest priority that answers.
struct BestAnswer {
    // A negative answer leaves the priority alone, so a lower source can still fill that value. An
    // element of priority 1 with only a preferred 80 beats a group's 200 there, while the group's
    // minimum stands.
    void Offer(float answer, int answerPriority) {
        if (answer < 0 || answerPriority < priority) return;
        value = answerPriority > priority ? answer : Math::Max(value, answer);
        priority = answerPriority;
    }

    float value = 0;
    int priority = std::numeric_limits<int>::min();
};

}  // namespace

LayoutSizes Layout::Measure(const RectTransform& rect, int axis) {
    BestAnswer min, preferred, flexible;
    for (const Ref<LayoutSource>& source : rect.GetComponents<LayoutSource>()) {
        if (!source.As<Component>()->Enabled()) continue;
        const LayoutSizes sizes = source->MeasureLayout(axis);
        min.Offer(sizes.min, source->LayoutPriority());
        preferred.Offer(sizes.preferred, source->LayoutPriority());
        flexible.Offer(sizes.flexible, source->LayoutPriority());
    }
    return {min.value, Math::Max(min.value, preferred.value), flexible.value};
}

float Layout::MinSize(Ref<RectTransform> rect, int axis) {
    return Measure(*rect, axis).min;
}

float Layout::PreferredSize(Ref<RectTransform> rect, int axis) {
    return Measure(*rect, axis).preferred;
}

void Layout::MarkDirty(Ref<RectTransform> rect) {
    if (!rect || !rect->ActiveInHierarchy()) return;
    Pending& pending = ProcessWide<Pending>();
    const Ref<RectTransform> root = LayoutRoot(rect);
    // Without the first check a pass would queue its own root again through the sizes it sets. A
    // root without an enabled controller has nothing to arrange.
    if (root == pending.arranging || !EnabledComponent<LayoutController>(*root)) return;
    if (pending.listed.insert(root).second) pending.roots.push_back(root);
}

void Layout::Rebuild(Ref<RectTransform> rect) {
    if (rect) Arrange(LayoutRoot(rect), true);
    Flush();
}

void Layout::Flush() {
    Pending& pending = ProcessWide<Pending>();
    if (pending.arranging) return;
    for (int round = 0; round < MAX_ROUNDS && !pending.roots.empty(); ++round) {
        // The list is swapped out and each root unlisted before its pass, so that changes during
        // the pass can queue it for the next round. The root is looked up again because the tree
        // may have changed since it was marked.
        for (const Ref<RectTransform>& root : std::exchange(pending.roots, {})) {
            pending.listed.erase(root);
            if (root && root->ActiveInHierarchy()) Arrange(LayoutRoot(root), false);
        }
    }
}

void LayoutComponent::MarkDirty() {
    if (!ActiveInHierarchy()) return;
    Layout::MarkDirty(GetRectTransform());
    // The parent is marked too, because a node that has just begun to ignore the layout no longer
    // leads up to the group that must close the gap.
    Layout::MarkDirty(GetTransform()->Parent().As<RectTransform>());
}
