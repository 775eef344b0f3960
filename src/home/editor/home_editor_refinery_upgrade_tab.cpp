/*
 * Shows and sells the upgrades of the selected tile's refinery, with a header on its current tier.
 * The tab's Setup reads the refinery, its upgrade table and its save record, then refreshes the
 * cards, which read all three back through the tab. Pressing a card refreshes it, pays and calls
 * Select, which upgrades the tile and runs the tab's Setup again, so cards and header move on
 * together. Amounts with inline icons are written from loading callbacks, which may run after the
 * method that asked for them has returned.
 */
#include "home/editor/home_editor_refinery_upgrade_tab.h"

#include <algorithm>

#include "engine/core/enum.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/time_parser.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_upgrade_card.h"
#include "home/items/home_refinery_data.h"
#include "home/level/home_level.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery_data.h"
#include "refining/upgrades/refinery_upgrade_data.h"
#include "refining/upgrades/resource_requirement.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(HomeEditorRefineryUpgradeTabCard);
REGISTER_COMPONENT(HomeEditorRefineryUpgradeTab, HomeEditorTab);

namespace {

constexpr char PLACE[] = "Home Editor Refinery Upgrade";
constexpr char PRESTIGE_SPRITE_ASSET[] = "SpriteAssets/UI/Prestige.asset";

using Qivra::Data::RefineryUpgradeData;

// A missing table counts as 0 entries, so WriteTexts can clamp its level to 0 without touching a
// null pointer.
int Steps(const RefineryUpgradeData* upgrades, HomeGroundTile::RefineryUpgradeType type) {
    if (!upgrades) return 0;
    return static_cast<int>(type == HomeGroundTile::RefineryUpgradeType::Production
                                ? upgrades->ProductionTimeUpgrades().size()
                                : upgrades->ConversionRateUpgrades().size());
}

/// Writes "amount<icon>" of a product once its text icons have loaded.
void WriteProductAmount(const Ref<Text>& label, const std::string& productKey, int amount) {
    // Two loads are chained, because the product names its sheet and the sheet's name goes into
    // the tag. The label is handed along with both callbacks and amount is captured by value, as
    // the callbacks can outlive this call. If either load gives nothing, the label keeps its
    // earlier text.
    AssetManager::Assets().GetProductData(
        productKey, {label, [label, amount](Asset<ProductData> product) {
                         if (!product) return;
                         product->GetSpriteAsset({label, [label, amount](Asset<SpriteAsset> sheet) {
                                                      if (!sheet) return;
                                                      label->SetText(MathExt::FormatNumber(amount, RoundingType::Down) +
                                                                     Labels::SpriteTag(sheet->Name()));
                                                  }});
                     }});
}

}  // namespace

// A card

void HomeEditorRefineryUpgradeTabCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("rect", rect);
    fields("infoPopup", infoPopup);
    fields("titleText", titleText);
    fields("button", button);
    fields("backgroundImage", backgroundImage);
    fields("descriptionBackgroundImage", descriptionBackgroundImage);
    fields("descriptionTitleText", descriptionTitleText);
    fields("requirementHolder", requirementHolder);
    fields("requirementBackgroundImage", requirementBackgroundImage);
    fields("requirementsTitleText", requirementsTitleText);
    // Optional because only the conversion line fills these two; WriteTexts tests each for null
    // before using it.
    fields.Optional("upgradedProductMultipleResources", upgradedProductMultipleResources);
    fields.Optional("productLabel", productLabel);
    fields.Inspect("available", _available);
    fields.Inspect("maxedOut", _maxedOut);
    fields.Inspect("locked", _locked);
    fields.Method("SelectButton", &HomeEditorRefineryUpgradeTabCard::SelectButton);
}

