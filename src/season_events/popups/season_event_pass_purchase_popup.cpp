/*
 * Fills a purchase panel with prices, a character preview and reward pictures, and hands the two
 * buy buttons to the store. Opening reads the running event and starts several loads whose
 * callbacks fill in names and pictures as they arrive, in no fixed order. The loaders take the
 * manager and the event as given, so they belong after the check in the opening method. A finished
 * purchase returns through static callbacks that find the popup by its type, ask the event manager
 * for the pass, save to the cloud and raise an event.
 */
#include "season_events/popups/season_event_pass_purchase_popup.h"

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "home/items/home_decoration_data.h"
#include "online/remote/remote_storage_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/game_purchaser.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/template_preview.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonEventPassPurchasePopup, PopUp);

namespace {

using Data::Repositories::PetsRepository::PetRecord;

// Can be null: the purchase callbacks and the layout test it, while the loaders rely on the test
// made in Open.
Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

/// The store's price, or the word "buy" while it knows none.
std::string PriceText(const std::string& id) {
    const std::string price = GamePurchaser::GetPrice(id);
    return price.empty() ? Localize("buy") : price;
}

void UploadSaves() {
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
}

}  // namespace

void SeasonEventPassPurchasePopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("preview", preview);
    fields("premiumPanel", premiumPanel);
    fields("premiumButtonPriceText", premiumButtonPriceText);
    fields("goldenButtonPriceText", goldenButtonPriceText);
    fields("skinText", skinText);
    fields("skinIcon", skinIcon);
    fields("petText", petText);
    fields("petIcon", petIcon);
    fields("currencyText", currencyText);
    fields("currencyIcon", currencyIcon);
    fields("owlTemplate", owlTemplate);
    fields("orientation", orientation);
    fields("content", content);
    fields("portraitWithPremiumContentRectTransformData", portraitWithPremiumContentRectTransformData);
    fields("portraitContentRectTransformData", portraitContentRectTransformData);
    fields("landscapeWithPremiumContentRectTransformData", landscapeWithPremiumContentRectTransformData);
    fields("landscapeContentRectTransformData", landscapeContentRectTransformData);
    fields.Method("PurchasePremium", &SeasonEventPassPurchasePopup::PurchasePremium);
    fields.Method("PurchaseGolden", &SeasonEventPassPurchasePopup::PurchaseGolden);
    fields.Method("CloseButton", &SeasonEventPassPurchasePopup::CloseButton);
}

void SeasonEventPassPurchasePopup::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    const Ref<SeasonEventManager> manager = Manager();
    // With no event running the popup is open by now but stays unfilled; everything below
    // dereferences the event data.
    if (!manager || !manager->CurrentEventData()) return;
    SetupPreview();
    premiumButtonPriceText->SetText(PriceText(PremiumId));
    goldenButtonPriceText->SetText(PriceText(GoldenId));
    // Set anew at each opening, so a pass bought in between is taken into account; players who own
    // premium do not see the panel.
    premiumPanel->SetActive(!manager->IsPremium());
    LoadSkinData();
    const int grand = manager->CurrentEventData()->TotalMainLevelsAmount() - 1;
    LoadPetData(manager->PassManager().GetPassReward(true, grand), false);
    LoadCurrencyData();
    // The layout depends on premium as well as on orientation, so it is applied at each opening:
    // after a purchase the next opening takes the other variant though the screen was not turned.
    OnOrientationChanged(ScreenExtension::Orientation());
}

void SeasonEventPassPurchasePopup::SetupPreview() {
    if (!preview || !owlTemplate) return;
    preview->SetupSkinPreview(owlTemplate, orientation.Offset(), orientation.Rotation(), orientation.Scale(),
                              {this, [this] {
                                   if (const Ref<Animator> animator = preview->GetPreviewAnimator())
                                       animator->SetTrigger("Idle");
                               }});
}

