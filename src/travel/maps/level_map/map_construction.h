#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"
#include "world/conditions/multiple_condition_event_object.h"

class Construction;
class Level;
class Text;
namespace UI::World {
class MapConstructionUI;
}

namespace World::LevelMap {

class LevelMap;

/// The copy of one construction site on the level map: it shows while the site is unlocked, fills in when it is
/// built and lists what it still needs on a label.
class MapConstruction : public Component, public IMultipleConditionEventObject {
public:
    void Initialize(Ref<Level> level, Ref<LevelMap> map);
    void UpdateMapConstruction(bool updateInteractable);
    void ToggleInteractable(bool toggle);
    void ToggleUI(bool toggle);
    void ToggleInteractZone(bool toggle);
    void UpdateRequirements();
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    int ElementIndex() const { return elementIndex; }
    Ref<SceneObject> Content() const { return content; }
    Ref<Construction> GetConstruction() const { return _construction; }

    SceneEvent<> onUnlocked, onUnlock, onConstructStart, onComplete, onCompleted, onSetupAndCompleted;

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    int elementIndex = 0;
    Ref<SceneObject> content;
    Ref<Transform> billboard;
    Ref<SceneObject> interactZone;

    Ref<Level> _level;
    Ref<LevelMap> _map;
    Ref<Construction> _construction;
    Ref<UI::World::MapConstructionUI> _mapConstructionUI;
    bool _labelRequested = false;
};

}  // namespace World::LevelMap

namespace UI::World {

/// The label over a map construction: what the site still needs.
class MapConstructionUI : public Component {
public:
    void UpdateRequirements(Ref<Construction> construction);
    void Show();
    void Hide();

    void Describe(Fields& fields) override;

private:
    Ref<Text> requirementsText;
};

}  // namespace UI::World