void HomeEditorRefineryUpgradeTabCard::Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorRefineryUpgradeTab> tab) {
    _screen = screen;
    _tab = tab;
    // Written once here rather than in Refresh, since a card keeps its type and so its title for
    // good.
    titleText->SetText(
        Localize(type == RefineryUpgradeType::Production ? "productionTimeTitle" : "conversionRateTitle"));
}

void HomeEditorRefineryUpgradeTabCard::OnDeactivated() {
    // Ends the subscription made for this card, so a later change no longer calls Refresh while
    // the card is inactive.
    _cost.Unsubscribe(this);
    Component::OnDeactivated();
}

void HomeEditorRefineryUpgradeTabCard::Refresh() {
    // WriteTexts and UpdateRequirements dereference the tab's data without a test, so this guard
    // covers them both. The data is null until the tab's Setup has found a refinery.
    // UpdateRequirements has to run before Paint, because it sets the _available that Paint reads.
    if (!_tab || !_tab->RefineryData()) return;
    WriteTexts();
    UpdateRequirements();
    Paint();
}

void HomeEditorRefineryUpgradeTabCard::WriteTexts() {
    const RefineryData& data = *_tab->RefineryData();
    const RefineryUpgradeData* upgrades = _tab->UpgradeData().Get();
    if (type == RefineryUpgradeType::Production) {
        const int entries = Steps(upgrades, type);
        // Previews the level after the next purchase, held at the last entry. With 10 entries,
        // progress level 3 shows the duration of level 4, and level 10 stays at 10. A refinery
        // that cannot be upgraded shows level 0.
        const int level = data.upgradable ? std::min(entries, _tab->UpgradeSaveData()->GetProgressLevel() + 1) : 0;
        descriptionTitleText->SetText(TimeParser::SecondsText(data.GetUpgradeDuration(level)));
        return;
    }
    // What one refine makes and takes once the next conversion step is bought.
    const std::vector<ProductInfo> products = data.GetProductsCurrent();
    const std::vector<ResourceCollection> requirements = data.GetRequirementsCurrent();
    // The current values are the fallback: they stay on the card when no further conversion step
    // is found. An empty product or requirement list gives an amount of 0 or an empty collection,
    // so front() is never called on an empty vector.
    int amount = products.empty() ? 0 : products.front().amount;
    ResourceCollection inputs = requirements.empty() ? ResourceCollection{} : requirements.front();
    if (data.upgradable && upgrades) {
        if (const auto next = upgrades->FindNextConversionUpgrade(data.refineryType)) {
            amount = next->productAmount;
            inputs = next->productRequirements;
        }
    }
    // The conversion line says what it gives through the product label and the resource widget, so
    // the plain text line is emptied.
    descriptionTitleText->SetText("");
    // The amount may be the next step's, but the product key is the current one.
    if (productLabel && !products.empty()) WriteProductAmount(productLabel, products.front().productKey, amount);
    if (upgradedProductMultipleResources) upgradedProductMultipleResources->Setup(inputs);
}

UpgradeCardLook HomeEditorRefineryUpgradeTabCard::Look() {
    return {.maxedText = Localize("max"), .lockedText = [](int tier) {
                return fmt::format("{0} {1}<sprite=\"Lock\" index=0>", Localize("tier"), tier + 1);
            }};
}

