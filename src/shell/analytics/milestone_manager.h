#pragma once

#include "engine/scene/component.h"

/// The names of the game's milestones, in order: a name's position is its number.
class MilestoneManager : public Component {
public:
    static inline Ref<MilestoneManager> I;

    /// The milestone's number, or -1.
    int CheckMilestoneExist(std::string_view name) const;
    const std::vector<std::string>& TrackersName() const { return trackersName; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(I); }

    std::vector<std::string> trackersName;
};
