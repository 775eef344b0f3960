/*
 * Shows and sells the next upgrade step of the resource on the selected tile. A step inside a tier
 * uses one card with a progress bar, while a step to the next tier puts the current tier's card
 * beside the next one's. Open notes whether the home tutorial runs, then Setup reads the step,
 * sets its cost, fills one of the two layouts and lets the shared card logic decide on
 * availability. SelectButton pays and calls Select, which upgrades the tile and then either runs
 * Setup again or advances the tutorial. Initialize has to come first, because it records the
 * positions that the layout returns to.
 */
#include "home/editor/home_editor_resource_upgrade_tab.h"

#include <algorithm>
#include <cmath>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_upgrade_card.h"
#include "home/items/home_resource_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_data.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(HomeEditorResourceUpgradeTab, HomeEditorTab);

namespace {

constexpr char PLACE[] = "Home Editor Upgrade";
constexpr char TINY_AXE_SPRITE_ASSET[] = "SpriteAssets/UI/TinyAxe.asset";
constexpr char CLOCK_SPRITE_ASSET[] = "SpriteAssets/UI/Clock.asset";
// Heights for the progress bar and the icon while the price line is hidden; PlacePriceLine swaps
// them with the positions recorded in Initialize.
constexpr float FREE_STEP_BAR_Y = -120;
constexpr float FREE_STEP_ICON_Y = 0;

}  // namespace

void HomeEditorResourceUpgradeTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("upgradeCardHolder", upgradeCardHolder);
    fields("upgradeCardRect", upgradeCardRect);
    fields("upgradeButton", upgradeButton);
    fields("upgradeInfoPopup", upgradeInfoPopup);
    fields("upgradeBackgroundImage", upgradeBackgroundImage);
    fields("upgradeTitleText", upgradeTitleText);
    fields("upgradeDescriptionBackgroundImage", upgradeDescriptionBackgroundImage);
    fields("upgradeRequirementBackgroundImage", upgradeRequirementBackgroundImage);
    fields("upgradeDescriptionHolder", upgradeDescriptionHolder);
    fields("upgradeDescriptionTitleText", upgradeDescriptionTitleText);
    fields("upgradeResourceIconRect", upgradeResourceIconRect);
    fields("upgradeResourceIconImage", upgradeResourceIconImage);
    fields("upgradeProgressBarRect", upgradeProgressBarRect);
    fields("upgradeProgressBarFillNext", upgradeProgressBarFillNext);
    fields("upgradeProgressBarFillCurrent", upgradeProgressBarFillCurrent);
    fields("upgradeLevelText", upgradeLevelText);
    fields("upgradeTimeText", upgradeTimeText);
    fields("upgradeSizeText", upgradeSizeText);
    fields("upgradeRequirementHolder", upgradeRequirementHolder);
    fields("upgradeRequirementsTitleText", upgradeRequirementsTitleText);
    fields("currentCardHolder", currentCardHolder);
    fields("currentTitleText", currentTitleText);
    fields("currentResourceIconImage", currentResourceIconImage);
    fields("currentCapacityText", currentCapacityText);
    fields("currentLevelText", currentLevelText);
    fields("currentTimeText", currentTimeText);
    fields("nextCardHolder", nextCardHolder);
    fields("nextCardRect", nextCardRect);
    fields("nextButton", nextButton);
    fields("nextInfoPopup", nextInfoPopup);
    fields("nextTitleText", nextTitleText);
    fields("nextTileResourceImage", nextTileResourceImage);
    fields("nextBackgroundImage", nextBackgroundImage);
    fields("nextPrestigeHolder", nextPrestigeHolder);
    fields("nextPrestigeBackgroundImage", nextPrestigeBackgroundImage);
    fields("nextPrestigeTitleText", nextPrestigeTitleText);
    fields("nextProgressBarFillNext", nextProgressBarFillNext);
    fields("nextProgressBarFillCurrent", nextProgressBarFillCurrent);
    fields("nextSizeText", nextSizeText);
    fields("nextRequirementBackgroundImage", nextRequirementBackgroundImage);
    fields("nextCapacityText", nextCapacityText);
    fields("nextLevelText", nextLevelText);
    fields("nextTimeText", nextTimeText);
    fields("nextRequirementsTitleText", nextRequirementsTitleText);
    fields.Inspect("available", _available);
    fields.Inspect("tierUpgrade", _tierUpgrade);
    fields.Inspect("maxedOut", _maxedOut);
    fields.Inspect("requirementsFound", _requirementsFound);
    fields.Method("SelectButton", &HomeEditorResourceUpgradeTab::SelectButton);
}

