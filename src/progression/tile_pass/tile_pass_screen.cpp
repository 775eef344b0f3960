/*
 * Shows the tile pass of the current level as a list of rows, with its two paid tracks for sale,
 * and drives the button that leads there. Initialize binds the rows to the level's steps and
 * subscribes to the manager; Open then redraws locks, prices and counts from the manager and the
 * save, so the widgets hold no truth of their own. A purchase travels from the store's callback
 * through Bought to the manager and on to the remote save. Screen and button both drop their
 * subscriptions in Teardown.
 */
#include "progression/tile_pass/tile_pass_screen.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "progression/tile_pass/tile_pass_reward_item.h"
#include "purchases/store/game_purchaser.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_planet_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"

namespace Qivra::TilePass {

REGISTER_COMPONENT(TilePassTileRewardItem);
REGISTER_COMPONENT(TilePassScreen, GameScreen);
REGISTER_COMPONENT(TilePassButton, GameplayButton);

namespace {

TilePassManager& Manager() {
    return *TilePassManager::I;
}

TilePassSave& Save() {
    return *SaveManager::I->GetTilePassSave();
}

const std::string& LevelId() {
    return Manager().CurrentLevelRewards().LevelId;
}

}  // namespace

void TilePassTileRewardItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("baseReward", baseReward);
    fields("premiumReward", premiumReward);
    fields("legendaryReward", legendaryReward);
    fields("baseBackground", baseBackground);
    fields("premiumBackground", premiumBackground);
    fields("legendaryBackground", legendaryBackground);
    fields("tileAmount", tileAmount);
    fields("hexImage", hexImage);
    fields("progressDivider", progressDivider);
    fields("progressFill", progressFill);
    fields("progressBarBackground", progressBarBackground);
    fields("lockedColor", lockedColor);
    fields("baseColor", baseColor);
    fields("premiumColor", premiumColor);
    fields("legendaryColor", legendaryColor);
    fields("unlockedHex", unlockedHex);
    fields("lockedHex", lockedHex);
}

// Must run before UpdateState, which compares the completed tiles with the count kept here.
void TilePassTileRewardItem::Initialize(const TilePassTileRewards& step) {
    _tileCount = step.tileAmount;
    baseReward->Initialize(step, step.baseReward);
    premiumReward->Initialize(step, step.premiumReward);
    legendaryReward->Initialize(step, step.legendaryReward);
    tileAmount->SetText(std::to_string(step.tileAmount));
}

void TilePassTileRewardItem::UpdateState() {
    // A step opens at exactly its own count: with 50 tiles completed, the step of 50 is unlocked
    // and the step of 51 is still locked.
    _locked = Manager().CompletedTiles() < _tileCount;
    baseBackground->SetColor(_locked ? lockedColor : baseColor);
    premiumBackground->SetColor(_locked ? lockedColor : premiumColor);
    legendaryBackground->SetColor(_locked ? lockedColor : legendaryColor);
    hexImage->SetSprite(_locked ? lockedHex : unlockedHex);
    // Each refresh takes the divider away, so the screen has to place it after the rows are
    // updated, not before.
    HideProgressDivider();
    Vector2 fill = progressFill->SizeDelta();
    // The fill is stretched along the bar, so a size delta of 0 covers it fully and -288 leaves it
    // 288 units short. Only the height changes; the width is read back and kept.
    fill.y = _locked ? -PROGRESS_BASE : 0;
    progressFill->SetSizeDelta(fill);
    baseReward->UpdateState();
    premiumReward->UpdateState();
    legendaryReward->UpdateState();
}

void TilePassTileRewardItem::ShowProgressDivider() {
    progressDivider->SetActive(true);
}

void TilePassTileRewardItem::HideProgressDivider() {
    progressDivider->SetActive(false);
}

void TilePassScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("tilePassTileRewardItems", tilePassTileRewardItems);
    fields("premiumButton", premiumButton);
    fields("legendaryButton", legendaryButton);
    fields("premiumBought", premiumBought);
    fields("legendaryBought", legendaryBought);
    fields("title", title);
    fields("tileAmount", tileAmount);
    fields("tileProgressBar", tileProgressBar);
    fields("tileProgressBarBackground", tileProgressBarBackground);
    fields("progressLine", progressLine);
    fields("progressBarMask", progressBarMask);
    fields("planetIcon", planetIcon);
    fields("premiumCost", premiumCost);
    fields("legendaryCost", legendaryCost);
    fields("lastEmptyElement", lastEmptyElement);
    fields("premiumBoughtEffect", premiumBoughtEffect);
    fields("legendaryBoughtEffect", legendaryBoughtEffect);
    fields("contentPanel", contentPanel);
    fields("scrollRect", scrollRect);
    // With a negative value SnapTo would move the list even for row 0, hence the lower bound.
    fields("visibleChildAmount", visibleChildAmount).AtLeast(0);
    fields.Method("CloseButton", &TilePassScreen::CloseButton);
    fields.Method("PurchasePremium", &TilePassScreen::PurchasePremium);
    fields.Method("PurchaseLegendary", &TilePassScreen::PurchaseLegendary);
}

void TilePassScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    // Without planet data the title and icon keep what the widgets already show; the rest of the
    // setup does not depend on it.
    if (const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(LevelId())) {
        title->SetText(Localize(planet->title) + " " + Localize("tilePass"));
        // The sprite comes through a callback and may be null, in which case the current icon
        // stays.
        planet->LoadSprite({this, [this](Asset<Sprite> sprite) {
                                if (sprite) planetIcon->SetSprite(sprite);
                            }});
    }
    // This is the one place where rows receive their steps. Open refreshes their state but does
    // not bind them again.
    SetupRewards();
    Manager().OnCollectedRewards.Add(this, &TilePassScreen::UpdateStates);
    Manager().OnPremiumBought.Add(this, &TilePassScreen::SetupIapVisuals);
    Manager().OnLegendaryBought.Add(this, &TilePassScreen::SetupIapVisuals);
}

void TilePassScreen::Teardown() {
    // Manager() dereferences the singleton without a test, so a manager that is already gone at
    // teardown has to be ruled out first.
    if (TilePassManager::I) {
        Manager().OnCollectedRewards.RemoveOwner(this);
        Manager().OnPremiumBought.RemoveOwner(this);
        Manager().OnLegendaryBought.RemoveOwner(this);
    }
    GameScreen::Teardown();
}

// The rows are a ready-made pool. With 30 rows and 20 steps, rows 0 to 19 are bound and 20 to 29
// switched off; steps beyond the pool get no row. UpdateStates later tells used rows from spare
// ones by this active flag.
void TilePassScreen::SetupRewards() {
    const auto& steps = Manager().CurrentLevelRewards().Rewards;
    for (std::size_t i = 0; i < tilePassTileRewardItems.size(); ++i) {
        tilePassTileRewardItems[i]->GetObject()->SetActive(i < steps.size());
        if (i < steps.size()) tilePassTileRewardItems[i]->Initialize(steps[i]);
    }
}

void TilePassScreen::Open(bool animate) {
    GameScreen::Open(animate);
    // Bought switches these effects on and nothing else here switches them off, so without this
    // reset an old one would show again on the next visit.
    premiumBoughtEffect->SetActive(false);
    legendaryBoughtEffect->SetActive(false);
    GameUI::I->resourcePanel->Show(true);
    UpdateStates();
    SetupIapVisuals();
    SetupHexCount();
}

// Serves both purchase events and Open by reading both tracks afresh. For each track the button
// and the bought mark take opposite values of the same save flag, so exactly one of them is
// switched on.
void TilePassScreen::SetupIapVisuals() {
    const auto& table = Manager().CurrentLevelRewards();
    premiumCost->SetText(GamePurchaser::GetPrice(table.PremiumIAPKey));
    legendaryCost->SetText(GamePurchaser::GetPrice(table.LegendaryIAPKey));
    premiumButton->SetActive(!Save().HasPremium(table.LevelId));
    premiumBought->SetActive(Save().HasPremium(table.LevelId));
    legendaryButton->SetActive(!Save().HasLegendary(table.LevelId));
    legendaryBought->SetActive(Save().HasLegendary(table.LevelId));
}

void TilePassScreen::SetupHexCount() {
    const auto& steps = Manager().CurrentLevelRewards().Rewards;
    // A remote table may have emptied the steps: then it reads 0/0 with an empty bar.
    const int last = steps.empty() ? 0 : steps.back().tileAmount;
    // Tiles beyond the final step are not counted: 130 completed of a last step of 100 reads
    // 100/100 with a full bar.
    const int shown = std::min(Manager().CompletedTiles(), last);
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. The
    // test for 0 prevents a division by zero when there are no steps.
    const float share = last <= 0 ? 0 : static_cast<float>(shown) / static_cast<float>(last);
    // The line and the mask belong to an unfinished bar and go once the last step is reached.
    progressLine->SetActive(Manager().CompletedTiles() < last);
    progressBarMask->SetActive(Manager().CompletedTiles() < last);
    // The bar takes its share of the background's width, so 0.25 of a background 400 wide makes it
    // 100 wide.
    tileProgressBar->SetSizeDelta({tileProgressBarBackground->SizeDelta().x * share, tileProgressBar->SizeDelta().y});
    tileAmount->SetText(std::to_string(shown) + "/" + std::to_string(last));
}

