#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "ui/world/world_ui.h"

class CustomButton;
class Image;
class Refinery;
class Text;

namespace UI::World::NewRefineryUI {

/// The label over a refinery in the new interface: one button that names what the refinery does and opens its popup,
/// the product's icon, and a countdown with a ring while it works.
class RefineryUI : public WorldUI {
public:
    using WorldUI::Initialize;
    void Initialize(Ref<Refinery> refinery, Action<> onInitialized = {});
    void SetRefining(bool value);
    void UpdateProductIcon();
    /// Shows the buttons only while the refinery still has something to make here.
    void ToggleButtons(bool value, bool animate);
    void OpenRefineryPopup();
    void UpdateMaxVisuals();
    void UpdateButtonLabel();
    void UpdateTimerUI();
    void ToggleCheckmark(bool enable);

    void Describe(Fields& fields) override;

private:
    Ref<Text> buttonLabel;
    Ref<CustomButton> refineButton;
    Ref<CustomButton> skipButton;
    Ref<SceneObject> refiningContent;
    Ref<SceneObject> notRefiningContent;
    Ref<SceneObject> maxContent;
    Ref<Image> progressFill;
    Ref<Text> timerText;
    std::vector<Ref<Image>> productIcons;
    Ref<Transform> checkmark;

    Ref<Refinery> _refinery;
    bool _checkmarkShown = false;
    Tween _checkmarkScale;
};

}  // namespace UI::World::NewRefineryUI
