#pragma once

#include "foundation/utilities/toggling.h"

#include "engine/scene/component.h"
#include "shell/pools/pool_manager.h"

class Animator;
class Pawn;

/// What tools and armor share: a pooled object on a character's skin that its animator shows and hides.
class EquipmentPiece : public Component, public IPoolable {
public:
    /// Does nothing when the piece is in that state already, unless forced.
    virtual void Toggle(bool enable, Toggling how);
    bool Active() const { return _active; }
    Ref<Animator> GetAnimator() const { return animator; }

    void OnSpawn() override {}
    void OnReturn() override;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    /// Hides the piece and hangs it at a point of a skin. `original` is the key of its pool.
    void Attach(Ref<Transform> point, Ref<Component> original);
    /// A piece that is switched off goes back to its pool.
    void OnDeactivated() override;

    Ref<Animator> animator;

    Ref<Component> _original;
    bool _active = false;
    bool _initialized = false;
};