void HomeEditorRefineryUpgradeTabCard::UpdateRequirements() {
    const RefineryData& data = *_tab->RefineryData();
    const RefineryUpgradeData* upgrades = _tab->UpgradeData().Get();
    const RefineryUpgradeSaveData& saved = *_tab->UpgradeSaveData();
    bool locked = false;
    _requiredTier = 0;
    // Start without a price or a required tier, so that a branch which sets none does not leave
    // those of the step shown before.
    _cost.Clear();
    if (!data.upgradable || !upgrades) {
        _maxedOut = true;
    } else if (type == RefineryUpgradeType::Conversion) {
        const std::optional<Qivra::Data::ConversionRateUpgrade> conversion =
            upgrades->FindNextConversionUpgrade(data.refineryType);
        // With 5 conversion entries the line counts as bought out from tierUpgradeLevel 4 on, or
        // earlier if no next step is found. The price is still set below in the first case;
        // UpgradeCardStateOf is given the flag along with it.
        _maxedOut = !conversion || saved.tierUpgradeLevel >= Steps(upgrades, type) - 1;
        if (conversion) {
            _cost.Set(conversion->upgradeRequirements.resourceRequirements.resources,
                      conversion->upgradeRequirements.ticketRequirement);
            _requiredTier = conversion->requiredTier;
            // Tiers count from 0 here. A step with requiredTier 2 is locked at saved tier 1 and
            // opens at tier 2.
            locked = saved.tier < _requiredTier;
        }
    } else {
        const int level = saved.GetProgressLevel();
        const int entries = Steps(upgrades, type);
        // The production level is also the index of the next step to buy. With 10 entries, level 9
        // buys the last one and level 10 is bought out. The index below is clamped to 9 so that a
        // finished line still reads a valid entry, and an empty table is skipped because its clamp
        // would give -1.
        _maxedOut = level >= entries;
        if (entries > 0) {
            const auto& step = upgrades->ProductionTimeUpgrades()[std::min(level, entries - 1)].upgradeRequirements;
            _cost.Set(step.resourceRequirements.resources, step.ticketRequirement);
        }
    }
    // A step without a price is not sold.
    const UpgradeCardState state = UpgradeCardStateOf(_maxedOut, locked, _cost);
    // Taken from the resulting state rather than from the local flag, so that SelectButton reacts
    // to what the card actually shows.
    _locked = state == UpgradeCardState::Locked;
    _requirementsFound = _locked || state == UpgradeCardState::Priced;
    _available = _card.Show(Look(), state,
                            UpgradeCardParts::WithHolder(button, requirementsTitleText, requirementHolder, *_screen,
                                                         this, {this, &HomeEditorRefineryUpgradeTabCard::Refresh}),
                            _cost, _requiredTier);
}

void HomeEditorRefineryUpgradeTabCard::Paint() {
    _screen->PaintCard(_available, {backgroundImage}, {descriptionBackgroundImage, requirementBackgroundImage});
}

void HomeEditorRefineryUpgradeTabCard::SelectButton() {
    const Ref<HomeGroundTile> tile = _screen ? _screen->SelectedTile() : nullptr;
    if (!tile || !tile->RefinerySpawned() || !_tab || !_tab->RefineryData()) return;
    // The player may have gathered or spent since the card was drawn.
    Refresh();
    if (_maxedOut) return;
    if (_available) {
        // Payment has to come before Select, since Select refreshes this card and replaces _cost
        // with the price of the following step. A failed payment leaves the refinery as it was.
        if (!_cost.Pay(PLACE)) return;
        return Select();
    }
    if (_locked) return infoPopup->Show(Localize("unlockTier"));
    // Neither bought out, locked nor priced: there is no cost to fall short of, so the press does
    // nothing.
    if (!_requirementsFound) return;
    _cost.OfferShortfall(_screen, rect, infoPopup, {this, &HomeEditorRefineryUpgradeTabCard::OnTicketButtonSelect});
}

void HomeEditorRefineryUpgradeTabCard::OnTicketButtonSelect() {
    // This is the callback given to OfferShortfall, and it applies the upgrade without calling
    // Pay. Select goes first because it refreshes the card: the flags and the cost used below then
    // describe the following step, and its ticket price is followed only if that step is neither
    // locked nor bought out.
    Select();
    const bool upgradable = _tab && _tab->RefineryData() && _tab->RefineryData()->upgradable;
    _cost.FollowTicketPrice(_screen, rect, upgradable && !_maxedOut && !_locked);
}

