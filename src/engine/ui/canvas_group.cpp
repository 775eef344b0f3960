/*
 * Answers whether an entity may be interacted with and how opaque it is, by walking from it to the
 * root through the enabled groups. A group that ignores its parents still counts itself, then ends
 * the walk. Nothing is cached, so a changed group counts at the next query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/data/fields.h"
#include "engine/ui/ui_component.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
    fields("ignoreParentGroups", ignoreParentGroups);
    fields.Method("SetAlpha", &CanvasGroup::SetAlpha);
    fields.Method("SetInteractable", &CanvasGroup::SetInteractable);
    fields.Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const SceneEntity& entity) {
    for (Ref<Transform> node = entity.GetTransform(); node; node = node->Parent()) {
        const auto* group = EnabledComponent<CanvasGroup>(*node);
        if (!group) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

// Alphas multiply: 0.5 inside a group of 0.4 gives 0.2, and no group at all gives 1.
float CanvasGroup::AlphaOf(const SceneEntity& entity) {
    float alpha = 1;
    for (Ref<Transform> node = entity.GetTransform(); node; node = node->Parent()) {
        const auto* group = EnabledComponent<CanvasGroup>(*node);
        if (!group) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}