void HomeEditorResourceUpgradeTab::Initialize(Ref<HomeEditorScreen> screen) {
    HomeEditorTab::Initialize(screen);
    // Recorded before PlacePriceLine has moved anything, so these are the positions the card was
    // laid out with.
    _initialUpgradeProgressBarPosition = upgradeProgressBarRect->AnchoredPosition().y;
    _initialUpgradeResourceIconPosition = upgradeResourceIconRect->AnchoredPosition().y;
}

void HomeEditorResourceUpgradeTab::Open(TabOpening how, Action<> callback) {
    // Read before the base class opens the tab, so that a Setup run from there already knows
    // whether steps are free. The value is kept until the next Open, so Setup and Select agree
    // even if the tutorial moves on in between.
    _tutorial = SaveManager::I->Home()->IsTutorial();
    HomeEditorTab::Open(how, std::move(callback));
}

void HomeEditorResourceUpgradeTab::OnDeactivated() {
    _cost.Unsubscribe(this);
    HomeEditorTab::OnDeactivated();
}

void HomeEditorResourceUpgradeTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    // Dropped before the early return below, so that a tab whose tile has no resource does not go
    // on listening for the price of the previous one.
    _cost.Unsubscribe(this);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile || !tile->CurrentResourceData()) return;
    const Asset<HomeResourceData> data = tile->CurrentResourceData();
    const int tier = tile->CurrentResourceTier();
    const int upgrade = tile->CurrentResourceUpgrade();
    _homeEditorScreen->SetTitle("Upgrade " + data->Title());
    const ResourceStep step = data->GetRequirements(tier, upgrade);
    _tierUpgrade = step.tierUpgrade;
    _maxedOut = step.maxedOut;
    // A tier whose price table is empty has no price to charge, so its step is not for sale rather than free.
    _requirementsFound = !_maxedOut && step.price.has_value();
    // Every step is free while the home tutorial runs.
    if (_tutorial || !step.price) {
        _cost.Clear();
    } else {
        _cost.Set(&*step.price);
    }
    const auto& tiers = data->Tiers();
    // Exactly one layout is visible: the single card for a step inside the tier, or the current
    // and next cards for a tier upgrade. The price text and button chosen below belong to the same
    // layout.
    upgradeCardHolder->SetActive(!_tierUpgrade);
    currentCardHolder->SetActive(_tierUpgrade);
    nextCardHolder->SetActive(_tierUpgrade);
    const Ref<Text> priceText = _tierUpgrade ? nextRequirementsTitleText : upgradeRequirementsTitleText;
    const Ref<CustomButton> button = _tierUpgrade ? nextButton : upgradeButton;
    if (_tierUpgrade) {
        ShowTierCards(tiers, tier);
    } else {
        ShowInTierCard(tiers, tier, upgrade);
    }
    // Emptied before _card.Show runs, so a price from an earlier step cannot linger, and Show can
    // still write its own text, such as the one for a bought out resource.
    if (!_requirementsFound) priceText->SetText("");
    // A resource tile's steps are never locked, and a free one is bought for nothing.
    _available = _card.Show({.maxedText = Localize("max"), .freeIsSold = _requirementsFound},
                            UpgradeCardStateOf(_maxedOut, false, _cost),
                            {.button = button,
                             .priceText = priceText,
                             // The tutorial's free steps keep their (empty) price line; only a step that is free by
                             // its price loses it.
                             .showPriceLine = [this](bool shown) { PlacePriceLine(shown || _tutorial); },
                             .enough = _homeEditorScreen->AvailableColor(),
                             .shortOf = _homeEditorScreen->UnavailableColor(),
                             .owner = this,
                             .refresh = {this, &HomeEditorResourceUpgradeTab::Refresh}},
                            _cost);
    // Comes after _card.Show because the colours depend on the _available it has just returned.
    Paint();
}

