#pragma once

#include "world/level/level_element.h"

class Collider;
class Gib;
class GibGroup;
class MeshRenderer;
class Rigidbody;

/// Something that rides along on a piece once it has broken off.
class IGibAttachable {
public:
    virtual ~IGibAttachable() = default;
    virtual void AttachToGib(Ref<Gib> gib) = 0;
};

/// A loose piece of something that broke apart. It falls to the planet and may dissolve.
class Gib : public LevelElement, public IFixedStep {
public:
    void OnFixedStep(float fixedDeltaTime, bool force) override;

    /// Shows the piece and lets it fall; it dissolves over `duration` seconds after `delay`.
    void Activate(float delay, float duration);
    void Activate(const GibGroup& gibGroup);
    /// Hides it, whole and at rest, for another use.
    void Deactivate();
    void Dissolve(float delay, float duration);
    void AddAttachable(Ref<SceneObject> object);

    Ref<Collider> GetCollider() const { return collider; }
    Ref<Rigidbody> GetRigidbody() const { return rigidbody; }
    Ref<MeshRenderer> GetRenderer() const { return renderer; }

    void Describe(Fields& fields) override;

private:
    void BreakLoose(float delay, float duration);
    Routine DissolveSequence(float delay, float duration);

    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<MeshRenderer> renderer;
    float gravityMultiplier = 10;  ///< Times the level's gravity.
    bool dissolve = false;
    std::vector<Ref<SceneObject>> attachableObjects;
};
