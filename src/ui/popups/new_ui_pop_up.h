#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "ui/popups/pop_up.h"

class Animator;
class IGameplayButton;
class Image;
class RectTransform;
class Text;

/// Announces a new HUD button and flies its icon into place. Only a press on that button closes it, or a screen that
/// takes the HUD's place, which takes the button away with it.
class NewUIPopUp : public PopUp {
public:
    void Setup(Ref<IGameplayButton> button);
    void Continue();

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Close() override;
    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnFrame() override;

private:
    void RevealButton();
    /// Puts the button in its place without the fly-in and closes the announcement.
    void Withdraw();

    Ref<RectTransform> uiIconTransform;
    Ref<Image> uiIcon;
    Ref<Text> uiTitle;
    Ref<Animator> animator;
    float movementDuration = 1;  ///< Seconds of unscaled time.
    float sizeDuration = 1;      ///< Seconds of unscaled time.
    Curve movementCurve = Curve::EaseInOut();
    Curve sizeCurve = Curve::EaseInOut();

    Vector2 _basePosition;
    Vector2 _baseSize;
    Ref<IGameplayButton> _gameplayButton;
    bool _continued = false;
};
