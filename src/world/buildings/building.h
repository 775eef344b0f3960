#pragma once

#include "engine/math/quaternion.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class Animator;
class AnimatorEventHandler;
class Planet;

/// What construction sites, refineries and traders share: a saved element that characters walk up to.
class Building : public LevelElement, public ILateStep, public ISavableElement, public IInteractable {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }
    /// Turns the billboard.
    void OnLateStep(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override {}
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override {}

    /// Where delivered items fly to.
    Ref<Transform> GibPoint() const { return gibPoint; }
    const Optional<Ref<Transform>>& Billboard() const { return billboard; }
    Ref<Animator> GetAnimator() const { return animator; }
    Ref<AnimatorEventHandler> GetAnimatorEventHandler() const { return animatorEventHandler; }
    Ref<Planet> GetPlanet() const { return _planet; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    int elementIndex = 0;
    Ref<Transform> gibPoint;
    Ref<Animator> animator;  ///< Defaults to the one on the same node; may be absent.
    Ref<AnimatorEventHandler> animatorEventHandler;

private:
    Optional<Ref<Transform>> billboard;
    bool billboardLookAt = true;  ///< Whether it copies the camera's rotation, or faces it lying flat.

    bool _usingBillboard = false;
    Ref<Planet> _planet;
};
