#pragma once

#include "engine/core/shared.h"
#include "ui/widgets/gameplay_button.h"

class Image;
class SceneObject;
class Sprite;

namespace UI::Elements {

/// The HUD button of the daily activities. Offline it shows as disabled until a card exists.
class DailyActivityButton : public GameplayButton {
public:
    void OpenDailyActivityScreen();
    void RefreshGraphics();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Teardown() override;

    Ref<Image> buttonBackground;
    Ref<SceneObject> noInternet;
    Asset<Sprite> activeSprite, disabledSpriteSprite;
};

}  // namespace UI::Elements
