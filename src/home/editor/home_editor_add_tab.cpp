#include "home/editor/home_editor_add_tab.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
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

REGISTER_COMPONENT(HomeEditorAddTab, HomeEditorTab);
REGISTER_COMPONENT(HomeEditorAddTabCard);
REGISTER_COMPONENT(HomeEditorDecorationUpgradeTab, HomeEditorTab);

namespace {

const char* PlaceOf(HomeEditorCategory category) {
    switch (category) {
        case HomeEditorCategory::Resource: return "Home Editor Resource Add";
        case HomeEditorCategory::Slave: return "Home Editor Slave";
        case HomeEditorCategory::Refinery: return "Home Editor Refinery";
        default: return "Home Editor Decoration Add";
    }
}

int TotalSupply(const HomeItemData& data) {
    return data.ShopSupply() + SaveManager::I->Home()->GetItemAdditionalSupply(data.Name());
}

}  // namespace

// The tab

void HomeEditorAddTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("category", category);
    fields("scrollRect", scrollRect);
    fields("cards", cards);
    fields("emptyLabel", emptyLabel);
    fields("titleKey", titleKey);
}

const std::vector<std::string>& HomeEditorAddTab::Keys() const {
    const HomeSave& home = *SaveManager::I->Home();
    switch (category) {
        case HomeEditorCategory::Resource: return home.SelectedResources();
        case HomeEditorCategory::Slave: return home.SelectedSlaves();
        case HomeEditorCategory::Refinery: return home.SelectedRefineries();
        default: return home.SelectedDecorations();
    }
}

std::string HomeEditorAddTab::Folder() const {
    switch (category) {
        case HomeEditorCategory::Resource: return "LevelResources/";
        case HomeEditorCategory::Slave: return "Slaves/";
        case HomeEditorCategory::Refinery: return "Refineries/";
        default: return "Decorations/";
    }
}

void HomeEditorAddTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    for (const Ref<HomeEditorAddTabCard>& card : cards) card->Clear();
    if (!titleKey.empty()) _homeEditorScreen->SetTitle(Localize(titleKey));
    const bool tutorial = SaveManager::I->Home()->IsTutorial() && !_tutorialKey.empty();
    // The most recent choice comes first.
    std::vector<std::string> keys(Keys().rbegin(), Keys().rend());
    if (tutorial) keys = {_tutorialKey};
    emptyLabel->SetActive(keys.empty());
    for (std::size_t i = 0; i < keys.size() && i < cards.size(); ++i) {
        const std::string address = Folder() + keys[i] + ".asset";
        _homeEditorScreen->LogAssetLoad(address);
        const Ref<HomeEditorAddTabCard> card = cards[i];
        AssetManager::LoadAsset<HomeItemData>(address,
                                              {card,
                                               [this, card, address, tutorial](Asset<HomeItemData> data) {
                                                   // A key that loads nothing leaves its card cleared.
                                                   if (!data) return Log::Warning("{} loads nothing", address);
                                                   card->Setup(_homeEditorScreen, data, category);
                                                   if (tutorial) StartRoutine(ReportTutorialLoad(data->Name()));
                                               }},
                                              true);
    }
}

void HomeEditorAddTab::Open(TabOpening how, Action<> callback) {
    HomeEditorTab::Open(how, std::move(callback));
    scrollRect->OnValueChanged().Add(this, &HomeEditorAddTab::CheckScrollChange);
}

void HomeEditorAddTab::Close(bool animate, bool nextTab, Action<> callback) {
    scrollRect->OnValueChanged().Remove(this, &HomeEditorAddTab::CheckScrollChange);
    HomeEditorTab::Close(animate, nextTab, std::move(callback));
}

void HomeEditorAddTab::CheckScrollChange(Vector2 position) {
    if (std::abs(_scrollPreviousChangeX - position.x) < HomeEditorScreen::SCROLL_VIEW_VALUE_CHANGED_THRESHOLD) return;
    _homeEditorScreen->GetTicketPriceButton()->Hide();
    _scrollPreviousChangeX = position.x;
}

Ref<RectTransform> HomeEditorAddTab::FirstCardRect() const {
    return cards.empty() ? nullptr : cards.front()->Rect();
}

// The tutorial's step that waited for its one item to load moves on; the second tree waits a moment first.
Routine HomeEditorAddTab::ReportTutorialLoad(std::string key) {
    using Step = HomeTutorialSteps;
    if (key == FLAG_KEY) HomeTutorialManager::Advance(Step::LoadFlagDecoration, Step::BuildFlagDecoration);
    if (key == LUMBER_WORKER_KEY) HomeTutorialManager::Advance(Step::LoadLumberWorker, Step::BuildLumberWorker);
    if (key != TREE_KEY) co_return;
    HomeTutorialManager::Advance(Step::LoadFirstTreeResource, Step::BuildFirstTreeResource);
    if (!HomeTutorialManager::At(Step::LoadSecondTreeResource)) co_return;
    co_yield Wait::Seconds(SECOND_TREE_DELAY);
    HomeTutorialManager::Advance(Step::LoadSecondTreeResource, Step::BuildSecondTreeResource);
}

