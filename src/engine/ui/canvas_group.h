#pragma once

#include "engine/scene/component.h"

/// Fades, locks or lets touches through its node and all below it.
class CanvasGroup : public Component {
public:
    /// False when a group at or above the entity is not interactable.
    static bool AllowsInteraction(const SceneEntity& entity);
    /// The share of its own alpha at which the groups at or above the entity draw it.
    static float AlphaOf(const SceneEntity& entity);

    /// A group at alpha 0 still takes touches.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// Controls in a group that is not interactable catch touches and ignore them.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoresParentGroups() const { return ignoreParentGroups; }

    void Describe(Fields& fields) override;

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};
