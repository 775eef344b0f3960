#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "refining/limited/limited_refinery_part.h"

class Animator;
class RefineryLoopAudio;

namespace Qivra::World::LimitedRefineries {

/// Animates the machine by scrubbing its "Refine" state with the batch's progress.
class LimitedRefineryProcessor : public LimitedRefineryPart {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void Unlock() override;
    void UnlockInstantly() override;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnFrame() override;
    void Teardown() override;

private:
    void Started();
    void Stopped();

    Ref<Animator> animator;
};

/// Stretches an authored start, loop and end over each batch.
class LimitedRefineryStateDrivenProcessor : public LimitedRefineryPart {
public:
    NESTED_ENUM(ProcessorStateType, Idle, Start, Loop, End);

    struct ProcessorState {
        void Describe(Fields& fields);

        ProcessorStateType type = ProcessorStateType::Idle;
        std::string animatorStateName;
        std::string animationClipName;
        float duration = 1;  ///< Seconds; the named clip's length once known.
    };

    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void Unlock() override;
    void UnlockInstantly() override;
    /// The whole loops that cover the batch between the start and the end.
    static int LoopCount(float batch, float start, float loop, float end);
    /// The state type and the normalized time in it at a share of the batch.
    static std::pair<ProcessorStateType, float> StateAt(float progress, float batch, float start, float loop,
                                                        float end);

    void Describe(Fields& fields) override;

    void Validate(std::vector<std::string>& problems) override;

    SceneEvent<ProcessorState> OnStateEnter, OnStateExit;

protected:
    void OnFrame() override;
    void Teardown() override;

private:
    void Started();
    void Stopped();
    float DurationOf(ProcessorStateType type) const;

    Ref<Animator> animator;
    std::vector<ProcessorState> states;
    Ref<RefineryLoopAudio> refineryLoopAudio;

    std::map<ProcessorStateType, ProcessorState> _states;
    std::optional<ProcessorState> _currentState;
};

/// The machine of a timed refinery: "Working" while it refines.
class TimedLimitedRefineryProcessor : public LimitedRefineryPart {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void Unlock() override;
    void UnlockInstantly() override;

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void Started();
    void Stopped();

    Ref<Animator> animator;
    Ref<RefineryLoopAudio> refineryLoopAudio;
};

}  // namespace Qivra::World::LimitedRefineries
