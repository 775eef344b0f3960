/*
 * Shows what the next level of a limited refinery brings and costs, and buys it. Open and each
 * later change of level run SetupLevelLabels, which first works out the state (maximum, locked or
 * open, affordable or not) and then fills the labels and switches the widgets from it.
 * UpgradeButton pays and asks the entity to upgrade; the entity's level event then brings the
 * display up to date. Icon names load asynchronously, so their labels may be filled after the
 * rest. Subscriptions last from Open until the popup is deactivated or torn down, and closing is
 * held back while the refinery tutorial is unfinished.
 */
#include "refining/limited/ui/limited_refinery_upgrade_pop_up.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/clock/satellite.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_panel.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/limited/ui/limited_refinery_part_ui.h"
#include "refining/limited/ui/refinery_tutorial.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shop/core/shop_screen.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace Qivra::World::LimitedRefineries::UI {
namespace {

constexpr int HEADER_RESOURCES = 3;
constexpr float FADED_ALPHA = 0.5f;

// The colour comes by value, so the stored base colour stays as it is. Alpha is scaled and not
// replaced: 1 becomes 0.5 and 0.8 becomes 0.4.
Color Faded(Color color) {
    color.a *= FADED_ALPHA;
    return color;
}

// Takes the number as the player sees it, counted from 1, so callers add one to the level's index.
std::string LevelText(int number) {
    return Localize("lvlRefinery", number);
}

/// The sprite name of a resource's icon, once its sprite sheet has loaded.
void LoadIconName(ResourceType type, Action<std::string> onLoaded) {
    // The callbacks hold only the owned action, which does nothing once its owner has gone.
    AssetManager::Assets().LoadResourceData(
        type, Action<Asset<ResourceData>>::Unowned([onLoaded](Asset<ResourceData> data) {
            // Without data the action is never called, and the label that waits for the name keeps
            // its old text.
            if (!data) return;
            const std::string name = data->spriteAsset;
            // The name goes along by value and is handed on only after its sheet has answered, so
            // the receiver can put it in a tag straight away.
            AssetManager::LoadSpriteAsset(
                "SpriteAssets/LevelResources/" + name + ".asset",
                Action<Asset<SpriteAsset>>::Unowned([onLoaded, name](Asset<SpriteAsset>) { onLoaded(name); }));
        }));
}

}  // namespace

REGISTER_COMPONENT(LimitedRefineryUpgradePopUp, PopUp);

void FadableImage::Describe(Fields& fields) {
    fields("fadableImage", fadableImage);
    fields("baseColor", baseColor);
}

void FadableText::Describe(Fields& fields) {
    fields("fadableText", fadableText);
    fields("baseColor", baseColor);
}

void LimitedRefineryUpgradePopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("resourceIcon", resourceIcon);
    fields("title", title);
    fields("inputLabel", inputLabel);
    fields("outputLabel", outputLabel);
    fields("currentLevelBackground", currentLevelBackground);
    fields("currentLevelLabel", currentLevelLabel);
    fields("nextLevelBackground", nextLevelBackground);
    fields("nextLevelLabel", nextLevelLabel);
    fields("fadableImages", fadableImages);
    fields("fadableTexts", fadableTexts);
    fields("availableButtonBackground", availableButtonBackground);
    fields("unavailableButtonBackground", unavailableButtonBackground);
    fields("priceButtonLabel", priceButtonLabel);
    fields("increseLabel", increseLabel);
    fields("unlockAreaObject", unlockAreaObject);
    fields("unlockAreaLabel", unlockAreaLabel);
    fields("arrowsImage", arrowsImage);
    fields("unlockImage", unlockImage);
    fields("centredAmountLabel", centredAmountLabel);
    fields("centredLevelLabel", centredLevelLabel);
    fields("centredLevelBackground", centredLevelBackground);
    fields("infoPopup", infoPopup);
    fields("tutorial", tutorial);
    fields.Optional("closeButtons", closeButtons);
    fields.Inspect("couldBeUpgraded", _couldBeUpgraded);
    fields.Inspect("isMax", _isMax);
    fields.Method("UpgradeButton", &LimitedRefineryUpgradePopUp::UpgradeButton);
    fields.Method("BackButton", &LimitedRefineryUpgradePopUp::BackButton);
}

void LimitedRefineryUpgradePopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    GameUI::I->resourcePanel->Show(true, HEADER_RESOURCES);
    GameUI::I->ticketPanel->Show(true);
    // Tells the first display after opening to leave out the shrink and regrow that marks a change
    // of level.
    _justOpenned = true;
    // Without an entity there is nothing to show, so the labels, subscriptions and tutorial are
    // all left alone.
    if (!_currentRefineryEntity) return;
    SetupLevelLabels();
    Subscribe();
    // The saved flag is true once the tutorial is done, in which case it is put straight into its
    // finished state.
    if (SaveManager::I->Game()->RefineryTutorial()) {
        tutorial->FinishTutorial();
    } else {
        tutorial->StartTutorial();
    }
    // Removing before adding keeps a single subscription however often the popup is opened, as
    // this one isn't covered by Unsubscribe.
    tutorial->OnFinished.Remove(this, &LimitedRefineryUpgradePopUp::ShowCloseButtons);
    tutorial->OnFinished.Add(this, &LimitedRefineryUpgradePopUp::ShowCloseButtons);
}

void LimitedRefineryUpgradePopUp::Subscribe() {
    // Dropping earlier subscriptions first means a second Open without a deactivation in between
    // doesn't run the handlers twice per event.
    Unsubscribe();
    _currentRefineryEntity->OnLevelChanged.Add(this, &LimitedRefineryUpgradePopUp::SetupLevelLabels);
    if (GameManager::I) GameManager::I->satellite->OnUnavailable.Add(this, &LimitedRefineryUpgradePopUp::OnClockLost);
    _subscribed = true;
}

// Runs from both OnDeactivated and Teardown, and the flag makes the second call do nothing. The
// entity has to be the one that was subscribed to, because only the current one is released.
void LimitedRefineryUpgradePopUp::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (_currentRefineryEntity) _currentRefineryEntity->OnLevelChanged.RemoveOwner(this);
    // The manager is checked here because teardown may come when it has already gone.
    if (GameManager::I) GameManager::I->satellite->OnUnavailable.RemoveOwner(this);
}

void LimitedRefineryUpgradePopUp::OnDeactivated() {
    Unsubscribe();
    PopUp::OnDeactivated();
}

void LimitedRefineryUpgradePopUp::Teardown() {
    Unsubscribe();
    PopUp::Teardown();
}

void LimitedRefineryUpgradePopUp::SetupUpgradePosibility() {
    const LimitedRefineryEntity& entity = *_currentRefineryEntity;
    // At the maximum the current level stands in for the next, so later reads of the next level
    // still find a real entry.
    _nextLevel = entity.GetLevel();
    _currentLevel = entity.LevelIndex();
    _couldBeUpgraded = false;
    _isMax = entity.IsMaxLevel();
    // Leaves before the catalogue is asked for an entry past the last one. The affordability flag
    // then keeps its former value, which is harmless to the display because the maximum is tested
    // before it.
    if (_isMax) return;

    _nextLevel = entity.levelCatalog->At(_currentLevel + 1);
    // A resource with no entry in the save counts as 0 held.
    const auto stock = SaveManager::I->Resources()->Resources().Find(_nextLevel.price.resourceType);
    _notEnoughCurrency = (stock ? stock->amount : 0) < _nextLevel.price.amount;
    // This covers only the construction condition, not the price. A level without that condition
    // is open at once; being short of currency is kept in its own flag, as it leads to the shop
    // and not to a locked look.
    _couldBeUpgraded = !_nextLevel.availableIfConstructionCompleted || GetUnlockedBiomes();
}

// Looks for the one construction that the next level depends on. If no site has that index the
// answer is false, and if several have it the last one decides.
bool LimitedRefineryUpgradePopUp::GetUnlockedBiomes() const {
    bool completed = false;
    for (const auto& site : SaveManager::I->CurrentLevel()->Constructions()) {
        if (site->levelElementIndex == _nextLevel.constructionIndex) completed = site->completed;
    }
    return completed;
}

