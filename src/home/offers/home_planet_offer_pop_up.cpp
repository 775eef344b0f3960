/*
 * Fills a popup with one home offer, sends its purchase to the store and plays the reward show
 * afterwards. Setup must come before Open: it stores the offer, fills the texts and starts the
 * loads, and hides the buttons that Open shows again. A set-up counter ties each load to the offer
 * that asked for it. Buying splits in two: GrantOffer pays out and needs no popup, while OnBought
 * handles the presentation and the closing. The purchase fields keep the offer as it was at the
 * press, since Setup may replace the current one before the store answers.
 */
#include "home/offers/home_planet_offer_pop_up.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_item_data.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/shop/home_shop_screen.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/chest_reward_throw.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "purchases/offers/rewards/offer_reward_world.h"
#include "purchases/popups/offer_price_look.h"
#include "purchases/stands/offer.h"
#include "purchases/store/game_purchaser.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_info.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "world/decorations/world_chest.h"

REGISTER_COMPONENT(HomePlanetOfferPopUp, PopUp);

namespace {

constexpr char TILE_SPRITE_ASSET[] = "SpriteAssets/UI/TinyTile.asset";
const Vector3 PREVIEW_POSITION{0, -2.9f, 0};
const Vector3 PREVIEW_SCALE{2, 2, 2};
constexpr float SUCCESS_DELAY = 1.5f;

// Accepts an empty reference, so a popup layout may leave out the objects that are switched
// through here.
void Activate(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void HomePlanetOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("titleLabel", titleLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("valueDescrLabel", valueDescrLabel);
    fields("priceText", priceText);
    fields("priceBeforeDiscountLabel", priceBeforeDiscountLabel);
    fields("priceDiscountedLabel", priceDiscountedLabel);
    fields("decorationRewards", decorationRewards);
    fields("tileReward", tileReward);
    fields("tileAmountLabel", tileAmountLabel);
    fields("resourceRewards", resourceRewards);
    fields("resourcesContainer", resourcesContainer);
    fields("buyButtonObject", buyButtonObject);
    fields("closeButtonObject", closeButtonObject);
    fields("renderPreviewObject", renderPreviewObject);
    fields("iconObject", iconObject);
    fields("tilesObject", tilesObject);
    fields("sideTileObjects", sideTileObjects);
    fields("discountedObjects", discountedObjects);
    fields("previewImage", previewImage);
    fields("iconImage", iconImage);
    fields("preview", preview);
    fields("chestTemplate", chestTemplate);
    fields("resourceRewardTemplate", resourceRewardTemplate);
    fields("genericRewardTemplate", genericRewardTemplate);
    fields("gibScaleCurve", gibScaleCurve);
    fields.Method("BuyButton", &HomePlanetOfferPopUp::BuyButton);
    fields.Method("BackButton", &HomePlanetOfferPopUp::BackButton);
}

void HomePlanetOfferPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
}

void HomePlanetOfferPopUp::Setup(Asset<HomePlanetOfferData> data, Ref<Offer> offer,
                                 ForcePurchaseKeyType forcePurchaseKeyType) {
    // Without data the popup keeps the offer it had, together with its counter and buttons.
    if (!data) return;
    // Raised before any load starts, because each load captures the new value. If pack A is set up
    // as 1 and pack B as 2, a picture of A that arrives late compares 1 with 2 and is dropped.
    ++_setupCount;
    _forcePurchaseKeyType = forcePurchaseKeyType;
    currentOfferData = data;
    titleLabel->SetText(Localize(data->Title()));
    descriptionLabel->SetText(Localize(data->Description()));
    valueDescrLabel->SetText(data->ValueDescr() + "<br>" + Localize("value"));
    data->GetPriceString({this, [this](std::string price) { priceText->SetText(price); }});
    currentOffer = offer;
    // Comes after the plain price has been written, since it works on the same price label and may
    // change it for a discount.
    UI::PopUps::OfferPriceLook{priceText, priceBeforeDiscountLabel, priceDiscountedLabel, discountedObjects}.Apply(
        data->ProductId(), _forcePurchaseKeyType);
    SetupPreview();
    // The buttons stay hidden until Open, so Setup on its own leaves nothing to press.
    ShowButtons(false);
    SetupDecorations();
    SetupTiles();
    SetupResources();
}

void HomePlanetOfferPopUp::SetupPreview() {
    const HomePlanetOfferData& data = *currentOfferData;
    const PlanetOfferPreviewType type = data.PreviewType();
    Activate(renderPreviewObject, type == PlanetOfferPreviewType::RenderTexture);
    Activate(iconObject, type == PlanetOfferPreviewType::Icon);
    preview->GetObject()->SetActive(type == PlanetOfferPreviewType::PreviewTemplate);
    Activate(tilesObject, type == PlanetOfferPreviewType::PreviewTemplate);
    for (const Ref<SceneObject>& side : sideTileObjects)
        Activate(side, data.OfferCategory() == HomePlanetOfferCategory::Combo);
    // A copy for the lambdas: reading the member inside them would compare the counter with
    // itself.
    const int setup = _setupCount;
    switch (type) {
        case PlanetOfferPreviewType::RenderTexture:
            return data.GetPreviewSprite({this, [this, setup](Asset<Sprite> sprite) {
                                              // When no sprite arrives, the image keeps the
                                              // picture it had.
                                              if (setup == _setupCount && sprite) previewImage->SetSprite(sprite);
                                          }});
        case PlanetOfferPreviewType::Icon:
            return data.GetPreviewIcon({this, [this, setup](Asset<Sprite> sprite) {
                                            if (setup == _setupCount && sprite) iconImage->SetSprite(sprite);
                                        }});
        case PlanetOfferPreviewType::PreviewTemplate:
            preview->Setup();
            AssetManager::LoadTemplate<SceneObject>(
                data.PreviewAddress(),
                {this,
                 [this, setup](Template<SceneObject> original) {
                     // The load may finish after another Setup, or find no template, or no preview
                     // scene to place the model in; in each case nothing is instantiated.
                     if (setup != _setupCount || !original || !preview->GetScene()) return;
                     // A model already held under this name is shown again. Otherwise one is built
                     // below and added under the same name, so returning to an offer need not
                     // instantiate its model a second time.
                     if (preview->Show(original->Name())) return;
                     const Ref<PreviewObject> model =
                         GameUI::ConvertToPreviewObject(Instantiate(Ref<SceneObject>(original)));
                     model->Initialize(preview->GetScene(), Orientation(PREVIEW_POSITION, Vec3::ZERO, PREVIEW_SCALE));
                     // Unscaled time keeps the model animating while game time is slowed or
                     // stopped.
                     for (const Ref<Animator>& animator : model->Animators()) animator->SetUnscaledTime(true);
                     preview->Add(original->Name(), model);
                 }},
                true);
            return;
    }
}

void HomePlanetOfferPopUp::SetupDecorations() {
    const std::vector<std::string> addresses = currentOfferData->GetAddresses();
    // The items of the previous offer must go before the new loads start, because OnBought turns
    // this list into rewards.
    items.clear();
    const int setup = _setupCount;
    // Walks the cards and not the addresses: with four cards and two addresses, cards 0 and 1 are
    // filled and cards 2 and 3 are hidden.
    for (std::size_t i = 0; i < decorationRewards.size(); ++i) {
        const Ref<GenericOfferReward> widget = decorationRewards[i];
        const bool shown = i < addresses.size();
        widget->GetObject()->SetActive(shown);
        // Items beyond the widgets are granted all the same.
        if (!shown) continue;
        AssetManager::LoadAsset<HomeItemData>(addresses[i],
                                              {this,
                                               [this, widget, setup](Asset<HomeItemData> item) {
                                                   if (setup != _setupCount || !item) return;
                                                   widget->Setup(item->GetSprite());
                                                   // Items are added as their loads finish, so their
                                                   // order may differ from that of the cards.
                                                   items.push_back(item);
                                               }},
                                              true);
    }
}

void HomePlanetOfferPopUp::SetupTiles() {
    const int tiles = currentOfferData->UnlockTileCount();
    const int setup = _setupCount;
    // The label's text names the TinyTile sprite asset in its tag, so the text is set only once
    // the asset has been loaded. A pack of 5 tiles then reads as the tile picture followed by 5,
    // and a pack of none hides the reward.
    AssetManager::LoadSpriteAsset(
        TILE_SPRITE_ASSET, {this, [this, tiles, setup](auto) {
                                if (setup != _setupCount) return;
                                tileAmountLabel->SetText(fmt::format("<sprite=\"TinyTile\" index=0> {0}", tiles));
                                tileReward->GetObject()->SetActive(tiles > 0);
                            }});
}

void HomePlanetOfferPopUp::SetupResources() {
    const std::vector<ResourceInfo>& resources = currentOfferData->Resources();
    // Resources beyond the number of widgets are not shown here, but ResourceReward still pays
    // them and OnBought still throws them.
    for (std::size_t i = 0; i < resourceRewards.size(); ++i) {
        const bool shown = i < resources.size();
        resourceRewards[i]->GetObject()->SetActive(shown);
        if (shown) resourceRewards[i]->Setup(resources[i], true, false);
    }
    Activate(resourcesContainer, !resources.empty());
}

void HomePlanetOfferPopUp::ShowButtons(bool shown) {
    Activate(buyButtonObject, shown);
    Activate(closeButtonObject, shown);
}

void HomePlanetOfferPopUp::Open(bool onTop, int orderInLayer) {
    // BuyButton and BackButton both test this flag, so a press during the base class's opening
    // does nothing.
    SetButtonsEnabled(false);
    PopUp::Open(onTop, orderInLayer);
    // Counts a view at each opening, not at each Setup, and needs the offer that Setup stored.
    if (currentOfferData) Analytics::AnalyticsTracker::TrackOfferSeen(currentOfferData->Name());
    SetButtonsEnabled(true);
    ShowButtons(true);
}

// Common end of the back button and of a finished purchase, so listeners to the closing event hear
// of both.
void HomePlanetOfferPopUp::Close() {
    EventManager::UI.OnHomeOfferClosed.Raise();
    preview->Release();
    PopUp::Close();
}

void HomePlanetOfferPopUp::BackButton() {
    if (!Opened() || !ButtonsEnabled()) return;
    // Switched off before closing, so that a second press fails the check above.
    SetButtonsEnabled(false);
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    Close();
}

void HomePlanetOfferPopUp::BuyButton() {
    // Without an offer there is no product to ask the store for.
    if (!ButtonsEnabled() || !currentOfferData) return;
    const std::string id = currentOfferData->ProductId();
    const std::string discountedId = UI::PopUps::DiscountedPurchaseId(id, _forcePurchaseKeyType);
    // The grant is noted at the press, so that it is paid once whenever the store answers, popup or not.
    const Asset<HomePlanetOfferData> offer = currentOfferData;
    // Remembers the product that is really requested: the discounted one if there is one, else the
    // regular one. OnBought compares the store's answer with this value.
    _purchaseId = discountedId.empty() ? id : discountedId;
    _purchaseOffer = offer;
    _purchaseStand = currentOffer;
    // The two callbacks differ in their ties. The first captures just the offer, by value, and so
    // can run without the popup; the second is bound to this popup, since it deals with the show
    // and the closing.
    GamePurchaser::I->BuyHomePlanetOffer(
        id, discountedId, Action<const std::string&>::Unowned([offer](const std::string&) { GrantOffer(offer); }),
        {this, &HomePlanetOfferPopUp::OnBought});
}

void HomePlanetOfferPopUp::GrantOffer(const Asset<HomePlanetOfferData>& offer) {
    Analytics::AnalyticsTracker::TrackOfferBought(offer->Name());
    offer->Grant();
    // A grant can arrive while no game UI exists; the screens are then skipped, but the payout
    // above and the event below still happen.
    if (GameUI::I) {
        // Finding a screen is not enough, it must also be the current one. An open shop is left,
        // while an open editor reopens the tab it is on, now that the save holds the new items.
        if (const auto shop = GameUI::I->FindScreen<HomeShopScreen>(GameScreenType::HomeShop);
            shop && GameUI::I->CurrentScreenIs(GameScreenType::HomeShop)) {
            shop->Exit({});
        } else if (const auto editor = GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor);
                   editor && GameUI::I->CurrentScreenIs(GameScreenType::HomeEditor)) {
            editor->OpenTab(editor->CurrentTabType(), {.animate = true}, {});
        }
    }
    // Raised last, so that listeners find the offer marked as bought and its contents recorded.
    EventManager::Events.HomePlanetOfferBought.Raise();
}

