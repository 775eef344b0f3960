#include "progression/statistics/statistic_pause_screen_module.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "ui/orientation/screen_extension.h"

REGISTER_ASSET(StatisticData);

void StatisticData::Describe(Fields& fields) {
    fields("spriteReference", spriteReference);
    fields("localizationDescriptionKey", localizationDescriptionKey);
    fields("type", type);
}

void StatisticData::LoadSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(spriteReference, std::move(callback), true);
}

namespace UI::Screens::PauseScreen::Modules {

REGISTER_COMPONENT(StatisticPauseScreenModule);
REGISTER_COMPONENT(StatisticPauseScreenModuleItem);

void StatisticPauseScreenModuleItem::Describe(Fields& fields) {
    fields("activeCard", activeCard);
    fields("inactiveCard", inactiveCard);
    fields("description", description);
    fields("amount", amount);
    fields("icon", icon);
}

void StatisticPauseScreenModuleItem::Setup(Ref<PauseScreenModule>, Asset<PauseScreenItemData> data) {
    const auto statistic = data.As<StatisticData>();
    if (statistic) {
        SetupActiveCard(*statistic);
    } else {
        SetupEmptyCard();
    }
}

void StatisticPauseScreenModuleItem::SetupActiveCard(const StatisticData& data) {
    inactiveCard->SetActive(false);
    activeCard->SetActive(true);
    description->SetText(Localize(data.LocalizationKey()));
    const int value = SaveManager::I->StatSave()->GetStatisticValue(data.Type());
    amount->SetText(MathExt::GetNumberWithSuffix(value, 1, false, -1, false, RoundingType::Down));
    data.LoadSprite({this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
}

void StatisticPauseScreenModuleItem::SetupEmptyCard() {
    inactiveCard->SetActive(true);
    activeCard->SetActive(false);
}

void StatisticPauseScreenModule::Describe(Fields& fields) {
    PauseScreenModule::Describe(fields);
    fields("panelContent", panelContent);
    fields("panelGrid", panelGrid);
}

void StatisticPauseScreenModule::Setup() {
    Initialize();
    PlaceCards(ScreenExtension::IsPortrait() ? ItemsPerLine : ItemsPerLineLandscape);
}

// The grid of a pause screen set up in one orientation has to fit the panel of the other: five cards a row run past
// the narrower panel upright, and three leave the wider one half empty sideways.
void StatisticPauseScreenModule::OnOrientationChanged(Screen::Orientation orientation) {
    if (!_initialized) return;
    const bool portrait =
        ScreenExtension::Simplify(orientation) == UI::OrientationSwitch::SimplifiedOrientation::Portrait;
    PlaceCards(portrait ? ItemsPerLine : ItemsPerLineLandscape);
}

void StatisticPauseScreenModule::PlaceCards(int cardsPerRow) {
    panelGrid->SetColumns(cardsPerRow);
    const auto datas = _controller->GetDatas(-1);
    if (datas.empty()) {
        SetupEmptyPanelItems(cardsPerRow);
        return;
    }
    itemsPlaced = 0;
    emptyItemsPlaced = 0;
    for (const auto& item : items) item->GetObject()->SetActive(false);
    for (const auto& data : datas) {
        if (itemsPlaced >= std::ssize(items)) break;
        const auto& item = items[itemsPlaced];
        item->GetObject()->SetActive(true);
        item->Setup(this, data);
        ++itemsPlaced;
    }
    SetupEmptyPanelItems(cardsPerRow);
    const int rows = (itemsPlaced + emptyItemsPlaced) / cardsPerRow;
    panelContent->SetSizeAlong(1, static_cast<float>(rows) * RowHeight);
}

void StatisticPauseScreenModule::SetupEmptyPanelItems(int cardsPerRow) {
    if (itemsPlaced % cardsPerRow == 0) return;
    const int end = itemsPlaced - itemsPlaced % cardsPerRow + cardsPerRow;
    for (int index = itemsPlaced; index < end && index < std::ssize(items); ++index) {
        items[index]->GetObject()->SetActive(true);
        items[index]->Setup(this, nullptr);
        ++emptyItemsPlaced;
    }
}

}  // namespace UI::Screens::PauseScreen::Modules