void LimitedRefineryUpgradePopUp::SetupSpriteIconsAndLabels() {
    // The callback holds its own reference, so the capacity it prints belongs to the entity that
    // was current when the load began.
    const Shared<LimitedRefineryEntity> entity = _currentRefineryEntity;
    Icons::Load(resourceIcon, entity->OutputResource());
    LoadIconName(entity->OutputResource(),
                 {this, [this, entity](std::string name) {
                      const std::string tag = Labels::SpriteTag(name);
                      centredAmountLabel->SetText(tag + "  " + std::to_string(entity->OutputMaxAmount()));
                      // Despite their names, both labels show the capacity for the output
                      // resource: the first at the current level, the second at the next.
                      inputLabel->SetText(tag + " " + std::to_string(entity->OutputMaxAmount()));
                      outputLabel->SetText(tag + " " + std::to_string(_nextLevel.outputMaxAmount));
                  }});
    if (_isMax) return;
    // Copied so that the icon and the amount on the button come from the same price, even if the
    // level changes while the icon loads.
    const ResourceInfo price = _nextLevel.price;
    LoadIconName(price.resourceType,
                 {this, [this, price](std::string name) {
                      // The maximum may have been reached during the load. Writing the price now
                      // would cover the text that ShowState put on the button.
                      if (_isMax) return;
                      priceButtonLabel->SetText(Labels::SpriteTag(name) + " " +
                                                MathExt::FormatNumber(price.amount, RoundingType::Down));
                  }});
}

void LimitedRefineryUpgradePopUp::SetupLevelLabels() {
    // Has to come first, as the labels, the icons and ShowState all read the fields it sets.
    SetupUpgradePosibility();
    SetupSpriteIconsAndLabels();
    title->SetText(Localize("upgrade"));
    // The refresh below and the state's pop run one after the other on the same widgets, so only the earlier
    // display's pops end here, at their full size.
    for (const Tween& pop : std::exchange(_displayPops, {})) pop.Complete();
    if (!_justOpenned) {
        const std::vector<Ref<Transform>> all = {centredAmountLabel->GetTransform(),
                                                 centredLevelBackground->GetTransform(),
                                                 centredLevelLabel->GetTransform(),
                                                 inputLabel->GetTransform(),
                                                 outputLabel->GetTransform(),
                                                 currentLevelLabel->GetTransform(),
                                                 nextLevelLabel->GetTransform(),
                                                 nextLevelBackground->GetTransform(),
                                                 currentLevelBackground->GetTransform(),
                                                 arrowsImage->GetTransform(),
                                                 unlockImage->GetTransform()};
        // Shrinks the widgets to 0 in 0.2 seconds and grows them back in 0.3. That ends at 0.5
        // seconds, just when the pop from ShowState has finished its own wait, so the two don't
        // fight over the scale.
        PopAnimation(all, 0, 1, 0);
    }
    _justOpenned = false;
    ShowState();
    ShowCloseButtons();
}

void LimitedRefineryUpgradePopUp::ShowCloseButtons() {
    // The same condition as in BackButton. If the two drifted apart, a button could be visible and
    // do nothing, or be hidden while closing is allowed.
    const bool closes = SaveManager::I->Game()->RefineryTutorial() || !CanBuy();
    for (const auto& button : closeButtons) button->SetActive(closes);
}

void LimitedRefineryUpgradePopUp::ShowState() {
    const std::vector<Ref<SceneObject>> levelWidgets = {
        inputLabel->GetObject(),     outputLabel->GetObject(), currentLevelLabel->GetObject(),
        nextLevelLabel->GetObject(), nextLevelBackground,      currentLevelBackground};
    const std::vector<Ref<SceneObject>> centred = {centredAmountLabel->GetObject(), centredLevelBackground,
                                                   centredLevelLabel->GetObject()};
    const auto show = [](const std::vector<Ref<SceneObject>>& objects, bool active) {
        for (const auto& object : objects) object->SetActive(active);
    };
    const auto transforms = [](const std::vector<Ref<SceneObject>>& objects) {
        std::vector<Ref<Transform>> result;
        for (const auto& object : objects) result.push_back(object->GetTransform());
        return result;
    };

    // At the maximum there is no next level to compare with, so one centred level replaces the
    // pair, and the area for the unlock note carries the maximum text instead.
    if (_isMax) {
        unlockAreaObject->SetActive(true);
        show(centred, true);
        show(levelWidgets, false);
        arrowsImage->SetActive(false);
        unlockImage->SetActive(false);
        increseLabel->SetActive(false);
        availableButtonBackground->SetActive(false);
        unavailableButtonBackground->SetActive(true);
        unlockAreaLabel->SetText(Localize("maxUpgrade"));
        centredLevelLabel->SetText(LevelText(_currentLevel + 1));
        priceButtonLabel->SetText(Localize("max"));
        PopAnimation(transforms(centred), 1.1f, 1, 0.5f);
        // An earlier display may have faded the widgets for a locked level, so the base colours
        // are put back before leaving.
        SetFaded(false);
        return;
    }

    show(levelWidgets, true);
    show(centred, false);
    // With level index 0 the labels read 1 and 2.
    currentLevelLabel->SetText(LevelText(_currentLevel + 1));
    nextLevelLabel->SetText(LevelText(_currentLevel + 2));
    arrowsImage->SetActive(_couldBeUpgraded);
    increseLabel->SetActive(_couldBeUpgraded);
    unlockImage->SetActive(!_couldBeUpgraded);
    unlockAreaObject->SetActive(!_couldBeUpgraded);
    // Governs only the button's look. An open level that the player can't afford gets the
    // unavailable background, yet a press still works and leads to the shop.
    const bool available = _couldBeUpgraded && !_notEnoughCurrency;
    availableButtonBackground->SetActive(available);
    unavailableButtonBackground->SetActive(!available);
    if (!_couldBeUpgraded) unlockAreaLabel->SetText(Localize("unlockNextBiome"));
    PopAnimation(transforms(levelWidgets), 1.1f, 1, 0.5f);
    SetFaded(!_couldBeUpgraded);
}