void SeasonEventPassPurchasePopup::OnOrientationChanged(Screen::Orientation screenOrientation) {
    using enum Screen::Orientation;
    const Ref<SeasonEventManager> manager = Manager();
    // A missing manager counts as no premium. The variants named WithPremium go to players who own
    // the pass, for whom Open hides the premium panel.
    const bool premium = manager && manager->IsPremium();
    switch (screenOrientation) {
        case Portrait:
        case PortraitUpsideDown:
        // Auto rotation names no side, so it shares the portrait layout.
        case AutoRotation:
            SetContentRectTransformData(premium ? portraitWithPremiumContentRectTransformData
                                                : portraitContentRectTransformData);
            break;
        case LandscapeLeft:
        case LandscapeRight:
            SetContentRectTransformData(premium ? landscapeWithPremiumContentRectTransformData
                                                : landscapeContentRectTransformData);
            break;
        default: break;
    }
}

void SeasonEventPassPurchasePopup::SetContentRectTransformData(const RectTransformData& record) {
    if (content) record.ApplyTo(*content);
}

void SeasonEventPassPurchasePopup::Close() {
    // The preview is released before the base class closes the popup; the next Open sets it up
    // again.
    if (preview) preview->ReleasePreview();
    PopUp::Close();
}

void SeasonEventPassPurchasePopup::LoadSkinData() {
    const std::string address = Manager()->GetPossibleCharacterAddress();
    // Hidden until the sprite has come, so that a picture from an earlier opening is not seen
    // meanwhile. An empty address or a failed load leaves it hidden.
    skinIcon->GetObject()->SetActive(false);
    if (address.empty()) return;
    AssetManager::LoadAsset<CharacterData>(address,
                                           {this,
                                            [this](Asset<CharacterData> character) {
                                                if (!character) return;
                                                skinIcon->SetSprite(character->characterSprite);
                                                skinIcon->GetObject()->SetActive(true);
                                                skinText->SetText(Localize(character->title));
                                            }},
                                           false);
}

// Chooses the source of name and picture by the reward's type. When a pet or skin yields no
// candidate, the method calls itself once with a substitute and fellBack set to true. Without that
// flag a substitute which is itself a pet or skin without a candidate could lead to endless calls.
void SeasonEventPassPurchasePopup::LoadPetData(const EventReward* reward, bool fellBack) {
    if (!reward) return;
    petIcon->GetObject()->SetActive(false);
    // Captured by copy in the load callbacks, since those can run after this function has returned
    // and its locals are gone.
    const auto show = [this](const Asset<Sprite>& sprite) { Icons::Show(petIcon, sprite); };
    using enum SeasonEventRewardType;
    switch (reward->type) {
        case Pets:
        case Skin: {
            const auto [candidate, ownKind] = Manager()->PassManager().GetAvailablePassReward(*reward, false);
            if (candidate.empty()) {
                // Once only: a fallback that needs one of its own shows nothing.
                if (fellBack) return;
                // A spin chest is the preferred substitute. On the second pass a reward of that
                // type lands in the SpinChest case below, which writes a name and leaves the icon
                // hidden.
                const EventReward* chest = Manager()->PassManager().GetSpecialTypePassReward(SpinChest);
                const int total = Manager()->CurrentEventData()->TotalMainLevelsAmount();
                return LoadPetData(chest ? chest : Manager()->PassManager().GetPassReward(true, total), true);
            }
            // The prefix decides both folder and record type: CharacterFox is loaded as
            // Characters/CharacterFox.asset, while Fox becomes PetRecords/Fox.asset. A new
            // character whose key lacks the prefix would be looked up among the pets.
            if (candidate.starts_with("Character")) {
                AssetManager::LoadAsset<CharacterData>("Characters/" + candidate + ".asset",
                                                       {this,
                                                        [this, show](Asset<CharacterData> c) {
                                                            if (!c) return;
                                                            show(c->characterSprite);
                                                            petText->SetText(Localize(c->title));
                                                        }},
                                                       false);
            } else {
                AssetManager::LoadAsset<PetRecord>("PetRecords/" + candidate + ".asset",
                                                   {this,
                                                    [this, show](Asset<PetRecord> r) {
                                                        if (!r) return;
                                                        show(r->sprite);
                                                        petText->SetText(Localize(r->Id()));
                                                    }},
                                                   false);
            }
            break;
        }
        case Tickets:
            petText->SetText(Localize("Bucks"));
            show(AssetManager::Assets().ticketSprite);
            break;
        case SpinChest: petText->SetText(Localize("Chest")); break;
        case Building:
            AssetManager::LoadAsset<HomeDecorationData>("Decorations/" + reward->ItemKey() + ".asset",
                                                        {this,
                                                         [this, show](Asset<HomeDecorationData> decoration) {
                                                             if (!decoration) return;
                                                             show(decoration->GetSprite());
                                                             petText->SetText(decoration->Title());
                                                         }},
                                                        true);
            break;
        case UpgradeTool: petText->SetText(Localize("tools")); break;
        case GoldenTools: petText->SetText(Localize("vipExtendGoldenToolsDescr")); break;
        // Picture and title come through two separate callbacks, so nothing here may rely on which
        // of them arrives first.
        case Resource:
            Icons::LoadResource(
                reward->resourceType, ResourcePicture::Offer, this, {this, show},
                {this, [this](const Asset<ResourceData>& data) { petText->SetText(Localize(data->title)); }});
            break;
        default: break;
    }
}