/// The step to the next tier: this tier's card beside the next one's, with the prestige that the next one gives.
void HomeEditorResourceUpgradeTab::ShowTierCards(const std::vector<HomeResourceTier>& tiers, int tier) {
    // Tiers count from 0 in the data and from 1 on screen: at tier 0 the cards read "Tier 1" and
    // "Tier 2". tiers[tier + 1] has to exist, so this is called for a tier upgrade only.
    currentTitleText->SetText(fmt::format("Tier {0}", tier + 1));
    currentResourceIconImage->SetSprite(tiers[tier].sprite);
    nextTitleText->SetText(fmt::format("Tier {0}", tier + 2));
    nextTileResourceImage->SetSprite(tiers[tier + 1].sprite);
    const int prestige = tiers[tier + 1].prestigeAmount;
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/Prestige.asset",
        {this, [this, prestige](auto) {
             nextPrestigeTitleText->SetText(fmt::format("{0}<sprite=\"Prestige\" index=\"0\">", prestige));
         }});
    WriteTierTexts(tiers[tier], TierCard::Current, 0);
    WriteTierTexts(tiers[tier + 1], TierCard::Next, 0);
    nextPrestigeHolder->SetActive(_requirementsFound && prestige >= 1);
    // Shows the new tier with its first segment about to be gained and nothing owned yet. A tier
    // with 4 requirements has 5 segments, so the next fill is 0.2.
    nextProgressBarFillNext->SetFillAmount(1.0f / static_cast<float>(tiers[tier + 1].upgradeRequirements.size() + 1));
    nextProgressBarFillCurrent->SetFillAmount(0);
    // The single card is hidden now, so its pulse is stopped before the other bar's starts. Each
    // bar has its own token, which lets one be stopped without touching the other.
    StopPulse(upgradeProgressBarFillNext, _progressBarRoutinesCurrent);
    PulseBar(nextProgressBarFillNext, _progressBarRoutinesNext);
}

/// A step within the tier: one card, its bar filled to the step.
void HomeEditorResourceUpgradeTab::ShowInTierCard(const std::vector<HomeResourceTier>& tiers, int tier, int upgrade) {
    upgradeTitleText->SetText(fmt::format("{0} {1}", Localize("tier"), tier + 1));
    upgradeResourceIconImage->SetSprite(tiers[tier].sprite);
    WriteTierTexts(tiers[tier], TierCard::InTier, upgrade + 1);
    upgradeDescriptionHolder->SetActive(_requirementsFound);
    // A tier has one segment more than it has requirements, since reaching the tier already gives
    // the first. With 4 requirements a segment is 0.2, so at upgrade 1 the owned part is 0.4 and
    // the next step reaches 0.6.
    const float segment = 1.0f / static_cast<float>(tiers[tier].upgradeRequirements.size() + 1);
    upgradeProgressBarFillNext->SetFillAmount(segment * static_cast<float>(upgrade + 2));
    upgradeProgressBarFillCurrent->SetFillAmount(segment * static_cast<float>(upgrade + 1));
    StopPulse(nextProgressBarFillNext, _progressBarRoutinesNext);
    // A bought out resource has no next segment to point at, so its bar stays still.
    if (_maxedOut) {
        StopPulse(upgradeProgressBarFillNext, _progressBarRoutinesCurrent);
    } else {
        PulseBar(upgradeProgressBarFillNext, _progressBarRoutinesCurrent);
    }
}

void HomeEditorResourceUpgradeTab::Paint() {
    _homeEditorScreen->PaintCard(_available, {upgradeBackgroundImage, nextBackgroundImage},
                                 {upgradeDescriptionBackgroundImage, upgradeRequirementBackgroundImage,
                                  nextPrestigeBackgroundImage, nextRequirementBackgroundImage});
}

void HomeEditorResourceUpgradeTab::PlacePriceLine(bool shown) {
    const auto placeY = [](const Ref<RectTransform>& rect, float y) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
    // Sets absolute heights instead of shifting by an offset, so repeated calls with the same
    // value change nothing. Just the single card's widgets are moved; the tier layout is left
    // alone.
    placeY(upgradeProgressBarRect, shown ? _initialUpgradeProgressBarPosition : FREE_STEP_BAR_Y);
    placeY(upgradeResourceIconRect, shown ? _initialUpgradeResourceIconPosition : FREE_STEP_ICON_Y);
    upgradeRequirementHolder->SetActive(shown);
}

std::string HomeEditorResourceUpgradeTab::RegrowthText(int seconds) {
    // A negative value is raised to 0 first, because the remainder of a negative number would be
    // negative in C++.
    return TimeParser::MinutesText(std::max(seconds, 0) % 3600, 2) + "<sprite=\"Clock\" index=0>";
}

