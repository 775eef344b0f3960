/*
 * Draws one card of the skin grid and moves it between its looks. Initialize records the card's
 * original layout, Setup binds a skin, Refresh derives the look from the save, and Clear goes back
 * to the loading look; Initialize has to come first because the others restore from what it
 * recorded. Ownership and the worn skin are read from the save when needed, while the planet's
 * unlocked state is stored by Refresh for the background and the selection. Texts with sprite tags
 * arrive after asynchronous loads, and a request counter drops those that come too late. A
 * subscription to the price resource calls Refresh again whenever that resource changes.
 */
#include "shop/skin_shop/skin_shop_card.h"

#include "characters/config/character_data.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/level_repository.h"
#include "shop/skin_shop/skin_shop_screen.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace UI::Screens::CharacterScreen {

REGISTER_COMPONENT(SkinShopCard);

namespace {

constexpr float LOADING_ICON_ALPHA = 0.2f;
constexpr float MARK_IN_DELAY = 0.08f;  ///< Unscaled seconds before the check mark grows.
constexpr float MARK_IN_END = 0.24f;
constexpr float MARK_OUT_DURATION = 0.16f;
constexpr float FAVOURITE_DURATION = 0.16f;

// Skins of these two kinds are obtained through an event: Refresh gives them the "goToEvent" text,
// and their requirement background is the one for owned skins.
bool EventSkin(CharacterPurchaseType type) {
    return type == CharacterPurchaseType::AnnualEventPass || type == CharacterPurchaseType::AnnualEventChestSpin;
}

/// A scale that holds at 0, then eases in to 1.
Curve CheckmarkInCurve() {
    Curve curve;
    curve.AddKey(0, 0);
    // The second key at 0 makes the hold; without it the mark would start growing at time 0.
    curve.AddKey(MARK_IN_DELAY, 0);
    curve.AddKey(MARK_IN_END, 1);
    return curve;
}

}  // namespace

void SkinShopCard::Describe(Fields& fields) {
    fields("button", button);
    fields("infoPopup", infoPopup);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("appearCurve", appearCurve);
    fields("checkmark", checkmark);
    fields("favouriteMark", favouriteMark);
    fields.Optional("buyEffects", buyEffects);
    fields("itemIcon", itemIcon);
    fields("planetIcon", planetIcon);
    fields("loadingIcon", loadingIcon);
    fields("grayMaterial", grayMaterial);
    fields("itemIconSelectedPosition", itemIconSelectedPosition);
    fields("backgroundImage", backgroundImage);
    fields("backgroundSpriteOwned", backgroundSpriteOwned);
    fields("backgroundSpriteAvailable", backgroundSpriteAvailable);
    fields("backgroundSpriteUnlocked", backgroundSpriteUnlocked);
    fields("requirementHolder", requirementHolder);
    fields("requirementsBackgroundImage", requirementsBackgroundImage);
    fields("requirementsBackgroundSpriteOwned", requirementsBackgroundSpriteOwned);
    fields("requirementsBackgroundSpriteAvailable", requirementsBackgroundSpriteAvailable);
    fields("requirementsBackgroundSpriteUnavailable", requirementsBackgroundSpriteUnavailable);
    fields("requirementsBackgroundSpriteBuy", requirementsBackgroundSpriteBuy);
    fields("requirementsTitleText", requirementsTitleText);
    fields("progressBar", progressBar);
    fields("progressBarParent", progressBarParent);
    fields("progressBarParentSelectedPosition", progressBarParentSelectedPosition);
    fields("claimText", claimText);
    fields("shineMask", shineMask);
    fields("progressBarInProgressColor", progressBarInProgressColor);
    fields("progressBarCompletedColor", progressBarCompletedColor);
    fields.Inspect("skin", _skinKey);
    fields.Inspect("selected", _selected);
    fields.Inspect("planetUnlocked", _planetUnlocked);
    fields.Inspect("checkmarkShown", _checkmarkShown);
    fields.Method("SelectButton", &SkinShopCard::SelectButton);
}

