/*
 * Sells one combo pack: Setup takes the pack and gathers a modifier list for each of its
 * characters, and Open then fills the texts, loads the live preview and builds the description
 * buttons. Close empties the modifier lists, so Setup has to run again before the next Open if the
 * buttons and the panel are to have anything to describe. A description button opens the panel,
 * which grows over the preview and gives each shown row a view that loads its own record. A buy
 * press remembers the product id, and the answer with that id puts the first character on the
 * player and closes the popup.
 */
#include "purchases/popups/combo_offer_pop_up.h"

#include <algorithm>

#include "audio_input/music/music_system.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/config/character_data.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "platform/texts/texts.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/popups/offer_price_look.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

namespace UI::PopUps {

REGISTER_COMPONENT(ComboOfferPopup);

namespace ComboOffer {

REGISTER_COMPONENT(ComboOfferModifierObject);
REGISTER_COMPONENT(ComboOfferModifierList);

namespace {

// Each name serves both as the file name of a sprite asset and as the sprite tag in the text, and
// the order here is the order of the icons.
constexpr std::array RAINBOW_OVERLAYS{"AmethystOverlay", "AzuriteOverlay", "UraniumOverlay",
                                      "RubyOverlay",     "SulphurOverlay", "DiamondOverlay"};

// Turns a sprite name such as "Dash" into "SpriteAssets/Skills/DashOverlay.asset". The callers add
// the same "Overlay" ending when they write the sprite tag, so the two have to change together.
std::string SkillOverlayAddress(const std::string& spriteAsset) {
    return "SpriteAssets/Skills/" + spriteAsset + "Overlay.asset";
}

}  // namespace

void ComboOfferModifierObject::Describe(Fields& fields) {
    fields("Title", Title);
    fields("Description", Description);
}

void ComboOfferModifierList::Describe(Fields& fields) {
    fields("modifyObjects", modifyObjects);
    // The preview image may be absent, which is why the fade code tests it while the other fields
    // are used unchecked.
    fields.Optional("previewImage", previewImage);
    fields("curve", curve);
    fields("duration", duration);
    fields.Inspect("isOpen", _isOpen);
}

void ComboOfferModifierList::Open() {
    // Hides the rows of the character shown before. SetupLabels switches on the ones it fills, so
    // it has to be called after Open.
    for (const Ref<ComboOfferModifierObject>& row : modifyObjects) row->GetObject()->SetActive(false);
    // An open panel starts its open animation again from the beginning.
    if (_isOpen) {
        StopAnimation();
        _animationRoutine = GameUI::I->StartRoutine(OpenCloseRoutine(false));
    }
    _isOpen = true;
    StopAnimation();
    _animationRoutine = GameUI::I->StartRoutine(OpenCloseRoutine(true));
}

// The flag changes at once, so IsOpen tells where the panel is heading and not whether the
// animation has ended. The running routine is stopped first, or two of them would write scale and
// alpha in the same frames.
void ComboOfferModifierList::Close() {
    _isOpen = false;
    StopAnimation();
    _animationRoutine = GameUI::I->StartRoutine(OpenCloseRoutine(false));
}

void ComboOfferModifierList::StopAnimation() {
    if (_animationRoutine) _animationRoutine.Stop();
}

// The scale follows the curve, clamped to 0 to 1, while the alpha of the preview moves linearly
// with time. A quarter of the way through, with a curve value of 0.4, opening gives scale 0.4 and
// alpha 0.75, and closing gives scale 0.6 and alpha 0.25.
Routine ComboOfferModifierList::OpenCloseRoutine(bool open) {
    const auto setAlpha = [this](float alpha) {
        if (previewImage) previewImage->SetAlpha(alpha);
    };
    for (float t = 0; t < duration; t += Time::UnscaledDelta()) {
        const float p = std::clamp(duration > 0 ? t / duration : 1.0f, 0.0f, 1.0f);
        const float e = std::clamp(curve.Evaluate(p), 0.0f, 1.0f);
        if (open) {
            GetTransform()->SetLocalScale(Vector3(e));
            // A preview that is already faded out stays so. Without this test, opening would flash
            // it back to alpha 1 on the first step, where p is 0.
            if (previewImage && previewImage->Alpha() != 0) setAlpha(1 - p);
        } else {
            GetTransform()->SetLocalScale(Vector3(1 - e));
            setAlpha(p);
        }
        co_yield Wait::NextFrame();
    }
    // The loop stops once t reaches the duration, so its last step falls short of the end and the
    // exact end state is set here. A duration of 0 skips the loop and comes straight to this
    // point.
    GetTransform()->SetLocalScale(Vector3(open ? 1.0f : 0.0f));
    setAlpha(open ? 0.0f : 1.0f);
}

void ComboOfferModifierList::SetupLabels(const std::vector<UIModifierEntity>& modifiers) {
    // The old views refer to the same rows, so they go before new ones are made.
    _views.clear();
    // Modifiers and rows are paired by index up to the end of the shorter list: five modifiers on
    // three rows show the first three, and two modifiers leave the third row hidden.
    for (size_t i = 0; i < modifiers.size() && i < modifyObjects.size(); ++i) {
        const Ref<ComboOfferModifierObject>& row = modifyObjects[i];
        row->GetObject()->SetActive(true);
        auto view = std::make_unique<UIComboOfferModifierInfoEntity>(modifiers[i], row);
        // The reference is taken before the move empties the pointer. It stays valid because the
        // view itself does not move, even when the vector grows.
        UIModifierInfoEntity& shown = *view;
        _views.push_back(std::move(view));
        shown.Show({.values = {}, .descriptions = {row->Description}, .icons = {}});
    }
}

// Loads in two steps, first the record and then the overlay sprite that it names. The title waits
// for the sprite asset because its tag refers to it. Without a record there is no sprite to name,
// so the text is written and the callback runs right away.
void UIComboOfferModifierInfoEntity::LoadInfoRecord(Action<> callback) {
    const auto onRecord = [this, callback](Asset<Data::ModifierInfoRecord> record) {
        if (!record) {
            Write(record);
            callback();
            return;
        }
        AssetManager::LoadSpriteAsset(
            SkillOverlayAddress(record->spriteAsset),
            {this, [this, record, callback](Asset<SpriteAsset>) {
                 if (ModifierObject) {
                     ModifierObject->Title->SetText(Labels::SpriteTag(record->spriteAsset + "Overlay") + "\n" +
                                                    Localize(record->title));
                 }
                 Write(record);
                 callback();
             }});
    };
    AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(_entity.Id()),
                                                      {this, onRecord}, true);
}

std::string UIComboOfferModifierInfoEntity::GetRainbowEffectResourceSprites() const {
    std::string tags;
    for (const char* overlay : RAINBOW_OVERLAYS) {
        // The load is started without a callback, so the returned tags do not wait for their
        // icons.
        AssetManager::LoadSpriteAsset(Format("SpriteAssets/LevelResources/{0}.asset", overlay));
        tags += Labels::SpriteTag(overlay);
    }
    return tags;
}

}  // namespace ComboOffer

