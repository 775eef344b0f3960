#pragma once

#include <string>

#include "engine/scene/component.h"

class LevelPlanetData;

namespace Managers {

/// Answers how far the player has got with a planet, as a fraction: the current one live, others as last saved.
class ProgressTracker : public Component {
public:
    static inline Ref<ProgressTracker> I;

    /// With the dungeons, the planet's own progress averaged with that of each of them.
    float GetCurrentLevelProgressPercentage(bool includeConnectedDungeons) const;
    float GetProgressPercentageByLevelPlanetData(const LevelPlanetData& planetData,
                                                 bool includeConnectedDungeons) const;
    float GetProgressPercentageByLevelKey(const std::string& levelKey) const;
    /// "42%": the fraction times 100, truncated; more than 100 can show.
    static std::string FormatPercentageFloat(float fraction);

    void Describe(Fields& fields) override {}

private:
    void OnCreated() override;
};

}  // namespace Managers
