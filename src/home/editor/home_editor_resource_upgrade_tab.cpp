#include "home/editor/home_editor_resource_upgrade_tab.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_resource_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(HomeEditorResourceUpgradeTab, HomeEditorTab);

namespace {

constexpr int TICKET_POPUP_ORDER = 30;
constexpr float TICKET_BUTTON_OFFSET = 1.5f;
constexpr char PLACE[] = "Home Editor Upgrade";

}  // namespace

void HomeEditorResourceUpgradeTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("upgradeCardHolder", upgradeCardHolder);
    fields("upgradeCardRect", upgradeCardRect);
    fields("upgradeButton", upgradeButton);
    fields("upgradeInfoPopup", upgradeInfoPopup);
    fields("upgradeResourceIconImage", upgradeResourceIconImage);
    fields("upgradeLevelText", upgradeLevelText);
    fields("upgradeRequirementsTitleText", upgradeRequirementsTitleText);
    fields("currentCardHolder", currentCardHolder);
    fields("currentTitleText", currentTitleText);
    fields("currentResourceIconImage", currentResourceIconImage);
    fields("nextCardHolder", nextCardHolder);
    fields("nextCardRect", nextCardRect);
    fields("nextButton", nextButton);
    fields("nextTitleText", nextTitleText);
    fields("nextTileResourceImage", nextTileResourceImage);
    fields("nextPrestigeTitleText", nextPrestigeTitleText);
    fields("nextRequirementsTitleText", nextRequirementsTitleText);
    fields.Inspect("available", _available);
    fields.Inspect("tierUpgrade", _tierUpgrade);
    fields.Inspect("maxedOut", _maxedOut);
    fields.Method("SelectButton", &HomeEditorResourceUpgradeTab::SelectButton);
}

void HomeEditorResourceUpgradeTab::OnDeactivated() {
    _cost.Unsubscribe(this);
    HomeEditorTab::OnDeactivated();
}

void HomeEditorResourceUpgradeTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    _cost.Unsubscribe(this);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile || !tile->CurrentResourceData()) return;
    const Asset<HomeResourceData> data = tile->CurrentResourceData();
    const int tier = tile->CurrentResourceTier();
    const int upgrade = tile->CurrentResourceUpgrade();
    _homeEditorScreen->SetTitle(data->Title());
    const ResourceStep step = data->GetRequirements(tier, upgrade);
    _tierUpgrade = step.tierUpgrade;
    _maxedOut = step.maxedOut;
    // Every step is free while the home tutorial runs.
    if (SaveManager::I->Home()->IsTutorial() || !step.price) {
        _cost.Clear();
    } else {
        _cost.Set(&*step.price);
    }
    const auto& tiers = data->Tiers();
    upgradeCardHolder->SetActive(!_tierUpgrade);
    currentCardHolder->SetActive(_tierUpgrade);
    nextCardHolder->SetActive(_tierUpgrade);
    const Ref<Text> priceText = _tierUpgrade ? nextRequirementsTitleText : upgradeRequirementsTitleText;
    const Ref<CustomButton> button = _tierUpgrade ? nextButton : upgradeButton;
    if (_tierUpgrade) {
        currentTitleText->SetText(fmt::format("Tier {0}", tier + 1));
        currentResourceIconImage->SetSprite(tiers[tier].sprite);
        nextTitleText->SetText(fmt::format("Tier {0}", tier + 2));
        nextTileResourceImage->SetSprite(tiers[tier + 1].sprite);
        const int prestige = tiers[tier + 1].prestigeAmount;
        AssetManager::LoadSpriteAsset(
            "SpriteAssets/UI/Prestige.asset",
            {this, [this, prestige](auto) {
                 nextPrestigeTitleText->SetText(fmt::format("+{0}<sprite=\"Prestige\" index=0>", prestige));
             }});
    } else {
        upgradeResourceIconImage->SetSprite(tiers[tier].sprite);
        const int steps = static_cast<int>(tiers[tier].upgradeRequirements.size());
        upgradeLevelText->SetText(fmt::format("{0}/{1}", upgrade + 1, steps + 1));
    }
    if (_maxedOut) {
        _available = false;
        priceText->SetText(Localize("max"));
        button->Disable(false, false);
        return;
    }
    button->Enable(false, false);
    _available = _cost.Free() || _cost.Affordable();
    if (_cost.Free()) {
        priceText->SetText("");
    } else {
        _cost.WriteText(_homeEditorScreen, priceText, {});
        _cost.Subscribe(this, {this, &HomeEditorResourceUpgradeTab::Refresh});
    }
}

void HomeEditorResourceUpgradeTab::SelectButton() {
    if (_maxedOut) return;
    _available = _cost.Free() || _cost.Affordable();
    if (_available) {
        if (!_cost.Free() && !_cost.Pay(PLACE)) return;
        return Select();
    }
    const Ref<InfoPopup> popup = upgradeInfoPopup;
    if (_cost.RequiredTickets() == 0) return popup->Show(Localize("missingResources"));
    if (!_cost.HasResources()) return GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_POPUP_ORDER);
    const Ref<RectTransform> rect = _tierUpgrade ? nextCardRect : upgradeCardRect;
    const Vector3 at = rect->GetTransform()->Position();
    _homeEditorScreen->GetTicketPriceButton()->Show(rect, _cost.RequiredTickets(), {at.x, at.y},
                                                    {this, &HomeEditorResourceUpgradeTab::OnTicketButtonSelect},
                                                    TICKET_BUTTON_OFFSET);
}

void HomeEditorResourceUpgradeTab::OnTicketButtonSelect() {
    Select();
    if (!_maxedOut && _cost.HasResources() && _cost.RequiredTickets() > 0) {
        const Ref<RectTransform> rect = _tierUpgrade ? nextCardRect : upgradeCardRect;
        const Vector3 at = rect->GetTransform()->Position();
        _homeEditorScreen->GetTicketPriceButton()->UpdateTickets(_cost.RequiredTickets(), {at.x, at.y});
    } else {
        _homeEditorScreen->GetTicketPriceButton()->Hide();
    }
}

void HomeEditorResourceUpgradeTab::Select() {
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile || !tile->CurrentResourceData()) return;
    const Asset<HomeResourceData> data = tile->CurrentResourceData();
    tile->UpgradeResource();
    if (const Ref<HomeLevel> level = HomeLevel::Current()) level->OnHomeResourceUpgrade.Raise(data);
    Setup(false);
    using Step = HomeTutorialSteps;
    HomeTutorialManager::Advance(Step::UpgradeFirstTreeResource, Step::SelectSecondTreeResourceTileForUpgrade) ||
        HomeTutorialManager::Advance(Step::UpgradeSecondTreeResource, Step::OpenPrestigeThree);
}
