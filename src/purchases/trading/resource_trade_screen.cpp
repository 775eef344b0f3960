/*
 * Lets the player swap crates for missing resources, with one slider row for each resource. Setup
 * must come before Open: it filters the missing resources and sizes the list, and Open then binds
 * them to rows and deals out the crates in stock. A moved slider goes from its row to the screen,
 * which sums all rows, compares the sum with the stock and sends the verdict back to the button
 * and the rows' colours. The action button then either trades every active row or opens the crate
 * offer.
 */
#include "purchases/trading/resource_trade_screen.h"

#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/traders/resource_goods_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(ResourceTradeScreen);
REGISTER_COMPONENT(ExchangeElement);

namespace {

constexpr int CRATE_OFFER_ORDER = 30;

// A key "Wood" gives "SpriteAssets/LevelResources/Wood.asset".
std::string LevelResourceSheet(const std::string& spriteKey) {
    return "SpriteAssets/LevelResources/" + spriteKey + ".asset";
}

/// Writes "{amount} <icon>" once the icon's sheet has loaded.
void WriteAmount(const Ref<Text>& label, int amount, const std::string& spriteKey, const char* gap = " ") {
    // The text is written in a callback, so the values are captured as copies. `gap` is copied
    // only as a pointer and must outlive the load, which the string literals passed here do.
    AssetManager::LoadSpriteAsset(LevelResourceSheet(spriteKey),
                                  {label, [label, amount, spriteKey, gap](Asset<SpriteAsset>) {
                                       label->SetText(Format("{0}{1}<sprite=\"{2}\" index=0>", amount, gap, spriteKey));
                                   }});
}

std::string CrateSheetName() {
    // Without UI data for crates a default entry stands in, so the optional is never read while
    // empty.
    return AssetManager::Assets()
        .GetResourceUIData(ResourceType::ResourceCrate)
        .value_or(AssetData::ResourceUIData{})
        .spriteAsset;
}

}  // namespace

// The screen

void ResourceTradeScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("goodsData", goodsData);
    fields("exchangeElements", exchangeElements);
    fields("rectTransform", rectTransform);
    fields("dropAmountLabel", dropAmountLabel);
    fields("actionLabel", actionLabel);
    fields("actionButtonImage", actionButtonImage);
    fields("dropSprite", dropSprite);
    fields("buySprite", buySprite);
    fields("cameraOffset", cameraOffset);
    fields("cameraFov", cameraFov);
    fields.Inspect("isTradable", _isTradable);
    fields.Inspect("selectedCrateAmount", _selectedCrateAmount);
    fields.Method("ActionButton", &ResourceTradeScreen::ActionButton);
    fields.Method("CloseInventory", &ResourceTradeScreen::CloseInventory);
}

void ResourceTradeScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    // The first row's height stands for all rows when Setup sizes the list; without rows it stays
    // 0.
    if (!exchangeElements.empty())
        _elementHeight = exchangeElements.front()->GetComponent<RectTransform>()->SizeDelta().y;
    for (const Ref<ExchangeElement>& element : exchangeElements) element->Initialize(this);
    // Kept for the rows and the action button, which write crate amounts with this icon at each
    // change.
    _spriteKey = CrateSheetName();
}

void ResourceTradeScreen::Setup(const std::map<ResourceType, int>& missingResources) {
    _missingResources.clear();
    // A resource without a positive rate cannot be traded for, so it gets no row.
    for (const auto& [type, amount] : missingResources) {
        // The rate becomes a divisor in ExchangeElement::Setup, so a zero must not get past this
        // test.
        if (goodsData->IsResourceTradable(type) && goodsData->GetTradableAmount(type) > 0) {
            _missingResources[type] = amount;
        } else {
            Log::Warning(fmt::format("No crate exchange rate for {}; it is left out of the trade", EnumName(type)));
        }
    }
    // Resources beyond the number of rows get none: 7 missing with 5 rows give 5.
    _activeElementCount = std::min<int>(std::ssize(_missingResources), std::ssize(exchangeElements));
    // Rows of height 100 make 3 * 100 + 290 = 590 for three resources.
    rectTransform->SetSizeDelta(
        {rectTransform->SizeDelta().x, _elementHeight * static_cast<float>(_activeElementCount) + EMPTY_RECT_HEIGHT});
    // Every row is switched off, so that one used in an earlier trade isn't counted again; Open
    // switches on those it needs.
    for (const Ref<ExchangeElement>& element : exchangeElements) {
        element->GetObject()->SetActive(false);
        element->Active = false;
    }
}

