#pragma once

#include "engine/scene/component.h"
#include "progression/quests/grand_prize_key_pop.h"

class CustomButton;
class Image;
class ParticleSystem;
class RectTransform;
class Text;

namespace Qivra::QuestSystem {
class GrandPrizeController;
}

namespace Qivra::UI::Screens::QuestScreen {

/// The chest block of the quest screen: the chest, a curved bar of its points with a key that pops for each point
/// gained, and the claim, boost and info buttons or the cool-down.
class GrandPrizeUIElement : public Component {
public:
    static constexpr float MinImageFill = 0.095f;
    static constexpr float MaxImageFill = 0.91f;
    static constexpr float MaxFillDuration = 3.0f;  ///< Unscaled seconds for a full bar.
    static constexpr float MinGradientRotation = 45;
    static constexpr float MaxGradientRotation = -225;

    void Initialize();
    void OnShow() { RefreshVisuals(); }
    void RefreshVisuals();
    void RefreshState();
    /// Every frame of the quest screen while online.
    void OnUpdate();
    void UpdateProgressBar();
    void EnableBoostButton();

    void BoosButtonPressed();
    void InfoButtonPressed();
    void ClaimButton();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    float Ratio() const;
    int Requirement() const;
    void SetLabel(int points);
    Routine Fill(float from, float to, float fromAngle, float toAngle, float duration);
    Routine KeyPops(float duration);
    void KeyPop();
    void SetAngle(float angle);

    Ref<SceneObject> activeContent, onCooldownContent, boostButtonObject, claimButtonObject, infoButtonObject,
        shineObject;
    Ref<CustomButton> boostButton;
    Ref<ParticleSystem> popFx;
    Ref<RectTransform> progressGradientRect;
    Ref<RectTransform> keyRect;
    Ref<Image> chestIcon;
    Ref<Image> progressFill;
    Ref<Text> progressLabel;
    Ref<Text> timerLabel;

    bool _onCooldown = false;
    bool _claimable = false;
    RoutineToken _fill;
    RoutineToken _keyPops;
    Elements::GrandPrizeKeyPop _keyPop;
    float _gradientAngle = MinGradientRotation;  ///< Degrees.
};

}  // namespace Qivra::UI::Screens::QuestScreen