// A card

void HomeEditorAddTabCard::Describe(Fields& fields) {
    fields("rect", rect);
    fields("button", button);
    fields("infoPopup", infoPopup);
    fields("backgroundImage", backgroundImage);
    fields("iconImage", iconImage);
    fields("titleText", titleText);
    fields("prestigeHolder", prestigeHolder);
    fields("prestigeBackgroundImage", prestigeBackgroundImage);
    fields("prestigeTitleText", prestigeTitleText);
    fields("requirementHolder", requirementHolder);
    fields("requirementBackgroundImage", requirementBackgroundImage);
    fields("requirementsTitleText", requirementsTitleText);
    fields("supplyHolder", supplyHolder);
    fields("supplyBackgroundImage", supplyBackgroundImage);
    fields("supplyTitleText", supplyTitleText);
    fields.Inspect("available", _available);
    fields.Inspect("outOfStock", _outOfStock);
    fields.Method("SelectButton", &HomeEditorAddTabCard::SelectButton);
}

void HomeEditorAddTabCard::Clear() {
    _cost.Unsubscribe(this);
    _data = nullptr;
    _available = false;
    _outOfStock = false;
    GetObject()->SetActive(false);
}

void HomeEditorAddTabCard::OnDeactivated() {
    _cost.Unsubscribe(this);
    Component::OnDeactivated();
}

void HomeEditorAddTabCard::Setup(Ref<HomeEditorScreen> screen, Asset<HomeItemData> data, HomeEditorCategory category) {
    _homeEditorScreen = screen;
    _data = data;
    _category = category;
    GetObject()->SetActive(true);
    // Refineries come after the tutorial and know no tutorial price.
    const bool tutorial = SaveManager::I->Home()->IsTutorial() && category != HomeEditorCategory::Refinery;
    if (tutorial) {
        _cost.Clear();
    } else {
        _cost.Set(data->GetRequirementTier());
    }
    titleText->SetText(data->Title());
    iconImage->SetSprite(data->GetSprite());
    const int prestige = data->PrestigeAmount();
    prestigeHolder->SetActive(prestige >= 1);
    if (prestige >= 1) {
        // A refinery's prestige reads without a plus.
        const char* sign = category == HomeEditorCategory::Refinery ? "" : "+";
        AssetManager::LoadSpriteAsset(
            "SpriteAssets/UI/Prestige.asset",
            {this, [this, prestige, sign](auto) {
                 prestigeTitleText->SetText(fmt::format("{0}{1}<sprite=\"Prestige\" index=0>", sign, prestige));
             }});
    }
    supplyHolder->SetActive(data->ShopSupply() > 0);
    supplyTitleText->SetText(
        fmt::format("{0}/{1}", SaveManager::I->Home()->GetBuiltItem(data->Name()), TotalSupply(*data)));
    Refresh();
    _cost.Subscribe(this, {this, &HomeEditorAddTabCard::Refresh});
    button->Enable(false, false);
}

void HomeEditorAddTabCard::Refresh() {
    if (!_data) return;
    UpdateAvailability();
    Paint();
}

void HomeEditorAddTabCard::UpdateAvailability() {
    const int supply = _data->ShopSupply();
    _outOfStock = supply >= 1 && TotalSupply(*_data) - SaveManager::I->Home()->GetBuiltItem(_data->Name()) <= 0;
    if (_outOfStock) {
        _available = false;
        return;
    }
    if (_cost.Free()) {
        _available = true;
        requirementHolder->SetActive(false);
        return;
    }
    // Known at once from what is held; the text follows when its icons have loaded.
    _available = _cost.Affordable();
    requirementHolder->SetActive(true);
    _cost.WriteText(_homeEditorScreen, requirementsTitleText, {});
}

void HomeEditorAddTabCard::Paint() {
    const bool on = _available;
    backgroundImage->SetSprite(on ? _homeEditorScreen->BackgroundPrimaryAvailable()
                                  : _homeEditorScreen->BackgroundPrimaryUnavailable());
    const Asset<Sprite>& secondary =
        on ? _homeEditorScreen->BackgroundSecondaryAvailable() : _homeEditorScreen->BackgroundSecondaryUnavailable();
    prestigeBackgroundImage->SetSprite(secondary);
    requirementBackgroundImage->SetSprite(secondary);
    supplyBackgroundImage->SetColor(on && !_outOfStock ? _homeEditorScreen->InStockColor()
                                                       : _homeEditorScreen->OutOfStockColor());
}