namespace {

// The product id comes from the type of the offer, not from its asset name.
std::string CatalogueId(const Data::IAP::ComboOfferData& offer) {
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(offer.type);
}

void ShowNode(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ComboOfferPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("animator", animator);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("priceText", priceText);
    fields("priceBeforeDiscountLabel", priceBeforeDiscountLabel);
    fields("priceDiscountedLabel", priceDiscountedLabel);
    fields("preview", preview);
    fields.Optional("previewValue", previewValue);
    fields("previewDescriptionButtons", previewDescriptionButtons);
    fields("previewDescriptionTexts", previewDescriptionTexts);
    fields("descriptionPanel", descriptionPanel);
    fields("highlightes", highlightes);
    fields("discountedObjects", discountedObjects);
    fields.Method("BuyButton", &ComboOfferPopup::BuyButton);
    fields.Method("BackButton", &ComboOfferPopup::BackButton);
    fields.Method("OpenDescription", &ComboOfferPopup::OpenDescription);
    fields.Method("CloseDescription", &ComboOfferPopup::CloseDescription);
}

void ComboOfferPopup::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
}

void ComboOfferPopup::Setup(Asset<Data::IAP::ComboOfferData> offer, ForcePurchaseKeyType forcePurchaseKeyType) {
    _forcePurchaseKeyType = forcePurchaseKeyType;
    _currentOfferData = std::move(offer);
    // With a null offer the popup holds no pack: Open then skips texts, preview and buttons, and
    // BuyButton does nothing.
    if (!_currentOfferData) return;
    InitializeCharacterModifiers();
    // The price look comes before ShowTexts because both write priceText, and the string from
    // GetPriceString is meant to be the last one.
    SetDiscountedObjects();
    Analytics::AnalyticsTracker::TrackOfferSeen(_currentOfferData->Name());
    ShowTexts();
    animator->SetBool(AnimHash::OPEN, true);
}

void ComboOfferPopup::InitializeCharacterModifiers() {
    const auto& characters = _currentOfferData->characters;
    // The lists are keyed by character index, the same index that the buttons, texts and
    // highlights use. A null character still gets an entry, an empty one. Attribute modifiers come
    // before effects, so effects are the first to be cut when the panel has too few rows.
    for (int k = 0; k < std::ssize(characters); ++k) {
        std::vector<UIModifierEntity> modifiers;
        if (const Asset<CharacterData>& character = characters[k]) {
            for (const auto& modifier : character->attributeModifiers) modifiers.emplace_back(modifier);
            for (const auto& effect : character->effects) modifiers.emplace_back(effect);
        }
        _characterModifiers[k] = std::move(modifiers);
    }
}

