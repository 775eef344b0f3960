#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "shell/config/resource_type.h"
#include "ui/world/world_ui.h"

class HomeSlaveBase;
class RectTransform;
class SceneObject;
class SlaveHome;
class Text;

/// One text line of a worker base's label, with its fade, move and pop.
class SlaveResourceCounterText {
public:
    explicit SlaveResourceCounterText(Ref<Text> text);

    void SetText(const std::string& text);
    /// Stops its animations and leaves it invisible at its layout place.
    void Reset();
    void Pop();
    void Move(int pointIndex, Vector2 position, bool animate);
    void Appear();
    void Disappear();
    Ref<RectTransform> Rect() const { return _rect; }

private:
    void Fade(float target);

    Ref<Text> _resourceText;
    Ref<RectTransform> _rect;
    Vector2 _defaultPosition;
    RoutineToken _scale, _alpha, _movement;
};

/// What lies at a worker base of one resource type, and which line shows it (3 or more: none).
class SlaveResourceCounterInfo {
public:
    SlaveResourceCounterInfo(ResourceType type, int amount, int visibleResourcesMax, bool overlay);

    void Add(int value) { Amount += value; }
    void Set(int value) { Amount = value; }
    void Remove(int value);
    void SetResourceText(SlaveResourceCounterText* text);
    void SelectFirstPoint() { SelectPoint(0); }
    void SelectNextPoint() { SelectPoint(ResourceTextPointIndex + 1); }
    void SelectPoint(int point);
    void UpdateResourceText();

    int Amount = 0;
    int ResourceTextPointIndex = 0;
    SlaveResourceCounterText* SlaveResourceText = nullptr;

private:
    ResourceType _type;
    int _visibleResourcesMax;
    bool _visible = false;
    bool _overlay;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The label over a worker base: up to three lines of what lies at the base, the latest delivered type on top, open
/// while the player stands at the base outside the edit modes.
class HomeSlaveBaseUI : public WorldUI {
public:
    static constexpr int VISIBLE_RESOURCES = 3;

    using WorldUI::Initialize;
    void Initialize(Ref<HomeSlaveBase> homeSlaveBase);
    void AddResource(ResourceType type, int amount, bool animate);
    void RemoveResource(ResourceType type, int amount, bool animate);
    void UpdateResourcePanel(bool animate, bool force);
    bool ShowResourcePanel();
    bool HideResourcePanel();
    void ToggleInteractionState(bool enable);
    void OnReturn();
    int VisibleResourceCount() const { return _visibleResourceCount; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;
    void OnEditModeChanged(bool editMode) override;

private:
    void StopListening();
    void AnimatePanelHeight(float height, bool deactivate);

    Ref<SceneObject> resourcePanel;
    Ref<RectTransform> resourcePanelRect;
    float panelPadding = 25;
    float panelSizePerResource = 210;
    std::vector<Ref<Text>> resourceTexts;

    Ref<SlaveHome> _slaveHome;
    Ref<HomeSlaveBase> _homeSlaveBase;
    bool _editModeEnabled = false;
    bool _editModeHidResourcePanel = false;
    int _visibleResourceCount = 0;
    bool _resourcePanelVisible = false;
    std::vector<Vector2> _resourceTextPoints;
    std::vector<std::unique_ptr<SlaveResourceCounterText>> _texts;
    std::deque<SlaveResourceCounterText*> _resourceCounterTextQueue;
    OrderedMap<ResourceType, SlaveResourceCounterInfo> _resourceCounters;
    RoutineToken _panelAnimation;
};