void HomeEditorRefineryUpgradeTabCard::Select() {
    const Ref<HomeGroundTile> tile = _screen ? _screen->SelectedTile() : nullptr;
    if (!tile || !tile->CurrentRefineryData()) return;
    tile->UpgradeRefinery(type);
    // Runs the whole tab's Setup, not just this card's Refresh, because an upgrade can also change
    // the header and the other card, for instance by reaching the tier that unlocks a conversion
    // step.
    if (_tab) _tab->Setup(false);
    // Fetched again after the upgrade, so that the event carries what the tile holds now.
    const Asset<HomeRefineryData> data = tile->CurrentRefineryData();
    const bool production = type == RefineryUpgradeType::Production;
    if (const Ref<HomeLevel> level = HomeLevel::Current()) {
        (production ? level->OnHomeRefineryUpgradeProduction : level->OnHomeRefineryUpgradeConversion).Raise(data);
    }
    GameManager::InterstitialTime(production ? "ad_interstitial_home_upgrade_refinery_production"
                                             : "ad_interstitial_home_upgrade_refinery_conversion");
}

// The tab

void HomeEditorRefineryUpgradeTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("refineryIcon", refineryIcon);
    fields("refineryTierText", refineryTierText);
    fields("currentTimeLabel", currentTimeLabel);
    fields("currentProductAmountLabel", currentProductAmountLabel);
    fields("currentBonusAmountLabel", currentBonusAmountLabel);
    fields("prestigeAmount", prestigeAmount);
    fields("bonusAmountContent", bonusAmountContent);
    fields("progressBarFillNext", progressBarFillNext);
    fields("progressBarFillCurrent", progressBarFillCurrent);
    fields("currentProductIcon", currentProductIcon);
    fields("upgradeCards", upgradeCards);
    fields("currentProductResourceRequirements", currentProductResourceRequirements);
}

UIType HomeEditorRefineryUpgradeTab::GetUIType() const {
    if (!GameUI::I || !_refineryData) return UIType::Default;
    // The key is built from the enum's name, so refinery types and the provider's keys have to be
    // renamed together.
    return GameUI::I->GetUITypeProvider().Get("Refinery." + EnumName(_refineryData->refineryType));
}

void HomeEditorRefineryUpgradeTab::Initialize(Ref<HomeEditorScreen> screen) {
    HomeEditorTab::Initialize(screen);
    for (const Ref<HomeEditorRefineryUpgradeTabCard>& card : upgradeCards) card->Initialize(screen, this);
}

void HomeEditorRefineryUpgradeTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    // Every dereference of the tile's data below relies on this test.
    if (!tile || !tile->CurrentRefineryData() || !tile->CurrentRefineryData()->GetRefineryData()) return;
    const HomeRefineryData& item = *tile->CurrentRefineryData();
    _refineryData = item.GetRefineryData();
    _refineryUpgradeData = _refineryData->upgradeData;
    // A refinery prepares its kind's tables as it spawns; until it stands the tab prepares them itself.
    if (!tile->RefinerySpawned()) {
        _refineryData->Setup();
        if (_refineryData->UpgradesApply()) _refineryData->UpdateRefineryData();
    }
    GameSave& game = *SaveManager::I->Game();
    // Looked up before GetRefineryUpgrade, so that a missing record is still seen as missing. Only
    // then is the game saved; reopening the tab for a type that has its record writes nothing.
    const bool created = !game.RefineryUpgrades().Find(_refineryData->refineryType);
    _upgradeSaveData = game.GetRefineryUpgrade(_refineryData->refineryType);
    if (created) game.Save(true);
    _homeEditorScreen->SetTitle("Upgrade " + item.Title());
    refineryIcon->SetSprite(item.GetSprite());
    // Must follow the assignments of _refineryData, _refineryUpgradeData and _upgradeSaveData,
    // which the cards read through the tab.
    for (const Ref<HomeEditorRefineryUpgradeTabCard>& card : upgradeCards) card->Refresh();
    UpdateInfoData();
}

