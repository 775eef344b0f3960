/*
 * Sells one token pack from the shop and shows the result. The module runs the base setup first,
 * then keeps the first item as the card whose offer the button buys. PurchaseButton hands that
 * offer's id and amount to BuyTokenPack, whose callback, TicketsBought, plays the sound and sends
 * the token burst from the card.
 */
#include "shop/modules/token_offer.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "purchases/offers/shop_offer_records.h"
#include "shell/events/event_manager.h"
#include "shop/modules/daily_currency_packs.h"
#include "shop/modules/reward_burst.h"
#include "ui/core/game_ui.h"
#include "ui/previews/template_preview.h"

REGISTER_COMPONENT(TokenOfferShopModule);
REGISTER_COMPONENT(TokenOfferModuleItem);

void TokenOfferModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("rewardAmountLabel", rewardAmountLabel);
}

void TokenOfferModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    // The typed offer is taken first, because the base call below receives offerData by move and
    // may leave nothing to cast. Refresh and PurchaseButton both test the result for null.
    _tokenOfferData = offerData.As<TokenOfferData>();
    ShopModuleItem::Setup(module, std::move(offerData));
}

void TokenOfferModuleItem::Refresh() {
    ShopModuleItem::Refresh();
    if (_tokenOfferData) rewardAmountLabel->SetText(_tokenOfferData->GetRewardString());
}

void TokenOfferShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("animatedCharacter", animatedCharacter);
    fields("templatePreview", templatePreview);
    fields("previewOrientation", previewOrientation);
    fields.Method("PurchaseButton", &TokenOfferShopModule::PurchaseButton);
}

void TokenOfferShopModule::Setup() {
    ShopModule::Setup();
    SetupPreview();
}

void TokenOfferShopModule::SetupPreview() {
    if (animatedCharacter) {
        templatePreview->SetupPreview(animatedCharacter, previewOrientation.Offset(), previewOrientation.Rotation(),
                                      previewOrientation.Scale());
    }
    // An empty list leaves the card null: PurchaseButton then does nothing, and TicketsBought
    // starts its burst from the module's own position.
    _offerItem = items.empty() ? nullptr : items.front().As<TokenOfferModuleItem>();
}

void TokenOfferShopModule::OnDeactivated() {
    templatePreview->ReleasePreview();
    ShopModule::OnDeactivated();
}

void TokenOfferShopModule::PurchaseButton() {
    if (!_offerItem || !_offerItem->GetTokenOfferData()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Suspend, true);
    const Asset<TokenOfferData>& offer = _offerItem->GetTokenOfferData();
    Shop::Modules::BuyTokenPack(offer->GetPurchaseID(), offer->RewardAmount(), "Token Offer",
                                {this, &TokenOfferShopModule::TicketsBought}, "TokenOfferShop");
}

void TokenOfferShopModule::TicketsBought(int amount) {
    // The store can answer long after the press, so the blocker is skipped when the game UI does
    // not exist.
    if (GameUI::I) GameUI::I->ShowInteractivityBlocker(0.5f, Localize("storePurchased"), 100);
    SoundManager::I->ConfirmedPurchace();
    const Vector3 from = _offerItem ? _offerItem->GetTransform()->Position() : GetTransform()->Position();
    const auto sprite = _offerItem ? _offerItem->GetTokenOfferData()->particleSprite : nullptr;
    Shop::Modules::RewardBurst::Resource(ResourceType::Token, amount, from, sprite);
}