void HomePlanetOfferPopUp::OnBought(const std::string& id) {
    // Only the purchase that this popup started plays the show, once; the grant has run already, and the shop that
    // it leaves may have closed the popup.
    if (id != _purchaseId) return;
    // Clearing the id and emptying the two fields makes a repeated report of the same product find
    // nothing to present.
    _purchaseId.clear();
    const Asset<HomePlanetOfferData> bought = std::exchange(_purchaseOffer, nullptr);
    const Ref<Offer> stand = std::exchange(_purchaseStand, nullptr);
    if (!bought) return;
    std::vector<ChestReward> rewards;
    // Resources go in first and items after them: three resources and two loaded items make five
    // rewards.
    for (const ResourceInfo& resource : bought->Resources()) rewards.push_back({.resource = resource});
    // The items that the popup loaded for its cards, or, when it shows another pack by now, the pack's own.
    if (bought == currentOfferData) {
        for (const Asset<HomeItemData>& item : items) rewards.push_back({.sprite = item->GetSprite()});
    } else {
        const std::vector<std::string> addresses = bought->GetAddresses();
        // Capped at the number of cards, as the popup itself would be: six addresses with four
        // cards give four rewards. These carry an address in place of a sprite, because this
        // pack's items are not the ones loaded here.
        for (std::size_t i = 0; i < addresses.size() && i < decorationRewards.size(); ++i)
            rewards.push_back({.itemAddress = addresses[i]});
    }
    // Started on the game UI rather than on the popup, which closes on the next line.
    GameUI::I->StartRoutine(SuccessPresentation(bought, stand, std::move(rewards)));
    if (Opened()) Close();
}

// Takes its arguments by value because the routine pauses: references to the locals of OnBought
// would be dangling by the time it resumes.
Routine HomePlanetOfferPopUp::SuccessPresentation(Asset<HomePlanetOfferData> bought, Ref<Offer> stand,
                                                  std::vector<ChestReward> rewards) {
    co_yield Wait::Seconds(SUCCESS_DELAY);
    // An offer bought at a world stand is presented by that stand, and the prepared rewards go
    // unused. Otherwise they are thrown from a chest, using the templates set on this popup.
    if (stand) {
        stand->Success(bought);
        co_return;
    }
    GameUI::I->StartRoutine(ThrowFromChest({.chestTemplate = chestTemplate,
                                            .resourceRewardTemplate = resourceRewardTemplate,
                                            .genericRewardTemplate = genericRewardTemplate,
                                            .gibScaleCurve = gibScaleCurve},
                                           std::move(rewards)));
}