void SeasonEventPassPurchasePopup::LoadCurrencyData() {
    // The golden pass is advertised by the currency its extra levels are worth: with 50 per level
    // and 5 additional levels the product is 250 and the label reads +250.
    const int amount = Manager()->CurrentEventData()->ResourcesForLevel() * SeasonEventManager::GoldenAdditionalLevels;
    currencyText->SetText("+" + ToText(amount));
    Icons::LoadResource(ResourceType::EventCoin, ResourcePicture::Icon, this,
                        {this, [this](Asset<Sprite> sprite) { currencyIcon->SetSprite(sprite); }});
}

// The callback is a static method without an owner, so a purchase that completes after the popup
// has gone can still be granted.
void SeasonEventPassPurchasePopup::PurchasePremium() {
    GamePurchaser::I->BuySeasonEventPass(
        EventPassType::Default, Action<const std::string&>::Unowned(&SeasonEventPassPurchasePopup::OnPremiumPurchased));
}

void SeasonEventPassPurchasePopup::PurchaseGolden() {
    GamePurchaser::I->BuySeasonEventPass(
        EventPassType::Extended, Action<const std::string&>::Unowned(&SeasonEventPassPurchasePopup::OnGoldenPurchased));
}

// The cloud copy is asked for after the grant, so that it holds the pass.

void SeasonEventPassPurchasePopup::OnPremiumPurchased(const std::string&) {
    OnPurchasedClose();
    if (const auto manager = Manager()) manager->BuyPremium();
    UploadSaves();
}

// The product id goes unread, since this callback is registered for the Extended pass alone.
void SeasonEventPassPurchasePopup::OnGoldenPurchased(const std::string&) {
    if (const auto manager = Manager()) manager->BuyGolden();
    UploadSaves();
    OnPurchasedClose();
}

// Static like its callers, so the popup is looked up by type and closed only if the manager finds
// it. The event is raised either way, so listeners hear of a purchase even when the panel is
// already gone.
void SeasonEventPassPurchasePopup::OnPurchasedClose() {
    if (GameUI::I) {
        const auto popUps = GameUI::I->popPopUpManager;
        if (const auto popUp = popUps->Find(PopUpType::SeasonEventPassPurchasePopup)) popUp->Close();
    }
    EventManager::Events.OnSeasonPremiumBuy.Raise();
}
