#pragma once

#include "engine/core/shared.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_component.h"
#include "shell/pools/effect_manager.h"

class AnimatorEventHandler;
class Animator;
class CharacterData;
class CustomButton;
class GraphicMaterial;
class Image;
class InfoPopup;
class RectTransform;
class Sprite;
class Text;
enum class ResourceType : int;

namespace UI::Screens::CharacterScreen {

class SkinShopScreen;

/// One cell of the skin shop's grid: a skin's icon and planet, what it takes to get it, and whether it is owned, worn
/// or a favourite. The first press selects it; the next wears, claims or buys it, or leads to where it is sold.
class SkinShopCard : public UiComponent {
public:
    void Initialize(Ref<SkinShopScreen> screen);
    /// A skin with an empty key (the screen's filler) leaves the empty look.
    void Setup(Asset<CharacterData> data, bool select);
    void Clear(Asset<Sprite> loadingSprite);
    void Refresh();
    void RefreshCurrentSkinCheckmark(bool animate);
    void RefreshCardFavourite();
    void Select();
    void Deselect();
    /// The card's button.
    void SelectButton();

    const Asset<CharacterData>& Data() const { return _data; }
    bool Selected() const { return _selected; }
    bool PlanetUnlocked() const { return _planetUnlocked; }

    void Describe(Fields& fields) override;

private:
    bool Owned() const;
    bool Worn() const;
    int CollectedTotal() const;
    void FlipAction();
    void RefreshRequirementBackground();
    void ShowPriceText(const std::string& prefix);
    void ShowLockText();
    void ScaleCheckmark(bool in, bool animate);
    void Press();
    void BuyWithResource();
    void Grant();
    void Wear();
    void OnPriceResourceChanged() { Refresh(); }
    void ListenToPriceResource(bool listen);

    Ref<CustomButton> button;
    Ref<InfoPopup> infoPopup;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Curve appearCurve;
    Ref<RectTransform> checkmark;
    Ref<RectTransform> favouriteMark;
    std::vector<Effect> buyEffects;
    Ref<Image> itemIcon;
    Ref<Image> planetIcon;
    Ref<Image> loadingIcon;
    Asset<GraphicMaterial> grayMaterial;
    Vector2 itemIconSelectedPosition{0, 30};  ///< Added to the icon's place while selected.
    Ref<Image> backgroundImage;
    Asset<Sprite> backgroundSpriteOwned, backgroundSpriteAvailable, backgroundSpriteUnlocked;
    Ref<SceneObject> requirementHolder;
    Ref<Image> requirementsBackgroundImage;
    Asset<Sprite> requirementsBackgroundSpriteOwned, requirementsBackgroundSpriteAvailable,
        requirementsBackgroundSpriteUnavailable, requirementsBackgroundSpriteBuy;
    Ref<Text> requirementsTitleText;
    Ref<Image> progressBar;
    Ref<RectTransform> progressBarParent;
    float progressBarParentSelectedPosition = 0;
    Ref<SceneObject> claimText;
    Ref<SceneObject> shineMask;
    Color progressBarInProgressColor{1, 0.77f, 0.24f, 1}, progressBarCompletedColor{0.3f, 0.8f, 0.3f, 1};

    Ref<SkinShopScreen> _screen;
    Asset<CharacterData> _data;
    std::string _skinKey;  ///< Of `_data`, for inspection.
    bool _selected = false;
    bool _planetUnlocked = false;
    bool _checkmarkShown = false;
    ResourceType _listenedResource{};
    bool _listening = false;
    Vector3 _initialIconScale{1, 1, 1};
    Vector3 _initialIconRotation{0, 0, 0};
    Vector2 _initialIconPosition{0, 0};
    Vector2 _initialIconSize{0, 0};
    Vector2 _initialBarParentPosition{0, 0};
    Color _initialBackgroundColor{1, 1, 1, 1};
    Asset<Sprite> _initialBackgroundSprite;
    int _textRequest = 0;  ///< Counts text requests, so that a late atlas writes only the newest one.
    RoutineToken _appearAnimation;
    RoutineToken _markAnimation;
};

}  // namespace UI::Screens::CharacterScreen
