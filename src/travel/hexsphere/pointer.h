#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Sprite;
class SpriteRenderer;

ENUM(PointerStatus, TILE, SELECTED, BUSY, BUILD_OK, BUILD_INVALID, TARGETED);

/// The two spinning marks on a `Hexsphere`: one under the finger, one on what is selected.
class Pointer : public Component {
public:
    static inline Ref<Pointer> instance;

    /// Stands upright on the planet, when one is set.
    void setPointer(PointerStatus newStatus, Vector3 position);
    void setPointer(PointerStatus newStatus, Vector3 position, Vector3 normal);
    void setPointer(PointerStatus newStatus, Ref<Transform> target);
    /// Points away from `reference`, and multiplies its scale.
    void setPointer(PointerStatus newStatus, Vector3 position, Vector3 reference, float scaleFactor);
    void unsetPointer();

    void setSelected(PointerStatus look, Vector3 position, Ref<SceneObject> target = nullptr);
    void Deselect();

    /// Fixes the pointer's sprite until `clearMode`.
    void setMode(PointerStatus newStatus);
    void clearMode() { modeSet = false; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(instance); }
    void OnStarted() override;
    void OnFrame() override;
    void SetStatus(PointerStatus newStatus);
    void Show(PointerStatus newStatus, Vector3 position);

    Ref<Transform> planetTransform;
    PointerStatus status = PointerStatus::TILE;
    Ref<Transform> ptr;
    Ref<Transform> selector;
    Ref<SpriteRenderer> ptrRenderer;
    Ref<SpriteRenderer> selectorRenderer;
    Asset<Sprite> defaultPointer;
    Asset<Sprite> selectedPointer;
    Asset<Sprite> busyPointer;
    Asset<Sprite> buildValidPtr;
    Asset<Sprite> buildInvalidPtr;
    Asset<Sprite> targetedPtr;
    float spinSpeed = 25;  ///< Degrees a second.

    std::vector<Asset<Sprite>> pointers;  ///< By status.
    bool showing = false;
    bool selecting = false;
    bool modeSet = false;
    Ref<SceneObject> selectedObj;
};
