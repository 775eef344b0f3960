#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/world/world_ui.h"

class Text;
namespace Data::Trackers {
class PlanetPickupTrackerData;
}

namespace UI::World {
class PlanetPickupProgressTrackerUI;
}

namespace World {

/// A planet's progress as a label in the world, such as beside the portal that leads there.
class PlanetProgressTracker : public Component {
public:
    const Asset<Data::Trackers::PlanetPickupTrackerData>& PlanetPickupTrackerData() const {
        return planetPickupTrackerData;
    }
    /// The planet's progress with its dungeons, as "42%".
    std::string GetProgressPercentage() const;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;

    Asset<Data::Trackers::PlanetPickupTrackerData> planetPickupTrackerData;
    Ref<UI::World::PlanetPickupProgressTrackerUI> ui;
};

}  // namespace World

namespace UI::World {

class PlanetPickupProgressTrackerUI : public WorldUI {
public:
    void Setup(Ref<::World::PlanetProgressTracker> tracker);

    void Describe(Fields& fields) override;

private:
    Ref<Text> percentageText;
};

}  // namespace UI::World