void HomeEditorResourceUpgradeTab::WriteTierTexts(const HomeResourceTier& tier, TierCard card, int nodes) {
    if (!tier.resourceData) return;
    const ResourceData& resource = *tier.resourceData;
    // The yield of one node, rounded down, and the capacity is that yield times the tier's nodes.
    // A mean health of 5 and 2.5 resources per damage give 12.5, so size is 12; with 4
    // requirements there are 5 nodes and capacity is 60. At upgrade 1 the single card passes nodes
    // = 2 and reads "24/60".
    const int size = static_cast<int>(std::floor(resource.health.GetMean() * resource.resourcesPerDamage.GetMean()));
    const int capacity = size * static_cast<int>(tier.upgradeRequirements.size() + 1);
    const int regrowth = static_cast<int>(resource.regenerationRate.GetMean());
    const std::string level =
        fmt::format("{0}{1}<sprite=\"TinyAxe\" index=0>", Localize("lvl"), resource.requiredToolLevel + 1);
    const std::string time = RegrowthText(regrowth);
    // Copied, as are the label references below, because the loading callbacks may run after this
    // method has returned and must not depend on its reference parameters.
    const std::string sheet = resource.spriteAsset;
    const Ref<Text> levelText = card == TierCard::InTier    ? upgradeLevelText
                                : card == TierCard::Current ? currentLevelText
                                                            : nextLevelText;
    const Ref<Text> timeText = card == TierCard::InTier    ? upgradeTimeText
                               : card == TierCard::Current ? currentTimeText
                                                           : nextTimeText;
    AssetManager::LoadSpriteAsset(TINY_AXE_SPRITE_ASSET,
                                  {levelText, [levelText, level](auto) { levelText->SetText(level); }});
    AssetManager::LoadSpriteAsset(CLOCK_SPRITE_ASSET, {timeText, [timeText, time](auto) { timeText->SetText(time); }});
    const Ref<Text> sizeText = upgradeSizeText;
    const Ref<Text> nextSize = nextSizeText;
    const Ref<Text> gainText = upgradeDescriptionTitleText;
    // For the single card this picks the next card's text, but the callback does not write it in
    // that case.
    const Ref<Text> capacityText = card == TierCard::Current ? currentCapacityText : nextCapacityText;
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/LevelResources/" + sheet + ".asset",
        {this, [=](auto) {
             if (card == TierCard::InTier) {
                 // The single card shows what is owned out of the capacity, and the gain of one
                 // step in its description. The tier cards show the capacity, and the next one
                 // also what its first node gives.
                 sizeText->SetText(fmt::format("{0}/{1}<sprite=\"{2}\" index=0>", size * nodes, capacity, sheet));
                 gainText->SetText(fmt::format("{0}<sprite=\"{1}\" index=0>", size, sheet));
             } else {
                 if (card == TierCard::Next)
                     nextSize->SetText(fmt::format("{0}/{1}<sprite=\"{2}\" index=0>", size, capacity, sheet));
                 capacityText->SetText(
                     fmt::format("<size=50%>Max</size><br>{0}<sprite=\"{1}\" index=0>", capacity, sheet));
             }
         }});
}

void HomeEditorResourceUpgradeTab::SelectButton() {
    // Also stops presses on a bought out resource, as _requirementsFound is false then.
    if (!_requirementsFound) return;
    // Worked out again at the press, since what the player owns may have changed since the card
    // was drawn.
    _available = _cost.Free() || _cost.Affordable();
    if (_available) {
        // A free step skips Pay altogether. For a priced one, a failed payment ends here and the
        // resource is not upgraded.
        if (!_cost.Free() && !_cost.Pay(PLACE)) return;
        return Select();
    }
    // The resource tab's tooltip is not localised.
    _cost.OfferShortfall(_homeEditorScreen, _tierUpgrade ? nextCardRect : upgradeCardRect,
                         _tierUpgrade ? nextInfoPopup : upgradeInfoPopup,
                         {this, &HomeEditorResourceUpgradeTab::OnTicketButtonSelect}, "Missing Resources");
}

void HomeEditorResourceUpgradeTab::OnTicketButtonSelect() {
    // Runs first so that, outside the tutorial, Setup has already moved on to the following step.
    // _tierUpgrade then picks the card of the layout now on screen, and _maxedOut tells whether
    // there is another price to follow.
    Select();
    _cost.FollowTicketPrice(_homeEditorScreen, _tierUpgrade ? nextCardRect : upgradeCardRect, !_maxedOut);
}

void HomeEditorResourceUpgradeTab::Select() {
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile || !tile->CurrentResourceData()) return;
    // Taken before the upgrade, so the event names the resource that the step was bought for.
    const Asset<HomeResourceData> data = tile->CurrentResourceData();
    tile->UpgradeResource();
    if (const Ref<HomeLevel> level = HomeLevel::Current()) level->OnHomeResourceUpgrade.Raise(data);
    // The tutorial's next step leads away from this tab, which keeps what it showed meanwhile.
    if (!_tutorial) return Setup(false);
    using Step = HomeTutorialSteps;
    // The second Advance is tried only if the first returns false, so one upgrade moves the
    // tutorial by one step at most.
    HomeTutorialManager::Advance(Step::UpgradeFirstTreeResource, Step::SelectSecondTreeResourceTileForUpgrade) ||
        HomeTutorialManager::Advance(Step::UpgradeSecondTreeResource, Step::OpenPrestigeThree);
}
