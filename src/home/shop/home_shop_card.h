#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "home/editor/home_card_cost.h"
#include "shell/pools/effect_manager.h"

class CustomButton;
class GraphicMaterial;
class HomeItemData;
class HomeShopScreen;
class Image;
class InfoPopup;
class RectTransform;
class Sprite;
class Text;

/// One slot of a home-shop category: a blueprint with its icon and its price or lock. The first tap selects it, the
/// second claims it, offers its ticket price or its pack, or says why it is locked; an owned one goes back to the
/// editor chosen.
class HomeShopCard : public Component {
public:
    void Initialize(Ref<HomeShopScreen> homeShopScreen);
    /// Ignores an item with an empty title, which stays a placeholder.
    void Setup(Asset<HomeItemData> data, bool select);
    void Refresh();
    /// Back to the placeholder look with that icon at a fifth of its alpha; listeners off.
    void Clear(const Asset<Sprite>& itemIconSprite);
    void Select();
    void Deselect();
    void PlayAppearAnimation();
    void UpdateAvailability();
    void OpenOfferPopUp();
    /// The card's button.
    void SelectButton();

    Ref<RectTransform> Rect() const { return rect; }
    const Asset<HomeItemData>& Data() const { return _data; }
    bool Owned() const { return owned; }
    bool Available() const { return available; }
    bool PlanetUnlocked() const { return planetUnlocked; }
    bool Selected() const { return selected; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    bool Locked() const;
    void ShowPlaceholderLook();
    void ShowOwnedLook();
    void ShowLockedLook();
    void ShowPriceLook();
    void Claim(bool ticketsPaid);
    void ChooseOwned();
    void OnTicketButtonSelect();
    void ShowInfo(const std::string& text);
    std::string Key() const;

    Ref<RectTransform> rect;
    Ref<CustomButton> button;
    Ref<InfoPopup> infoPopup;
    Ref<Image> backgroundImage;
    Ref<RectTransform> tileIconShadowRect;
    Ref<Image> tileIconShadowImage;
    Ref<RectTransform> itemIconRect;
    Ref<Image> itemIconImage;
    float tileIconSelectedPosition = 0;  ///< The shadow's y while selected.
    float itemIconSelectedPosition = 0;  ///< Added to the icon's y while selected.
    Ref<Image> toolImage;
    Ref<SceneObject> prestigeHolder;
    Ref<Text> prestigeTitleText;
    Color premiumPrestigeColor;
    Color baseColor;
    Ref<SceneObject> requirementHolder;
    Ref<Image> requirementBackgroundImage;
    Ref<Text> requirementsTitleText;
    Curve appearCurve;
    Asset<Sprite> backgroundSpriteOwned, backgroundSpriteAvailable, backgroundSpriteUnlocked;
    Asset<Sprite> backgroundSpriteAvailablePremium, backgroundSpriteUnlockedPremium;
    Asset<Sprite> requirementsBackgroundSpriteOwned, requirementsBackgroundSpriteAvailable;
    Color availableColor;
    Color unavailableColor;
    Color initialPremiumColor;
    Asset<GraphicMaterial> grayscaleMaterial;
    std::vector<Effect> buyEffects;

    Ref<HomeShopScreen> homeShopScreen;
    bool owned = false;
    bool selected = false;
    bool available = false;
    bool planetUnlocked = false;
    bool prestigeUnlocked = false;
    Asset<HomeItemData> _data;
    std::string _key;  ///< Of the item shown; empty on a placeholder.
    HomeCardCost _cost;
    int _setupCount = 0;  ///< Drops what arrives for an earlier item.

    Vector2 _initialShadowPosition;
    Vector3 _initialIconScale{1};
    Vector3 _initialIconRotation;
    Vector2 _initialIconPosition;
    Color _initialBackgroundColor;
    Asset<Sprite> _initialBackgroundSprite;
    Asset<Sprite> _initialRequirementSprite;
    ProcessHandle _appearProcess{"HomeShopCard/Appear"};
};
