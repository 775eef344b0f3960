#include "season_events/popups/season_event_limited_offer_popup.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "season_events/catalogue/season_event_limited_offer_data.h"
#include "season_events/manager/season_event_limited_offer_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/season_event_time_format.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

namespace UI::PopUps {

REGISTER_COMPONENT(SeasonEventLimitedOfferPopUp, PopUp);

namespace {

constexpr char HIGHLIGHT_OPEN[] = "<size=130%><color=#FFD100>";
constexpr char HIGHLIGHT_CLOSE[] = "</color></size>";
constexpr int FLY_AMOUNT = 40;

Ref<SeasonEventManager> Manager() {
    return GameManager::I ? GameManager::I->seasonEventManager : nullptr;
}

}  // namespace

void SeasonEventLimitedOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("titleText", titleText);
    fields("timerText", timerText);
    fields("resourceRewardAmountText", resourceRewardAmountText);
    fields("resourceRewardDescriptionText", resourceRewardDescriptionText);
    fields("levelRewardAmountText", levelRewardAmountText);
    fields("levelRewardDescriptionText", levelRewardDescriptionText);
    fields("priceNoDiscountText", priceNoDiscountText);
    fields("valueGainedPercentageText", valueGainedPercentageText);
    fields("characterPreview", characterPreview);
    fields.Method("BuyButton", &SeasonEventLimitedOfferPopUp::BuyButton);
    fields.Method("BackButton", &SeasonEventLimitedOfferPopUp::BackButton);
}

std::string SeasonEventLimitedOfferPopUp::InAppId() {
    return AssetManager::IAPShop().GetSeasonEventLimitedOfferID();
}

void SeasonEventLimitedOfferPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    const Ref<SeasonEventManager> manager = Manager();
    if (!manager || !manager->CurrentEventData()) return;
    GameSave& game = *SaveManager::I->Game();
    game.SetEventLevelWhenSeasonEventLimitedOfferShown(manager->CurrentLevel());
    game.Save(true);
    // TODO(shop): the discount marks and prices once ShopDiscountsManager is there.
    const int reward = Remotes::Config().seasonEventLimitedOfferRewardAmount;
    const int perLevel = manager->CurrentEventData()->ResourcesForLevel();
    const int levels = perLevel > 0 ? reward / perLevel : 0;
    resourceRewardAmountText->SetText(ToText(reward));
    levelRewardAmountText->SetText("+" + Localize("seasonEventLevelsToGet", levels));
    levelRewardDescriptionText->SetText(
        Localize("seasonEventLimitedOfferLevelDescription", levels, HIGHLIGHT_OPEN, HIGHLIGHT_CLOSE));
    resourceRewardDescriptionText->SetText(
        Localize("seasonEventLimitedOfferResourceDescription", HIGHLIGHT_OPEN, HIGHLIGHT_CLOSE));
    const std::string price = GamePurchaser::GetPrice(InAppId());
    priceNoDiscountText->SetText(price.empty() ? Localize("buy") : price);
    valueGainedPercentageText->SetText(
        Format("+{0}% {1}", Remotes::Config().seasonEventLimitedOfferGainedValuePercentage, Localize("value")));
    titleText->SetText(Localize(manager->CurrentEventData()->Key()));
    SetupPreview();
    _succeeded = false;
    SetButtonsEnabled(true);
}

void SeasonEventLimitedOfferPopUp::SetupPreview() {
    const Asset<SeasonEventLimitedOfferData>& offer = AssetManager::IAPShop().seasonEventLimitedOfferData;
    if (!offer || offer->characterPreviewAddress.empty()) return;
    characterPreview->Setup();
    const std::string name = offer->characterPreviewAddress;
    if (characterPreview->Show(name)) return;
    AssetManager::LoadTemplate<SceneObject>(
        "OfferPreviews/" + name + ".prefab",
        {this,
         [this, name, offer](Template<SceneObject> original) {
             if (!original || !characterPreview->GetScene()) return;
             const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(Instantiate(original));
             model->Initialize(characterPreview->GetScene(), offer->CharacterPreviewOrientation());
             characterPreview->Add(name, model);
             if (const auto animator = model->GetObject()->GetComponentInChildren<Animator>()) {
                 animator->SetInteger(AnimHash::TYPE, 0);
                 animator->SetTrigger(AnimHash::SHOW);
             }
         }},
        false);
}

void SeasonEventLimitedOfferPopUp::Close() {
    if (characterPreview && characterPreview->GetScene()) characterPreview->Release();
    PopUp::Close();
}

void SeasonEventLimitedOfferPopUp::OnFrame() {
    if (!Opened()) return;
    const Ref<SeasonEventManager> manager = Manager();
    if (!manager) return;
    const int left = std::max(0, manager->LimitedOfferManager().SecondsLeft());
    timerText->SetText(Localize("endsIn", SeasonEventTimeFormat::Duration(left)));
}

void SeasonEventLimitedOfferPopUp::BuyButton() {
    if (!Opened() || !ButtonsEnabled()) return;
    GamePurchaser::I->BuySeasonEventLimitedOffer(InAppId(), {this, [this](const std::string&) { OnPurchased(); }});
}

bool SeasonEventLimitedOfferPopUp::GrantOffer() {
    const Ref<SeasonEventManager> manager = Manager();
    if (!manager || !manager->CurrentEventData()) return false;
    GameSave& game = *SaveManager::I->Game();
    game.SetEventLevelWhenSeasonEventLimitedOfferBought(manager->CurrentLevel());
    manager->AddTotal(Remotes::Config().seasonEventLimitedOfferRewardAmount);
    game.Save(true);
    return true;
}

void SeasonEventLimitedOfferPopUp::OnPurchased() {
    SetButtonsEnabled(false);
    _succeeded = GrantOffer();
    if (const Ref<SeasonEventManager> manager = Manager()) {
        manager->ResourceFly(ResourceType::EventCoin, resourceRewardAmountText->GetTransform()->Position(), FLY_AMOUNT,
                             false);
    }
    if (GameUI::I->resourcePanel) GameUI::I->resourcePanel->Refresh(ResourceType::EventCoin);
    Close();
}

void SeasonEventLimitedOfferPopUp::OnDeactivated() {
    PopUp::OnDeactivated();
}

}  // namespace UI::PopUps