void TilePassScreen::UpdateStates() {
    Ref<TilePassTileRewardItem> firstLocked;
    for (const Ref<TilePassTileRewardItem>& row : tilePassTileRewardItems) {
        if (!row->GetObject()->IsActive()) continue;
        row->UpdateState();
        // Steps ascend, so the first locked row is the next goal. With steps of 10, 20 and 30 and
        // 20 tiles completed, that is the third row.
        if (!firstLocked && row->Locked()) firstLocked = row;
    }
    // Cleared by hand, because an earlier call may have left the divider here while a row is due
    // to carry it now.
    lastEmptyElement->HideProgressDivider();
    if (firstLocked) {
        firstLocked->ShowProgressDivider();
        SnapTo(firstLocked->GetObject()->GetComponent<RectTransform>());
    } else {
        // With every step reached there is no next goal, so the list is not scrolled.
        lastEmptyElement->ShowProgressDivider();
    }
}

void TilePassScreen::SnapTo(const Ref<RectTransform>& row) {
    const int index = row->SiblingIndex();
    // Rows up to this index need no scrolling from the top. Beyond it, position 1 is the top and
    // falls with the index: row 6 of 20 children with 2 visible above it gives 1 - 4 / 20 = 0.8.
    if (index > visibleChildAmount) {
        const float rows = static_cast<float>(contentPanel->ChildCount());
        scrollRect->SetVerticalNormalizedPosition(1 - static_cast<float>(index - visibleChildAmount) / rows);
    }
    // The share above stands for a list much longer than its view; a short one, or the view of a turned screen,
    // can leave the row outside it.
    scrollRect->BringIntoView(*row);
}

void TilePassScreen::PurchasePremium() {
    // Nothing is granted here; the track is unlocked only when the store calls back. The callback
    // ignores its string, since each of the two methods already knows its track.
    GamePurchaser::I->BuyProduct(Manager().CurrentLevelRewards().PremiumIAPKey,
                                 {this, [this](const std::string&) { Bought(true); }});
}

void TilePassScreen::PurchaseLegendary() {
    GamePurchaser::I->BuyProduct(Manager().CurrentLevelRewards().LegendaryIAPKey,
                                 {this, [this](const std::string&) { Bought(false); }});
}

void TilePassScreen::Bought(bool premium) {
    if (premium) {
        Manager().BoughtPremium();
    } else {
        Manager().BoughtLegendary();
    }
    // Comes after the manager has taken the purchase, so that the remote save can include it.
    // Without a remote manager the step is skipped.
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
    (premium ? premiumBoughtEffect : legendaryBoughtEffect)->SetActive(true);
}

void TilePassScreen::CloseButton() {
    GameUI::I->OpenScreen(GameScreenType::Gameplay);
}

void TilePassButton::Describe(Fields& fields) {
    GameplayButton::Describe(fields);
    fields("shineEffect", shineEffect);
    fields.Method("OpenTilePassScreen", &TilePassButton::OpenTilePassScreen);
}

void TilePassButton::EnableShine() {
    shineEffect->SetActive(true);
}

void TilePassButton::DisableShine() {
    shineEffect->SetActive(false);
}

void TilePassButton::Initialize() {
    TilePassManager& manager = Manager();
    manager.OnRewardAvailable.Add(this, &TilePassButton::EnableShine);
    manager.OnCollectedRewards.Add(this, &TilePassButton::DisableShine);
    manager.OnActive.Add(this, &TilePassButton::UpdateState);
    // Events raised before the subscriptions above were missed, so the present state is read once
    // by hand.
    UpdateState();
}

void TilePassButton::Teardown() {
    if (TilePassManager::I) {
        Manager().OnRewardAvailable.RemoveOwner(this);
        Manager().OnCollectedRewards.RemoveOwner(this);
        Manager().OnActive.RemoveOwner(this);
    }
    GameplayButton::Teardown();
}

void TilePassButton::UpdateState() {
    const TilePassManager& manager = Manager();
    // A table that has a level id but no steps is not the default one, so the button still shows
    // for it.
    GetObject()->SetActive(manager.Active() && !manager.CurrentLevelRewards().IsDefault());
    shineEffect->SetActive(manager.RewardAvailable());
}

void TilePassButton::OpenTilePassScreen() {
    OpenScreen();
    GameUI::I->OpenScreen(GameScreenType::TilePass);
}

}  // namespace Qivra::TilePass
