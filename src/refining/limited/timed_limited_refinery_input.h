#pragma once

#include "foundation/processes/process_handle.h"
#include "refining/limited/limited_refinery_part.h"

class Animator;
class Canvas;
class Image;
namespace Vornack::Clockwork {
class Satellite;
}

namespace Qivra::World::LimitedRefineries {

class TimedLimitedRefineryEntity;

/// The zone of a timed refinery: a gauge fills while the player stands in it, and when it is full the input is
/// filled and the production window opens. Staying keeps the window open.
class ResourceTimedLimitedRefineryInput : public LimitedRefineryPart {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void Enter();
    void Exit();
    bool CanInteract(const Ref<Collider>& collider) const;
    void Unlock() override;
    void UnlockInstantly() override;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Describe(Fields& fields) override;

protected:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void Teardown() override;

private:
    Shared<TimedLimitedRefineryEntity> Timed() const;
    void StartTimer();
    Routine FillUp();
    Routine Empty();

    Ref<Animator> animator;
    Ref<Animator> interactionZoneAnimator;
    Ref<Canvas> canvas;
    Ref<Image> fill;
    float fillDownDuration = 0.5f;  ///< Seconds of unscaled time.

    float _fillAmount = 0;
    Ref<Vornack::Clockwork::Satellite> _clock;
    ProcessHandle _fillProcess{"ResourceTimedLimitedRefineryInput/Fill"};
};

}  // namespace Qivra::World::LimitedRefineries
