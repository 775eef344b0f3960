#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"

/// A point of progress in a level, fired by the scene event that marks it.
class MilestoneTracker : public Component {
public:
    NESTED_ENUM(MilestoneType, Unlocked, Reached, Killed, Picked);

    void TrackMilestone();
    /// Generates the name and the description that were not given.
    void UpdateMilestone();

    MilestoneType Type() const { return type; }
    const Optional<std::string>& MilestoneName() const { return milestoneName; }
    const Optional<std::string>& MilestoneDescription() const { return milestoneDescription; }

    void Describe(Fields& fields) override;

    /// Carries the milestone's name.
    static inline SceneEvent<const std::string&> OnMilestoneCompleted;

private:
    std::string LevelWord() const;

    MilestoneType type = MilestoneType::Unlocked;
    bool trackOnlyOnce = false;
    Optional<std::string> milestoneName{"Milestone", false};
    Optional<std::string> milestoneDescription{"Description...", false};

    bool _tracked = false;
};