void ComboOfferPopup::SetDiscountedObjects() {
    OfferPriceLook{priceText, priceBeforeDiscountLabel, priceDiscountedLabel, discountedObjects}.Apply(
        CatalogueId(*_currentOfferData), _forcePurchaseKeyType);
}

void ComboOfferPopup::ShowTexts() {
    const Data::IAP::ComboOfferData& offer = *_currentOfferData;
    titleText->SetText(Localize(offer.title));
    descriptionText->SetText(Localize(offer.description));
    // The price arrives through a callback. A blank one, even if it holds spaces, is replaced by
    // the localized "buy", so the button has a caption.
    offer.GetPriceString(
        {this, [this](std::string price) { priceText->SetText(Trim(price).empty() ? Localize("buy") : price); }});
    if (previewValue && offer.previewValueSprite) previewValue->SetSprite(offer.previewValueSprite);
    preview->Setup();
}

void ComboOfferPopup::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    if (MusicSystem::I && SoundManager::I) {
        MusicSystem::I->PopUpAudioSwitch(SoundManager::I->ShopModules().comboOffer, true);
    }
    SetButtonsEnabled(true);
    animator->SetEnabled(true);
    if (_currentOfferData) {
        ShowTexts();
        SetupPreview();
        SetupDescriptionButtons();
    }
    animator->SetBool(AnimHash::OPEN, true);
}

void ComboOfferPopup::SetupPreview() {
    // The callback keeps its own copy of the offer, so a Setup with another pack meanwhile does
    // not change the orientation used for this model.
    const Asset<Data::IAP::ComboOfferData> offer = _currentOfferData;
    offer->GetPreviewTemplate({this, [this, offer](Template<SceneObject> original) {
                                   if (!original || !preview->GetScene()) return;
                                   const std::string name = original->Name();
                                   // A model that the preview already holds under this name is
                                   // shown again instead of being instantiated a second time.
                                   if (preview->Show(name)) return;
                                   const Ref<PreviewObject> model =
                                       GameUI::ConvertToPreviewObject(Instantiate(original));
                                   model->Initialize(preview->GetScene(), offer->previewOrientation);
                                   preview->Add(name, model);
                                   const std::vector<Ref<Animator>> animators = model->Animators();
                                   // Up to three animators get their slot number as the type, then
                                   // the trigger, so the number is in place when the show starts.
                                   // A model with two animators uses slots 0 and 1.
                                   for (int slot = 0; slot < 3 && slot < std::ssize(animators); ++slot) {
                                       animators[slot]->SetInteger(AnimHash::TYPE, slot);
                                       animators[slot]->SetTrigger(AnimHash::SHOW);
                                   }
                               }});
}

void ComboOfferPopup::SetupDescriptionButtons() {
    // The number of this fill is captured by the callbacks below. If fill 1 is still loading when
    // fill 2 begins, its callbacks find 2 in the member and leave the texts and buttons alone.
    const int fill = ++_descriptionFill;
    const auto& characters = _currentOfferData->characters;
    const int count = std::ssize(previewDescriptionButtons);
    const int limit = std::min<int>(count, std::ssize(characters));
    for (int i = 0; i < count; ++i) {
        const Ref<CustomButton>& button = previewDescriptionButtons[i];
        // Buttons past the last character, or with a null one, are hidden: four buttons and three
        // characters hide button 3.
        if (i >= limit || !characters[i]) {
            button->GetObject()->SetActive(false);
            continue;
        }
        const auto modifiers = _characterModifiers.find(i);
        // A character without modifiers has nothing to describe, so its button stays as it was.
        if (modifiers == _characterModifiers.end() || modifiers->second.empty()) {
            // An entry with an empty list hides the button, and a missing entry leaves it as it
            // was.
            if (modifiers != _characterModifiers.end()) button->GetObject()->SetActive(false);
            continue;
        }
        // Each description collects one skill icon a modifier, in the order in which their loads complete.
        struct Description {
            std::string text;
            size_t count = 0;
        };
        // The callbacks share this object, which lives until the last of them is gone, well after
        // this method has returned.
        const auto description = std::make_shared<Description>();
        description->text = Localize(characters[i]->title) + "\n<size=160%>";
        const size_t total = modifiers->second.size();
        const auto finish = [this, fill, i, description, total] {
            // The count rises on every call, before the test. With three modifiers the first two
            // calls return at 1 and 2, and the third writes the text and shows the button, so a
            // half-filled description is not displayed.
            if (++description->count < total || fill != _descriptionFill) return;
            if (i < std::ssize(previewDescriptionTexts)) {
                previewDescriptionTexts[i]->SetText(description->text + " <sprite=\"InfoOverlay\" index=0></size>");
            }
            previewDescriptionButtons[i]->GetObject()->SetActive(true);
        };
        for (const UIModifierEntity& modifier : modifiers->second) {
            AssetManager::LoadAsset<Data::ModifierInfoRecord>(
                Data::ModifierInfoRecord::AddressOf(modifier.Id()),
                {this,
                 [this, description, finish](Asset<Data::ModifierInfoRecord> record) {
                     // A missing record adds no icon but still counts. Otherwise the total would
                     // not be reached and the button would not appear.
                     if (!record) return finish();
                     // The closing icon of the description, added in finish, is drawn from this
                     // asset.
                     AssetManager::LoadSpriteAsset("SpriteAssets/UI/InfoOverlay.asset");
                     AssetManager::LoadSpriteAsset(ComboOffer::SkillOverlayAddress(record->spriteAsset),
                                                   {this, [description, finish, record](Asset<SpriteAsset>) {
                                                        description->text +=
                                                            Labels::SpriteTag(record->spriteAsset + "Overlay");
                                                        finish();
                                                    }});
                 }},
                true);
        }
    }
}

