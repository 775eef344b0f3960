#pragma once

#include "engine/core/shared.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "ui/core/game_screen_type.h"

class Canvas;
class Image;
class RectTransform;
class Sprite;
class Text;

/// A HUD button whose unlocking a popup can announce.
class IGameplayButton {
public:
    /// Where the announced icon flies to.
    struct IconPlace {
        Vector3 position;
        Vector2 size;
    };

    virtual ~IGameplayButton() = default;
    virtual Asset<Sprite> Icon() const = 0;
    virtual Ref<RectTransform> IconRectTransform() const = 0;
    virtual std::string Title() const = 0;
    virtual GameScreenType ScreenType() const = 0;
    /// Makes room for the button, which stays blank until `Show`.
    virtual IconPlace Animate() = 0;
    /// Reveals it at this sorting order, with a finger pointing at it.
    virtual void Show(int sortingOrder) = 0;
    /// Reveals it at the HUD's own order, without the finger: the announcement ended without a press.
    virtual void Settle() = 0;
};

/// The base of the HUD's feature buttons (`use: ui/gameplay_button`).
class GameplayButton : public Component, public IGameplayButton {
public:
    Asset<Sprite> Icon() const override;
    Ref<RectTransform> IconRectTransform() const override { return iconRectTransform; }
    std::string Title() const override;
    GameScreenType ScreenType() const override { return screenType; }
    IconPlace Animate() override;
    void Show(int sortingOrder) override;
    void Settle() override;

    /// Ends the announcement; every press starts with it.
    void OpenScreen();

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    void SetFaceVisible(bool visible);

    GameScreenType screenType = GameScreenType::Gameplay;
    Ref<Image> image;
    Ref<Text> title;
    Ref<RectTransform> iconRectTransform;
    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    Ref<Image> tutorialFinger;
    Ref<RectTransform> layoutGroup;  ///< By default the parent.
    Ref<SceneObject> breadCrumbs;
};