void ResourceTradeScreen::Open(bool animate) {
    // A second call while open would read the field of view after the override and deal the crates
    // out anew.
    if (Opened()) return;
    GameScreen::Open(animate);
    if (CameraManager::I) {
        GameCamera& camera = *CameraManager::I->WorldCamera();
        // Must be read before the override below, as CloseInventory hands this value back.
        _previousFov = camera.GetCamera()->fieldOfView;
        camera.SetOverrideFOV(Optional(cameraFov));
    }
    if (LevelManager::CurrentLevel) LevelManager::CurrentLevel->SetCustomCameraOffset(cameraOffset);
    size_t row = 0;
    for (const auto& [type, amount] : _missingResources) {
        // The map may hold more resources than there are rows; the surplus is left out in the
        // map's key order.
        if (row >= exchangeElements.size()) break;
        const Ref<ExchangeElement>& element = exchangeElements[row++];
        element->GetObject()->SetActive(true);
        element->Setup(type, amount, goodsData->GetTradableAmount(type));
        element->Active = true;
    }
    // Crates are dealt out in row order until they run out: with 10 in stock and rows needing 4, 5
    // and 3, the sliders start at 4, 5 and 1.
    int available = SaveManager::I->Resources()->GetResourceAmount(ResourceType::ResourceCrate);
    for (const Ref<ExchangeElement>& element : exchangeElements) {
        if (element->Active) available = element->SetMaxAndReturnRemaining(available);
    }
    // Each row's update above ran while later rows still held old values; this last pass sums the
    // final ones, and it also sets the button when no row is active.
    ExchangeSliderValueChanged();
}

int ResourceTradeScreen::GetCrateAmount() const {
    int sum = 0;
    for (const Ref<ExchangeElement>& element : exchangeElements) {
        if (element->GetObject()->IsActive()) sum += element->SelectedValue();
    }
    return sum;
}

void ResourceTradeScreen::ExchangeSliderValueChanged() {
    // Sliders reach up to each row's need, whatever the stock. Choosing 4, 5 and 3 with 10 crates
    // gives 12, so the trade is off and the button offers to buy; lowering a slider by 2 makes it
    // possible again.
    _selectedCrateAmount = GetCrateAmount();
    _isTradable = SaveManager::I->Resources()->GetResourceAmount(ResourceType::ResourceCrate) >= _selectedCrateAmount;
    RefreshActionButton();
    for (const Ref<ExchangeElement>& element : exchangeElements) element->RefreshColors(_isTradable);
}

void ResourceTradeScreen::RefreshActionButton() {
    WriteAmount(dropAmountLabel, _selectedCrateAmount, _spriteKey, "");
    actionLabel->SetText(Localize(_isTradable ? "drop" : "buy"));
    actionButtonImage->SetSprite(_isTradable ? dropSprite : buySprite);
}

void ResourceTradeScreen::ActionButton() {
    // The screen stays open beneath the offer, and no crates are taken.
    if (!_isTradable) {
        GameUI::I->popPopUpManager->OpenPopUp(PopUpType::CrateOffer, {}, {}, false, CRATE_OFFER_ORDER);
        return;
    }
    // The rows don't check the stock themselves; they rely on `_isTradable`, which covers the sum
    // of them all.
    for (const Ref<ExchangeElement>& element : exchangeElements) {
        if (element->Active) element->Trade();
    }
    SaveManager::I->Resources()->Save(true);
    CloseInventory();
}

void ResourceTradeScreen::CloseInventory() {
    // Keeps the sound and the change to the gameplay screen from happening when the screen isn't
    // open.
    if (!Opened()) return;
    SoundManager::I->BackpackOpen(false);
    // Undoes the camera changes made in Open: the saved field of view goes back with the flag
    // false, and the level's offset returns to zero. Close does neither.
    if (CameraManager::I) CameraManager::I->WorldCamera()->SetOverrideFOV(Optional(_previousFov, false));
    if (LevelManager::CurrentLevel) LevelManager::CurrentLevel->SetCustomCameraOffset(Vector3(0));
    GameUI::I->OpenScreen(GameScreenType::Gameplay);
}

void ResourceTradeScreen::Close(bool animate) {
    if (!Opened()) return;
    GameScreen::Close(animate);
}

// A row

void ExchangeElement::Describe(Fields& fields) {
    fields("slider", slider);
    fields("rectTransform", rectTransform);
    fields("sliderBackground", sliderBackground);
    fields("sliderFill", sliderFill);
    fields("amountLabel", amountLabel);
    fields("maxResourceButtonLabel", maxResourceButtonLabel);
    fields("exchangeRateLabel", exchangeRateLabel);
    fields("tradableColor", tradableColor);
    fields("untradableColor", untradableColor);
    fields.Inspect("Active", Active);
    fields.Inspect("maxCratesNeeded", _maxCratesNeeded);
    fields.Method("MaxButtonPress", &ExchangeElement::MaxButtonPress);
}