// Clears all highlights before lighting one, so two characters are not marked together. The panel
// is opened before its labels are set because Open hides the rows. An index without a character
// lights nothing and opens the panel with no rows.
void ComboOfferPopup::OpenDescription(int characterIndex) {
    for (const Ref<SceneObject>& highlight : highlightes) ShowNode(highlight, false);
    descriptionPanel->Open();
    if (characterIndex >= 0 && characterIndex < std::ssize(highlightes)) ShowNode(highlightes[characterIndex], true);
    // A lookup with find does not add an entry, as the index operator would for an unknown
    // character.
    const auto modifiers = _characterModifiers.find(characterIndex);
    descriptionPanel->SetupLabels(modifiers != _characterModifiers.end() ? modifiers->second
                                                                         : std::vector<UIModifierEntity>{});
}

void ComboOfferPopup::CloseDescription() {
    for (const Ref<SceneObject>& highlight : highlightes) ShowNode(highlight, false);
    descriptionPanel->Close();
}

void ComboOfferPopup::BuyButton() {
    if (!Opened() || !ButtonsEnabled() || !_currentOfferData) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    const std::string id = CatalogueId(*_currentOfferData);
    const std::string discountedId = DiscountedPurchaseId(id, _forcePurchaseKeyType);
    // Set before the store is called, because Success compares its answer with this id. A blank
    // discounted id means that the regular product is bought.
    _purchaseId = discountedId.empty() ? id : discountedId;
    // The store client grants the pack from the bought id, whenever the store answers; this popup only shows it.
    GamePurchaser::I->BuyComboOffer(id, discountedId, {this, &ComboOfferPopup::Success});
}

void ComboOfferPopup::Success(const std::string& id) {
    // Only the purchase that this popup started plays its show.
    if (id != _purchaseId || !Opened() || !_currentOfferData) return;
    // With the id cleared, a repeated answer for the same product fails the check above and does
    // not start the sequence again.
    _purchaseId.clear();
    Analytics::AnalyticsTracker::TrackOfferBought(_currentOfferData->Name());
    GameUI::I->StartRoutine(SuccessSequence());
}

Routine ComboOfferPopup::SuccessSequence() {
    // Blocks the buy and back buttons while the sequence runs.
    SetButtonsEnabled(false);
    const Ref<Level> level = LevelManager::CurrentLevel;
    const auto& characters = _currentOfferData->characters;
    // The character is changed only when a level with a player exists and the pack has a first
    // character. Otherwise the popup just closes.
    if (level && level->GetPlayer() && !characters.empty() && characters.front()) {
        level->GetPlayer()->SetCharacter(characters.front()->key, true, false,
                                         level->IgnoreCustomPlayerSkin() ? nullptr : level->CustomPlayerData());
    }
    Close();
    co_yield Wait::NextFrame();
}

void ComboOfferPopup::BackButton() {
    if (!Opened() || !ButtonsEnabled()) return;
    // Disabled before closing, so a second press stops at the guard above.
    SetButtonsEnabled(false);
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    Close();
}

void ComboOfferPopup::Close() {
    // A repeated call ends here and does not switch the music or release the preview twice.
    if (!Opened()) return;
    if (MusicSystem::I) MusicSystem::I->PopUpAudioSwitch(false);
    _characterModifiers.clear();
    if (preview->GetScene()) preview->Release();
    PopUp::Close();
}

}  // namespace UI::PopUps