// Has to run while the card still has its original look. Run after Setup, it would record one
// skin's rotation, size and offset as the starting point for all later ones.
void SkinShopCard::Initialize(Ref<SkinShopScreen> screen) {
    _screen = screen;
    const Ref<RectTransform> icon = RectOf(itemIcon);
    _initialIconScale = icon->LocalScale();
    _initialIconRotation = icon->LocalEulerAngles();
    _initialIconPosition = icon->AnchoredPosition();
    _initialIconSize = icon->SizeDelta();
    _initialBarParentPosition = progressBarParent->AnchoredPosition();
    _initialBackgroundColor = backgroundImage->GetColor();
    _initialBackgroundSprite = backgroundImage->GetSprite();
    // Select fires the animator's "Flip" trigger; the "Flipped" event comes back from the
    // animation and lets FlipAction swap the icons at that moment.
    animatorEventHandler->AddCustomEvent("Flipped", {this, &SkinShopCard::FlipAction});
}

// False for a card without a skin, so callers may ask before Setup.
bool SkinShopCard::Owned() const {
    return _data && SaveManager::I->Skins()->CharacterUnlocked(_data->key);
}

bool SkinShopCard::Worn() const {
    return _data && SaveManager::I->Skins()->CharacterCurrent() == _data->key;
}

// Dereferences the skin, so _data must be set; Select and Deselect test it first in the same
// condition.
int SkinShopCard::CollectedTotal() const {
    return SaveManager::I->Resources()->GetTotal(_data->priceResource);
}

// The looks

void SkinShopCard::Clear(Asset<Sprite> loadingSprite) {
    // The button stays disabled until Setup enables it. Setup returns early for a filler, so an
    // empty cell cannot be pressed.
    button->Disable(false);
    backgroundImage->SetEnabled(true);
    backgroundImage->SetColor(_initialBackgroundColor);
    backgroundImage->SetSprite(_initialBackgroundSprite);
    itemIcon->SetMaterial(nullptr);
    itemIcon->SetActive(false);
    planetIcon->SetActive(false);
    loadingIcon->SetActive(true);
    loadingIcon->SetSprite(loadingSprite);
    loadingIcon->SetAlpha(LOADING_ICON_ALPHA);
    const Ref<RectTransform> icon = RectOf(itemIcon);
    icon->SetLocalEulerAngles(_initialIconRotation);
    icon->SetLocalScale(_initialIconScale);
    icon->SetSizeDelta(_initialIconSize);
    // Restores x only; y is 0 until Setup places the icon at its recorded position plus the skin's
    // offset.
    icon->SetAnchoredPosition({_initialIconPosition.x, 0});
    requirementsBackgroundImage->SetEnabled(true);
    requirementHolder->SetActive(false);
    favouriteMark->SetActive(false);
    // Ends the subscription made for the previous skin. An owned skin set up next does not
    // subscribe, so a leftover one would keep refreshing the card for a resource it does not need.
    ListenToPriceResource(false);
    _data = nullptr;
    _skinKey.clear();
    _selected = false;
    _planetUnlocked = false;
    // Invalidates texts still loading. If a load started as request 4, the counter is now 5 and
    // its callback writes nothing onto the cleared card.
    ++_textRequest;
    // Stopped before the scale is set, or a running animation would overwrite the zero.
    _markAnimation.Stop();
    checkmark->SetLocalScale(Vec3::ZERO);
    _checkmarkShown = false;
    progressBarParent->SetActive(false);
    shineMask->SetActive(false);
    claimText->SetActive(false);
}

