/*
 * Declares the map component that owns a planet's progress label and the label itself, which
 * displays the text it is handed and computes nothing.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;
namespace Data::Trackers {
class PlanetPickupTrackerData;
}
namespace UI::World {
class MapPlanetTrackerUI;
}

namespace World::LevelMap {

class LevelMap;

/// A planet's progress label on the level map, set when the label is made.
class MapPlanetProgressTracker : public Component {
public:
    void Initialize(Ref<LevelMap> map);
    void UpdateProgressText();
    std::string GetFormattedPercentageString() const;
    const Asset<Data::Trackers::PlanetPickupTrackerData>& PlanetTrackerData() const { return planetTrackerData; }
    Ref<Transform> Billboard() const { return billboard; }

    void Describe(Fields& fields) override;

private:
    Asset<Data::Trackers::PlanetPickupTrackerData> planetTrackerData;
    // Parent of the label; optional, and without it no label is loaded.
    Ref<Transform> billboard;
    // Empty until the template has loaded, so code that uses it has to test it first.
    Ref<UI::World::MapPlanetTrackerUI> _trackerUI;
    Ref<LevelMap> _map;
    // True from the request for the template until its callback, whether that brings a label or
    // not.
    bool _labelRequested = false;
};

}  // namespace World::LevelMap

namespace UI::World {

class MapPlanetTrackerUI : public Component {
public:
    void Show();
    void Hide();
    void UpdateProgress(const std::string& text);

    void Describe(Fields& fields) override;

private:
    Ref<Text> progressText;
};

}  // namespace UI::World
