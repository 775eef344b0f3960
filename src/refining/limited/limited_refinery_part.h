#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace Qivra::World::LimitedRefineries {

class LimitedRefineryEntity;

namespace UI {
class LimitedRefineryPartUI;
}

/// Something that follows a limited refinery and the player's presence in it: its parts and their labels.
class ILimitedRefineryInteractable {
public:
    virtual ~ILimitedRefineryInteractable() = default;
    virtual Shared<LimitedRefineryEntity> Entity() const = 0;
    virtual void Initialize(Shared<LimitedRefineryEntity> entity) = 0;
    virtual void OnEnter() = 0;
    virtual void OnStay() = 0;
    virtual void OnExit() = 0;
};

/// A part of a limited refinery: an input, the processor or the output. It shows its locked or unlocked look and
/// passes the player's presence on to its labels.
class LimitedRefineryPart : public Component, public ILimitedRefineryInteractable {
public:
    Shared<LimitedRefineryEntity> Entity() const override { return _entity; }
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    virtual void Unlock();
    /// For a refinery that was unlocked before its part came.
    virtual void UnlockInstantly();
    void ToggleLockables(bool locked);

    void Describe(Fields& fields) override;

    SceneEvent<> OnUnlocked;

protected:
    void OnActivated() override;
    void Teardown() override;

    std::vector<Ref<UI::LimitedRefineryPartUI>> uis;
    std::vector<Ref<Transform>> lockedTransforms, unlockedTransforms;
    float showDuration = 0.3f;  ///< Seconds of game time.
    Ease showEase = Ease::OutBack;
    float hideDuration = 0.2f;  ///< Seconds of game time.
    Ease hideEase = Ease::InBack;

    Shared<LimitedRefineryEntity> _entity;

private:
    void InitializeState();
    void FollowState();
    void Follow(bool instantly);

    int _state = 0;
};

}  // namespace Qivra::World::LimitedRefineries