void ExchangeElement::Initialize(Ref<ResourceTradeScreen> tradeScreen) {
    _tradeScreen = tradeScreen;
    // Whole steps keep a slider on full crates, which Trade depends on when it cuts the value to
    // an integer.
    slider->SetWholeNumbers(true);
    slider->OnValueChanged().Add(this, &ExchangeElement::OnChangedEvent);
}

void ExchangeElement::Teardown() {
    // The slider may already be gone at teardown.
    if (slider) slider->OnValueChanged().RemoveOwner(this);
}

void ExchangeElement::Setup(ResourceType resourceType, int resourceAmount, int exchangeRate) {
    // The same resource and amount keep the computed figures and labels. This relies on a
    // resource's rate staying the same between calls.
    if (resourceType == _currentExchangeResourceType && resourceAmount == _maxResourcesNeeded) return;
    _currentExchangeResourceType = resourceType;
    _maxResourcesNeeded = resourceAmount;
    _exchangeRate = exchangeRate;
    // Rounds up, as crates can't be split: 25 missing at 10 a crate is (25 + 9) / 10 = 3 crates,
    // which bring 30. The rate must be positive.
    _maxCratesNeeded = (resourceAmount + exchangeRate - 1) / exchangeRate;
    _maxResourcesToGet = exchangeRate * _maxCratesNeeded;
    // The upper limit has to be in place before SetMaxAndReturnRemaining sets a value.
    slider->SetMaxValue(static_cast<float>(_maxCratesNeeded));
    AssetManager::Assets().LoadResourceData(
        resourceType, {this, [this](Asset<ResourceData> data) {
                           // A failed load leaves both labels as they were; the trade figures
                           // above are set already.
                           if (!data) return;
                           WriteAmount(maxResourceButtonLabel, _maxResourcesToGet, data->spriteAsset);
                           WriteAmount(exchangeRateLabel, _exchangeRate, data->spriteAsset);
                       }});
}

int ExchangeElement::SetMaxAndReturnRemaining(int availableCrates) {
    // With 2 crates left and 5 needed the slider goes to 2 and nothing remains; with 8 left it
    // goes to 5 and 3 pass to the next row.
    if (availableCrates < _maxCratesNeeded) {
        slider->SetValue(static_cast<float>(availableCrates));
        // Called directly, so the label and the totals are brought up to date whether or not the
        // slider reports the change itself.
        OnChangedEvent(slider->Value());
        return 0;
    }
    slider->SetValue(static_cast<float>(_maxCratesNeeded));
    OnChangedEvent(slider->Value());
    return availableCrates - _maxCratesNeeded;
}

void ExchangeElement::OnChangedEvent(float value) {
    WriteAmount(amountLabel, static_cast<int>(std::nearbyint(value)), _tradeScreen->CrateSpriteKey());
    // The rows draw on one stock of crates, so a change in one can alter the verdict for all of
    // them.
    _tradeScreen->ExchangeSliderValueChanged();
}

void ExchangeElement::RefreshColors(bool isTradable) {
    const Color color = isTradable ? tradableColor : untradableColor;
    sliderBackground->SetColor(color);
    sliderFill->SetColor(color);
    amountLabel->SetColor(color);
}

int ExchangeElement::SelectedValue() const {
    return static_cast<int>(std::nearbyint(slider->Value()));
}

void ExchangeElement::MaxButtonPress() {
    // Goes to the row's full need, not to what the stock allows, so it can turn the action button
    // to buying.
    slider->SetValue(static_cast<float>(_maxCratesNeeded));
}

void ExchangeElement::Trade() {
    // Agrees with SelectedValue because the slider holds whole numbers.
    const int crates = static_cast<int>(slider->Value());
    // Rounding up can bring more than was missing: 3 crates at 10 add 30 where 25 were needed.
    const int amount = _exchangeRate * crates;
    ResourceSave& resources = *SaveManager::I->Resources();
    Analytics::AnalyticsTracker::TrackResourceMovement(_currentExchangeResourceType, amount, "ResourceTradeScreen");
    resources.AddResource(ResourceType::ResourceCrate, -crates, {.save = true, .refresh = true});
    Analytics::AnalyticsTracker::TrackSoftIncome(_currentExchangeResourceType, amount, "Crate exchange");
    resources.AddResource(_currentExchangeResourceType, amount, {.save = true, .refresh = true});
}