void HomeEditorRefineryUpgradeTab::UpdateInfoData() {
    if (!_refineryData || !_upgradeSaveData) return;
    const ::RefineryData& data = *_refineryData;
    const RefineryUpgradeData* upgrades = _refineryUpgradeData.Get();
    const int progress = _upgradeSaveData->progress;
    const int tier = _upgradeSaveData->tier;
    const bool upgradable = data.upgradable && upgrades;
    constexpr int STEPS = RefineryUpgradeSaveData::MAX_PROGRESS;

    const int prestige = upgrades ? upgrades->PrestigePerTier() : 0;
    // Divided as floats so that a partly filled last tier still counts. If MAX_PROGRESS were 5, 12
    // entries would make 2.4 tiers: the prestige is shown at tier 2 and hidden at tier 3.
    const float tiers = upgrades ? static_cast<float>(upgrades->ProductionTimeUpgrades().size()) / STEPS : 0;
    const bool prestigeShown = upgradable && prestige >= 1 && tiers > static_cast<float>(tier);
    prestigeAmount->GetObject()->SetActive(prestigeShown);
    if (prestigeShown) {
        // The reward grows with the tier being reached. At 3 prestige per tier, a refinery at tier
        // 1 shows 3 * 2 = 6.
        const int next = prestige * (tier + 1);
        AssetManager::LoadSpriteAsset(
            PRESTIGE_SPRITE_ASSET, {this, [this, next](auto) {
                                        prestigeAmount->SetText(fmt::format("{0}<sprite=\"Prestige\" index=0>", next));
                                    }});
    }

    // Strictly greater, so progress equal to STEPS still draws a bar and a tier number; the end
    // comes one past it.
    const bool atEnd = !upgradable || progress > STEPS;
    // An empty optional tells the bar that there is no step left to show.
    ShowTierBar(progressBarFillNext, progressBarFillCurrent, _progressBarRoutines,
                atEnd ? std::nullopt : std::optional<TierBarStep>({.step = progress, .steps = STEPS}));
    refineryTierText->SetText(atEnd ? Localize("max") : fmt::format("{0} {1}", Localize("tier"), tier + 1));
    if (GetUIType() != UIType::New) currentTimeLabel->SetText(TimeParser::SecondsText(data.RefiningDuration()));

    const std::vector<ResourceCollection> requirements = data.GetRequirements(0);
    if (!requirements.empty()) currentProductResourceRequirements->Setup(requirements.front());
    const std::vector<ProductInfo> products = data.GetProducts(0);
    if (!products.empty()) {
        const ProductInfo shown = products.front();
        for (const Ref<Text>& label : currentProductAmountLabel)
            WriteProductAmount(label, shown.productKey, shown.amount);
        // One load serves all the icons, which show the same first product. The sprite arrives in
        // a nested callback, and the icons keep their earlier picture until then.
        AssetManager::Assets().GetProductData(
            shown.productKey, {this, [this](Asset<ProductData> product) {
                                   if (!product) return;
                                   product->GetSprite({this, [this](Asset<Sprite> sprite) {
                                                           for (const Ref<Image>& icon : currentProductIcon)
                                                               icon->SetSprite(sprite);
                                                       }});
                               }});
    }

    const int bonus = upgrades ? upgrades->BonusPerTier() : 0;
    bonusAmountContent->SetActive(upgradable && bonus >= 1);
    if (upgradable && bonus >= 1) SetCurrentBonusInfo(tier, bonus);
}

void HomeEditorRefineryUpgradeTab::SetCurrentBonusInfo(int tier, int bonusPerTier) {
    // The bonus builds up per tier from 0: at 5 per tier, tier 0 reads "+0%" and tier 2 reads
    // "+10%".
    currentBonusAmountLabel->SetText(fmt::format("+{0}%", tier * bonusPerTier));
}