// Each call starts from the stored base colour and not from the widget's present one, so fading
// twice doesn't darken the widget further and unfading restores it exactly.
void LimitedRefineryUpgradePopUp::SetFaded(bool faded) {
    for (const FadableImage& image : fadableImages) {
        if (image.fadableImage) image.fadableImage->SetColor(faded ? Faded(image.baseColor) : image.baseColor);
    }
    for (const FadableText& text : fadableTexts) {
        if (text.fadableText) text.fadableText->SetColor(faded ? Faded(text.baseColor) : text.baseColor);
    }
}

// Scales to startScale and then to endScale; the widget isn't set to startScale at once but moves
// there in 0.2 seconds. With 1.1, 1 and a wait of 0.5, it swells and settles within one second.
// The tweens run in unscaled time, so a slowed or paused game doesn't hold them up, and each is
// kept so that the next display can complete it.
void LimitedRefineryUpgradePopUp::PopAnimation(const std::vector<Ref<Transform>>& rectObjects, float startScale,
                                               float endScale, float waitDelay) {
    for (const Ref<Transform>& object : rectObjects) {
        _displayPops.push_back(Tween::Sequence(this)
                                   .AppendInterval(waitDelay)
                                   .Append(Tween::Scale(object, startScale, 0.2f))
                                   .Append(Tween::Scale(object, endScale, 0.3f))
                                   .SetUnscaled());
    }
}

void LimitedRefineryUpgradePopUp::UpgradeButton() {
    // A locked or highest level, an entity that isn't ready or an unavailable clock ends the press
    // without any message.
    if (_isMax || !_couldBeUpgraded || !_currentRefineryEntity || !_currentRefineryEntity->Initialized() ||
        !GameManager::I->satellite->Available()) {
        return;
    }
    ResourceSave& resources = *SaveManager::I->Resources();
    // The stock is read again here, since the flag from the last display may be out of date: the
    // popup doesn't listen for changes of the resources.
    const auto stock = resources.Resources().Find(_nextLevel.price.resourceType);
    if (stock && stock->amount >= _nextLevel.price.amount) {
        EventManager::Events.RefineryTutorialStepComplete.Raise();
        // Paid before the upgrade, so a refresh set off by the new level already sees the reduced
        // stock. With 100 held and a price of 60, the next level is judged against 40.
        resources.AddResource(_nextLevel.price.resourceType, -_nextLevel.price.amount, {.save = true, .refresh = true});
        _currentRefineryEntity->UpgradeLevel();
        return;
    }
    // Goes through BackButton and not straight to Close, so the tutorial's hold on the popup
    // applies here too.
    BackButton();
    GameUI::I->OpenScreen(
        GameScreenType::IAPShop, {}, Action<>::Unowned([] {
            if (const auto shop = GameUI::I->FindScreen<::UI::Screens::ShopScreen::ShopScreen>(GameScreenType::IAPShop))
                shop->OpenCustomTab("Currency");
        }));
    infoPopup->Show(Localize("notEnoughCurrency"));
}

void LimitedRefineryUpgradePopUp::BackButton() {
    // During the tutorial the popup stays until the player has upgraded, unless nothing can be bought at all.
    if (SaveManager::I->Game()->RefineryTutorial() || !CanBuy()) Close();
}

}  // namespace Qivra::World::LimitedRefineries::UI