// A reused card should go through Clear first: Setup does not reset the selection or the check
// mark's state, and it leaves the icon size alone for a skin without a size of its own.
void SkinShopCard::Setup(Asset<CharacterData> data, bool select) {
    if (!data || data->key.empty()) return;
    _data = data;
    _skinKey = data->key;
    loadingIcon->SetActive(false);
    itemIcon->SetActive(true);
    itemIcon->SetSprite(data->characterSprite);
    planetIcon->SetActive(false);
    if (const Shared<LevelEntity> level = data->GetLevelEntity()) {
        // The sprite may arrive after the card was given another skin, so it is applied only while
        // the captured skin is still the bound one.
        AssetManager::Assets().GetPlanetSprite(level->id, {this, [this, data](Asset<Sprite> sprite) {
                                                               if (_data == data) planetIcon->SetSprite(sprite);
                                                           }});
    }
    const Ref<RectTransform> icon = RectOf(itemIcon);
    const Orientation& orientation = data->iconOrientation;
    // The orientation's scale is used as a width and height, not as a factor: (120, 150, 1) makes
    // the icon 120 by 150, while (1, 1, 1) means no size of its own and keeps the current one.
    if (orientation.scale != Vec3::ONE) icon->SetSizeDelta({orientation.scale.x, orientation.scale.y});
    icon->SetLocalEulerAngles(orientation.rotation);
    // The offset is added to the recorded position, not the current one: a start of (0, 10) with
    // an offset of (5, -4) gives (5, 6).
    icon->SetAnchoredPosition(_initialIconPosition + Vector2(orientation.offset.x, orientation.offset.y));
    progressBarParent->SetAnchoredPosition(_initialBarParentPosition);
    button->Enable(false);
    // An owned skin no longer depends on its price, and one without a price has no total to reach,
    // so neither subscribes.
    if (!Owned() && data->price > 0) ListenToPriceResource(true);
    Refresh();
    RefreshCurrentSkinCheckmark(false);
    RefreshCardFavourite();
    // Comes after Refresh because Select flips the card when _planetUnlocked is false, and that is
    // the value Clear leaves behind.
    if (select) _screen->SelectCard(this, true);
    CustomAnimator::Play(this, TransitionLocalScale(GetTransform(), appearCurve), _appearAnimation, true);
}

// Drops any existing subscription before adding one, so a card holds at most one. The resource is
// remembered separately because _data may already point to another skin when the old subscription
// is removed.
void SkinShopCard::ListenToPriceResource(bool listen) {
    if (_listening) {
        EventManager::Events.RefreshResources[_listenedResource].Remove(this, &SkinShopCard::OnPriceResourceChanged);
        _listening = false;
    }
    if (!listen) return;
    _listenedResource = _data->priceResource;
    EventManager::Events.RefreshResources[_listenedResource].Add(this, &SkinShopCard::OnPriceResourceChanged);
    _listening = true;
}

// May be called at any time. It hides the bar, the shine and the claim text first, so each branch
// shows only what it needs. Ownership is decided first, then the planet's lock, then the kind of
// purchase.
void SkinShopCard::Refresh() {
    if (!_data) return;
    const CharacterData& skin = *_data;
    // Raised even where a plain text follows; otherwise a price still loading could later
    // overwrite "select" or "claim".
    ++_textRequest;
    progressBarParent->SetActive(false);
    shineMask->SetActive(false);
    claimText->SetActive(false);
    if (Owned()) {
        // An owned skin counts as unlocked whatever the state of its planet, so selecting it does
        // not start the flip.
        _planetUnlocked = true;
        backgroundImage->SetColor({1, 1, 1, 1});
        backgroundImage->SetSprite(backgroundSpriteOwned);
        itemIcon->SetMaterial(nullptr);
        requirementsTitleText->SetText(Localize("select"));
        RefreshRequirementBackground();
        return;
    }
    const Shared<LevelEntity> level = skin.GetLevelEntity();
    // A skin that belongs to no level has no planet to unlock and passes.
    _planetUnlocked = !level || SaveManager::I->Game()->LevelUnlocked(level->saveId);
    backgroundImage->SetColor({1, 1, 1, 1});
    backgroundImage->SetSprite(backgroundSpriteAvailable);
    itemIcon->SetMaterial(grayMaterial);
    // Reads _planetUnlocked, so it has to follow the assignment above.
    RefreshRequirementBackground();
    // The lock takes precedence over every kind of purchase: even a skin with enough resources
    // collected shows the lock until its planet is open.
    if (!_planetUnlocked) return ShowLockText();
    if (skin.purchaseType == CharacterPurchaseType::TilePass) {
        requirementsTitleText->SetText(Localize("unlockTiles"));
    } else if (skin.purchaseType == CharacterPurchaseType::CollectedResources) {
        const int total = CollectedTotal();
        progressBarParent->SetActive(true);
        // Reaching the price exactly is enough: with a price of 50, a total of 50 shows the claim
        // look.
        if (total >= skin.price) {
            progressBar->SetFillAmount(1);
            progressBar->SetColor(progressBarCompletedColor);
            shineMask->SetActive(true);
            requirementsTitleText->SetText(Localize("claim"));
            backgroundImage->SetSprite(backgroundSpriteUnlocked);
            itemIcon->SetMaterial(nullptr);
            claimText->SetActive(true);
        } else {
            // A total of 20 against a price of 50 fills the bar to 0.4.
            progressBar->SetFillAmount(skin.price > 0 ? static_cast<float>(total) / static_cast<float>(skin.price) : 1);
            progressBar->SetColor(progressBarInProgressColor);
            ShowPriceText("<size=45>collect</size><br>");
        }
    } else if (EventSkin(skin.purchaseType)) {
        requirementsTitleText->SetText(Localize("goToEvent"));
    } else if (skin.price < 1) {
        // A price of 0 leaves no amount to show, so the text is just "buy".
        requirementsTitleText->SetText(Localize("buy"));
    } else {
        ShowPriceText("");
    }
}

