#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "travel/maps/trackers/pickup_tracking.h"

class Animator;
class AnimatorEventHandler;
class GameSave;
class Image;
class RectTransform;
class Text;

namespace UI::SimpleMap {
class SimpleMapSecretManager;
}

/// Counts the claimed secrets of the simple map against those that the planet offers.
class SimpleMapSecretSlot : public Component {
public:
    void Setup();
    void RefreshAmount();
    void ShowTutorial();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    Routine HideTutorialLater();
    void Unsubscribe();

    Ref<Text> secretAmount;
    Ref<SceneObject> tutorial;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<Animator> animator;
    float tutorialDelay = 5;  ///< Unscaled seconds.

    Ref<UI::SimpleMap::SimpleMapSecretManager> _secretManager;
    Shared<GameSave> _gameSave;
    ProcessHandle _delay{"SimpleMapSecretSlot/Delay"};
};

namespace UI::Elements {

/// The found amount over the total of one tracked resource.
class ZonePickupSlot : public Component {
public:
    void Setup(const Data::Trackers::PickupTrackStatus& status);
    void RebuildLayoutGroup();

    void Describe(Fields& fields) override;

private:
    Ref<Image> resourceImage;
    Ref<Text> resourceAmountText;
    Ref<RectTransform> layoutGroup;
    Data::Trackers::PickupTrackStatus _cachedPickupTrackStatus;
};

/// A slot per tracked resource kind, and the slot of the simple map's secrets. Slots are kept and reused.
class PlanetPickupPanel : public Component {
public:
    void UpdatePickupSlots(const std::optional<Data::Trackers::PickupTrackStatusCollection>& collection);
    void RebuildLayoutGroup();

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> pickupSlotHolder;
    Template<ZonePickupSlot> pickupSlotTemplate;
    Template<SimpleMapSecretSlot> simpleMapSecretSlotTemplate;
    Ref<RectTransform> layoutGroup;

    std::vector<Ref<ZonePickupSlot>> _cachedPickupSlots;
    Ref<SimpleMapSecretSlot> _cachedSimpleMapSecretSlot;
};

}  // namespace UI::Elements