void HomeEditorAddTabCard::SelectButton() {
    if (!_data) return;
    if (TutorialSelect()) return;
    UpdateAvailability();
    Paint();
    if (_outOfStock) return infoPopup->Show(Localize("maxBuilt"));
    if (_available) {
        const HomeCardPayReporting reporting{.resourceMovement = _category != HomeEditorCategory::Refinery};
        if (!_cost.Free() && !_cost.Pay(PlaceOf(_category), reporting)) return;
        return Select();
    }
    _cost.OfferShortfall(_homeEditorScreen, rect, infoPopup, {this, &HomeEditorAddTabCard::OnTicketButtonSelect});
}

// During the tutorial its step places the item, free; a card that no step waits for does nothing.
bool HomeEditorAddTabCard::TutorialSelect() {
    using Step = HomeTutorialSteps;
    if (!SaveManager::I->Home()->IsTutorial() || !HomeLevel::Current()) return false;
    if (_category == HomeEditorCategory::Refinery) return false;
    const auto advance = [this](Step waiting, Step next, std::any argument) {
        if (!HomeTutorialManager::At(waiting)) return false;
        SaveManager::I->Home()->SelectItem(_data->Name());
        SaveManager::I->Home()->Save(true);
        return HomeTutorialManager::Advance(waiting, next, std::move(argument));
    };
    const auto decoration = _data.As<HomeDecorationData>();
    const auto resource = _data.As<HomeResourceData>();
    advance(Step::BuildFlagDecoration, Step::NamePlanet, decoration) ||
        advance(Step::BuildFirstTreeResource, Step::SelectSecondTreeResourceTile, resource) ||
        advance(Step::BuildSecondTreeResource, Step::SelectFirstTreeResourceTileForUpgrade, resource) ||
        advance(Step::BuildLumberWorker, Step::Completed, _data.As<HomeSlaveData>());
    return true;
}

void HomeEditorAddTabCard::OnTicketButtonSelect() {
    Select();
    _homeEditorScreen->GetTicketPriceButton()->Hide();
}

void HomeEditorAddTabCard::Select() {
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile || !_data) return;
    SaveManager::I->Home()->SelectItem(_data->Name());
    SaveManager::I->Home()->Save(true);
    switch (_category) {
        case HomeEditorCategory::Decoration:
            if (tile->DecorationAdded()) return;
            _homeEditorScreen->BuildSelectedTile(_homeEditorScreen->DecorationTileData(), false, -1);
            tile->AddDecoration(_data.As<HomeDecorationData>(), false, true);
            break;
        case HomeEditorCategory::Resource:
            if (tile->ResourceAdded()) return;
            _homeEditorScreen->BuildSelectedTile(_homeEditorScreen->ResourceTileData(), false, -1);
            tile->AddResource(_data.As<HomeResourceData>(), false, true);
            break;
        case HomeEditorCategory::Slave:
            if (tile->SlaveAdded()) return;
            _homeEditorScreen->BuildSelectedTile(_homeEditorScreen->SlaveTileData(), false, -1);
            tile->AddSlave(_data.As<HomeSlaveData>(), false, true);
            break;
        case HomeEditorCategory::Refinery:
            if (tile->RefineryAdded()) return;
            _homeEditorScreen->BuildSelectedTile(_homeEditorScreen->RefineryTileData(), false, -1);
            tile->AddRefinery(_data.As<HomeRefineryData>(), false, true);
            break;
        default: return;
    }
    _homeEditorScreen->OpenTab(tile->GetEditorTabType(), {.animate = true}, {});
}

// The decoration tab of a decorated tile

void HomeEditorDecorationUpgradeTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("iconImage", iconImage);
    fields("iconRect", iconRect);
    fields("descriptionText", descriptionText);
}

void HomeEditorDecorationUpgradeTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile || tile->CurrentDecorations().empty()) return;
    const Asset<HomeDecorationData> data = tile->CurrentDecorations().begin()->first;
    _homeEditorScreen->SetTitle(data->Title());
    iconImage->SetSprite(data->GetSprite());
    const Vector3 offset = data->IconOrientation().Offset();
    iconRect->SetAnchoredPosition({offset.x, offset.y});
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/Prestige.asset",
                                  {this, [this, data](auto) {
                                       std::string text =
                                           fmt::format("{0}<sprite=\"Prestige\" index=\"0\"><br>Built <color={1}>{2}",
                                                       data->PrestigeAmount(), HomeEditorScreen::ACCENT_COLOR,
                                                       SaveManager::I->Home()->GetBuiltItem(data->Name()));
                                       if (data->ShopSupply() > 0) text += fmt::format("/{0}", TotalSupply(*data));
                                       descriptionText->SetText(text);
                                   }});
}