// The sprite tag is written only once its atlas has loaded; a failed load leaves the text as it
// was.
void SkinShopCard::ShowLockText() {
    const int request = _textRequest;
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/Lock.asset",
        {this, [this, request](Asset<SpriteAsset> sheet) {
             if (sheet && request == _textRequest)
                 requirementsTitleText->SetText("<size=100>" + Labels::SpriteTag("Lock") + "</size>");
         }});
}

// Two loads in a row: the resource's record names the atlas, then the atlas itself is loaded. The
// request number is compared after each, as the card can change during either.
void SkinShopCard::ShowPriceText(const std::string& prefix) {
    const int request = _textRequest;
    // Copied now because _data may be null or another skin by the time the loads finish.
    const int price = _data->price;
    AssetManager::Assets().LoadResourceData(
        _data->priceResource,
        {this, [this, request, price, prefix](Asset<ResourceData> resource) {
             if (!resource || request != _textRequest) return;
             const std::string sheet = resource->spriteAsset;
             AssetManager::LoadSpriteAsset(
                 "SpriteAssets/LevelResources/" + sheet + ".asset",
                 {this, [this, request, price, prefix, sheet](Asset<SpriteAsset> loaded) {
                      if (!loaded || request != _textRequest) return;
                      requirementsTitleText->SetText(prefix + MathExt::FormatNumber(price, RoundingType::Up) +
                                                     Labels::SpriteTag(sheet));
                  }});
         }});
}

// Needs a bound skin. The first matching rule decides, so the order of the tests is part of the
// result.
void SkinShopCard::RefreshRequirementBackground() {
    const CharacterData& skin = *_data;
    const auto sprite = [&]() -> const Asset<Sprite>& {
        // Tested before ownership, since a worn skin that is also owned would otherwise get the
        // owned sprite.
        if (Worn() || !_planetUnlocked) return requirementsBackgroundSpriteUnavailable;
        if (Owned() || EventSkin(skin.purchaseType)) return requirementsBackgroundSpriteOwned;
        if (skin.purchaseType == CharacterPurchaseType::CollectedResources) {
            // The same threshold as in Refresh, so the background and the claim text change
            // together.
            return CollectedTotal() >= skin.price ? requirementsBackgroundSpriteAvailable
                                                  : requirementsBackgroundSpriteUnavailable;
        }
        if (skin.purchaseType == CharacterPurchaseType::TilePass) return requirementsBackgroundSpriteOwned;
        return requirementsBackgroundSpriteBuy;
    };
    requirementsBackgroundImage->SetSprite(sprite());
}

// Can be repeated freely: _checkmarkShown lets the mark scale only when the worn state has
// changed.
void SkinShopCard::RefreshCurrentSkinCheckmark(bool animate) {
    if (!_data) return;
    if (Worn()) {
        requirementsBackgroundImage->SetSprite(requirementsBackgroundSpriteUnavailable);
        // The title is hidden, not emptied, so Refresh can keep its text current until the skin is
        // taken off and it shows again.
        requirementsTitleText->SetActive(false);
        if (!_checkmarkShown) ScaleCheckmark(true, animate);
        _checkmarkShown = true;
    } else {
        requirementsTitleText->SetActive(true);
        if (_checkmarkShown) ScaleCheckmark(false, animate);
        _checkmarkShown = false;
    }
    RefreshRequirementBackground();
}

