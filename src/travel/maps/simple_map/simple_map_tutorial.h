#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class CanvasGroup;
class CustomButton;
class Image;
class SimpleMapSecretSlot;
class Slider;
class Button;

/// The guided hint of the simple map on its first openings: steps that are read and left with a button, and steps
/// that ask for a drag of the map. It ends for good once the last step is done.
class SimpleMapTutorial : public Component {
public:
    static constexpr float FadeDuration = 0.5f;  ///< Unscaled seconds.

    struct TutorialStep {
        void Describe(Fields& fields);

        Ref<SceneObject> stepObject;
        Ref<CanvasGroup> canvasGroup;
        bool BackgroundEnabled = true;  ///< Read with the dimming and left with a button; else it asks for a drag.
    };

    void BeginTutorial();
    void NextStep();
    void SetNextStep();
    void OnTutorialFadeIn();
    void HideTutorial();
    void OnTutorialComplete();
    int Step() const { return _tutorialStep; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    bool Fading() const { return _fade.Active(); }
    const TutorialStep& Current() const { return tutorialSteps.at(_tutorialStep); }
    void ListenForDrag(bool listen);
    void SetControlsEnabled(bool enabled);
    void LetBackgroundThrough(bool through);

    Ref<SceneObject> tutorialObject;
    Ref<Image> backGround;
    std::vector<TutorialStep> tutorialSteps;
    Ref<SimpleMapSecretSlot> tutorialSecretSlot;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<CustomButton>> customButtons;
    Ref<Slider> slider;

    Tween _fade;
    int _tutorialStep = 0;
    float _backgroundAlpha = 1;
};
