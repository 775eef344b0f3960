#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/tween.h"
#include "refining/limited/limited_refinery_part.h"

class Pawn;
namespace Vornack::Clockwork {
class Satellite;
}

namespace Qivra::World::LimitedRefineries {

/// The finished output as a pile that grows in stages. Touching it gives the player all of it at once.
class ResourceLimitedRefineryOutput : public LimitedRefineryPart {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void Gather(Ref<Pawn> pawn);
    void SpawnPopup(int amount);
    int StageIndex() const { return _stageIndex; }
    /// The look of an output among `stageCount` stages: 0 empty, the last full, the rest in proportion.
    static int StageOf(int output, int capacity, int stageCount, bool clockAvailable);

    void Describe(Fields& fields) override;

    SceneEvent<> OnOutputAmountIncreased;

protected:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void Teardown() override;

private:
    void UpdateStage();
    void OnOutputAmountChanged(int change);
    void ShowStage(const Ref<Transform>& stage, bool show);
    void TryGather(const Ref<Collider>& other);
    void ThrowPickups(Ref<Pawn> pawn, int amount);

    Ref<Transform> infoPopupPoint;
    std::vector<Ref<Transform>> stages;
    float stageShowDuration = 0.25f;  ///< Seconds of game time.
    Ease stageShowEase = Ease::OutBack;
    float stageHideDuration = 0.2f;  ///< Seconds of game time.
    Ease stageHideEase = Ease::InBack;

    int _stageIndex = -1;
    std::unordered_map<Ref<Transform>, Tween> _showStageAnimations, _hideStageAnimations;
    Ref<Vornack::Clockwork::Satellite> _clock;
};

}  // namespace Qivra::World::LimitedRefineries