// Without animation, the running one is stopped before the final scale is set, as it would go on
// overwriting it. With animation, growing follows the curve with its initial hold, while shrinking
// starts at once.
void SkinShopCard::ScaleCheckmark(bool in, bool animate) {
    if (!animate) {
        _markAnimation.Stop();
        checkmark->SetLocalScale(in ? Vec3::ONE : Vec3::ZERO);
        return;
    }
    if (in) {
        CustomAnimator::Play(this, TransitionLocalScale(checkmark, CheckmarkInCurve()), _markAnimation, true);
    } else {
        CustomAnimator::Play(this, TransitionLocalScale(checkmark, MARK_OUT_DURATION, Vec3::ONE, Vec3::ZERO),
                             _markAnimation, true);
    }
}

// The mark disappears at once for an empty card or a skin that is no favourite; only its
// appearance is animated.
void SkinShopCard::RefreshCardFavourite() {
    if (!_data || !SaveManager::I->Skins()->CharacterIsFavorite(_data->key)) {
        favouriteMark->SetActive(false);
        return;
    }
    favouriteMark->SetActive(true);
    CustomAnimator::Play(this, TransitionLocalScale(favouriteMark, FAVOURITE_DURATION, Vec3::ZERO, Vec3::ONE),
                         _markAnimation, true);
}

// Selection

void SkinShopCard::Select() {
    // The guard keeps the shift from adding up, because it is applied to the current position:
    // with the default of 30, a second call would take an icon from y 40 to 70.
    if (_selected) return;
    _selected = true;
    const Ref<RectTransform> icon = RectOf(itemIcon);
    icon->SetAnchoredPosition(icon->AnchoredPosition() + itemIconSelectedPosition);
    progressBarParent->SetAnchoredPosition({_initialBarParentPosition.x, progressBarParentSelectedPosition});
    // Only starts the animation; the planet replaces the skin's icon later, in FlipAction.
    if (!_planetUnlocked) animator->SetTrigger("Flip");
    // Once the price is reached, the bar is hidden while the card is selected. A bar still in
    // progress stays visible at its selected height.
    if (_data && _data->purchaseType == CharacterPurchaseType::CollectedResources && CollectedTotal() >= _data->price)
        progressBarParent->SetActive(false);
    requirementHolder->SetActive(true);
}

// The event can arrive after the card was deselected; without the check, an unselected card would
// be left showing its planet.
void SkinShopCard::FlipAction() {
    if (!_selected) return;
    itemIcon->SetActive(false);
    planetIcon->SetActive(true);
}

void SkinShopCard::Deselect() {
    if (!_selected) return;
    _selected = false;
    backgroundImage->SetEnabled(true);
    // An active planet icon means the flip got as far as swapping the icons, so the swap is
    // undone; otherwise both are left alone.
    if (planetIcon->GetObject()->IsActive()) {
        itemIcon->SetActive(true);
        planetIcon->SetActive(false);
    }
    // Brings back the bar that Select hid for a claimable skin. The ownership test keeps it hidden
    // if the skin came to be owned while the card was selected.
    if (_data && _data->purchaseType == CharacterPurchaseType::CollectedResources && !Owned() &&
        CollectedTotal() >= _data->price && _planetUnlocked) {
        progressBarParent->SetActive(true);
    }
    // The position is rebuilt from the recorded start and the skin's offset instead of subtracting
    // the selection shift, so no error builds up over repeated selections. A card without a skin
    // uses a zero offset.
    const Vector3 offset = _data ? _data->iconOrientation.offset : Vec3::ZERO;
    RectOf(itemIcon)->SetAnchoredPosition(_initialIconPosition + Vector2(offset.x, offset.y));
    progressBarParent->SetAnchoredPosition(_initialBarParentPosition);
    requirementHolder->SetActive(false);
}

}  // namespace UI::Screens::CharacterScreen
