#include "home/shop/home_shop_screen.h"

#include <cmath>

#include "audio_input/controls/controls_manager.h"
#include "characters/workers/slave.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animated_movement.h"
#include "foundation/animation/animated_rotation.h"
#include "foundation/utilities/time_parser.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_editor_tab.h"
#include "home/items/flag.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/planet/home_planet.h"
#include "home/shop/home_shop_card.h"
#include "home/shop/home_shop_tab_button.h"
#include "home/shop/home_shop_tab_data.h"
#include "home/tiles/under_construction_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/screen_extension.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/scrolling/scroll_rects.h"
#include "ui/transitions/transitions.h"
#include "world/buildings/building.h"
#include "world/buildings/interactable.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeShopScreen, GameScreen);

namespace {

using UI::OrientationSwitch::ScreenExtension::IsPortrait;

constexpr float NAVIGATION_SCROLL_DURATION = 0.2f;  ///< Unscaled seconds.
constexpr float NAVIGATION_MARKER_DURATION = 0.1f;  ///< Unscaled seconds.
constexpr float NAVIGATION_MARKER_LANDSCAPE_SHIFT = 115;
constexpr float PANEL_SCROLL_THRESHOLD = 0.01f;
const Vector3 PREVIEW_ROTATION{0, 20, 0};

std::string SpriteTag(const std::string& name) {
    return "<sprite=\"" + name + "\" index=0>";
}

std::string Atlas(const std::string& name) {
    return "SpriteAssets/" + name + ".asset";
}

float Mean(const RangeF& range) {
    return (range.min + range.max) * 0.5f;
}

Shared<HomeShopControls> Controls() {
    return ControlsManager::I ? ControlsManager::I->LastControls<HomeShopControls>() : nullptr;
}

}  // namespace

// The screen

void HomeShopScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("preview", preview);
    fields("previewTitleText", previewTitleText);
    fields("previewDescriptionText", previewDescriptionText);
    fields("premiumPreviewParticles", premiumPreviewParticles);
    fields("previewInfoRect", previewInfoRect);
    fields("previewInfoDescriptionText", previewInfoDescriptionText);
    fields("defaultTabIndex", defaultTabIndex);
    fields("navigationScrollRect", navigationScrollRect);
    fields("navigationSelectionRect", navigationSelectionRect);
    fields("tabButtons", tabButtons);
    fields("tabDatas", tabDatas);
    fields("panelScrollRect", panelScrollRect);
    fields("panelSelectionRect", panelSelectionRect);
    fields("panelSelectionCanvasGroup", panelSelectionCanvasGroup);
    fields("categoryTemplate", categoryTemplate);
    fields("preloadedCategories", preloadedCategories);
    fields("nullHomeItemData", nullHomeItemData);
    fields("ticketPriceButton", ticketPriceButton);
    fields("columns", grid.columns);
    fields("panelPaddingTop", spacing.paddingTop);
    fields("panelPaddingBottom", spacing.paddingBottom);
    fields("categorySpacing", spacing.spacing);
    fields("categoryHeaderHeight", grid.headerHeight);
    fields("cardSize", grid.cardSize);
    fields("cardSpacing", grid.cardSpacing);
    fields.Inspect("selectedTabIndex", selectedTabIndex);
    fields.Inspect("initialTabIndex", initialTabIndex);
    fields.Method("CloseButton", &HomeShopScreen::CloseButton);
}

void HomeShopScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _resourcePanel = gameUI->resourcePanel;
    ticketPriceButton->Initialize();
    ticketPriceButton->Hide();
    initialTabIndex = defaultTabIndex;
    panelSelectionCanvasGroup->SetAlpha(0);
    for (int i = 0; i < std::ssize(tabButtons); ++i) {
        if (i < std::ssize(tabDatas)) {
            tabButtons[i]->Setup(this, tabDatas[i], i);
        } else {
            tabButtons[i]->GetObject()->SetActive(false);
        }
    }
    for (const Ref<HomeShopCategory>& category : preloadedCategories) {
        category->Initialize(this);
        categories.push_back(category);
    }
    Layout::Rebuild(navigationScrollRect->GetContent());
    navigationContentWidthHalf = navigationScrollRect->GetContent()->Size().x * 0.5f;
    navigationContentOverflow = navigationContentWidthHalf - navigationScrollRect->ViewRect()->Size().x * 0.5f;
    navigationScrollRect->SetEnabled(navigationContentOverflow > 0);
    preview->Hide();
}

void HomeShopScreen::Setup(Asset<HomeShopTabData> tabData) {
    initialTabIndex = 0;
    if (!tabData) return;
    const auto found = std::ranges::find(tabDatas, tabData);
    if (found != tabDatas.end()) initialTabIndex = static_cast<int>(found - tabDatas.begin());
}

void HomeShopScreen::Open(bool animate) {
    if (Opened()) return;
    GameScreen::Open(animate);
    if (const Screen::Orientation now = UI::OrientationSwitch::ScreenExtension::OrientationSimplified();
        now != _lastOrientation) {
        _lastOrientation = now;
        for (const Ref<HomeShopTabButton>& tab : tabButtons) tab->UpdateScreenOrientationValues(now);
    }
    _assetsLoaded.CancelRelease();
    preview->Setup();
    SelectTab(initialTabIndex, false, true);
    if (ControlsManager::I) {
        previousControlsType = ControlsManager::I->CurrentControlsType();
        ControlsManager::I->SetControlType(ControlsType::HomeShop);
    }
    HookNavigation(true);
}

void HomeShopScreen::Close(bool animate) {
    if (!Opened()) return;
    GameScreen::Close(animate);
    ticketPriceButton->Hide();
    for (const Ref<HomeShopCategory>& category : categories) category->ClearCards();
    _cardLoadRoutine.Stop();
    _cardSetupRoutine.Stop();
    _assetsLoaded.ReleaseLater(*_gameUI);
    preview->Release();
    GameManager::InterstitialTime("ad_interstitial_home_exit_blueprint_shop");
    if (ControlsManager::I) ControlsManager::I->SetControlType(previousControlsType);
    HookNavigation(false);
}

void HomeShopScreen::HookNavigation(bool hook) {
    panelScrollRect->OnValueChanged().Remove(this, &HomeShopScreen::CheckPanelScrollChange);
    if (!hook) return;
    navigationScrollRect->OnDragInitialize = {this, &HomeShopScreen::StopMovingNavigationScrollView};
    navigationScrollRect->OnDragBegin = {this, &HomeShopScreen::OnNavigationDragBegin};
    navigationScrollRect->OnDragEnd = {this, &HomeShopScreen::OnNavigationDragEnd};
    panelScrollRect->OnValueChanged().Add(this, &HomeShopScreen::CheckPanelScrollChange);
}

void HomeShopScreen::OnNavigationDragBegin() {
    if (const auto controls = Controls()) controls->OnNavigationDragBegin();
}

void HomeShopScreen::OnNavigationDragEnd() {
    if (const auto controls = Controls()) controls->OnNavigationDragEnd();
}

// Tabs

void HomeShopScreen::SelectTab(int index, bool animate, bool force) {
    if (index == selectedTabIndex && !force) return;
    if (index < 0 || index >= std::ssize(tabDatas) || index >= std::ssize(tabButtons)) {
        return Log::Error("The home shop has no tab {}", index);
    }
    preview->Hide();
    DeselectCurrentCard();
    ticketPriceButton->Hide();
    if (selectedTabIndex >= 0 && selectedTabButton) selectedTabButton->Deselect(animate);
    selectedTabIndex = index;
    selectedTabButton = tabButtons[index];
    selectedTabButton->Select(animate);
    ChangeColors(animate);
    if (navigationContentOverflow > 0) {
        const float first = tabButtons.front()->Rect()->AnchoredPosition().x;
        const Vector2 button = selectedTabButton->Rect()->Size();
        const float target = IsPortrait() ? navigationContentWidthHalf - first - button.x * index
                                          : navigationContentWidthHalf - first + button.y * index;
        MoveNavigationScrollView(std::clamp(target, -navigationContentOverflow, navigationContentOverflow), animate);
    }
    LayOutCategories(*tabDatas[index]);
    UpdateNavigationSelection(animate);
    UpdatePanelSelection();
    StartCardRoutines();
}

void HomeShopScreen::LayOutCategories(const HomeShopTabData& tabData) {
    categoryCountTotal = static_cast<int>(tabData.Categories().size());
    const Ref<RectTransform> content = panelScrollRect->GetContent();
    while (std::ssize(categories) < categoryCountTotal) {
        const Ref<HomeShopCategory> category = Instantiate(Ref<HomeShopCategory>(categoryTemplate), content);
        category->GetObject()->SetName(fmt::format("category{0}", categories.size()));
        category->Initialize(this);
        categories.push_back(category);
    }
    std::vector<float> heights;
    for (int i = 0; i < std::ssize(categories); ++i) {
        const bool shown = i < categoryCountTotal;
        categories[i]->GetObject()->SetActive(shown);
        if (!shown) continue;
        categories[i]->Setup(tabDatas[selectedTabIndex], i);
        heights.push_back(categories[i]->Rect()->Size().y);
    }
    const CardGrid::BlockStack stack = CardGrid::StackBlocks(heights, spacing);
    for (int i = 0; i < categoryCountTotal; ++i) {
        const Ref<RectTransform> rect = categories[i]->Rect();
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, stack.tops[i]});
    }
    CardGrid::FitScrollContent(*panelScrollRect, stack.contentHeight);
}

void HomeShopScreen::StartCardRoutines() {
    _cardLoadRoutine.Stop();
    _cardSetupRoutine.Stop();
    std::vector<std::function<Routine()>> loads, setups;
    for (int i = 0; i < categoryCountTotal; ++i) {
        const Ref<HomeShopCategory> category = categories[i];
        loads.push_back([category] { return category->LoadCards(); });
        setups.push_back([category] { return category->SetupCards(); });
    }
    _cardLoadRoutine = StartRoutine(CardGrid::RunInOrder(std::move(loads)));
    _cardSetupRoutine = StartRoutine(CardGrid::RunInOrder(std::move(setups)));
}

void HomeShopScreen::SelectNextTab() {
    const int count = static_cast<int>(tabDatas.size());
    if (const auto next = CardGrid::StepTab(selectedTabIndex, count, 1, [](int) { return true; })) SelectTab(*next);
}

void HomeShopScreen::SelectPreviousTab() {
    const int count = static_cast<int>(tabDatas.size());
    if (const auto previous = CardGrid::StepTab(selectedTabIndex, count, -1, [](int) { return true; }))
        SelectTab(*previous);
}

void HomeShopScreen::ChangeColors(bool animate) {
    for (const Ref<HomeShopColorChangeListener>& listener : _colorChangeListeners) {
        if (listener) listener->ChangeColor(selectedTabIndex != 0, animate);
    }
    if (selectedTabIndex == 0) {
        premiumPreviewParticles->Play();
    } else {
        premiumPreviewParticles->Stop();
    }
}

void HomeShopScreen::AddColorChangeListener(Ref<HomeShopColorChangeListener> listener) {
    if (std::ranges::find(_colorChangeListeners, listener) != _colorChangeListeners.end()) return;
    _colorChangeListeners.push_back(listener);
    listener->ChangeColor(selectedTabIndex != 0, false);
}

void HomeShopScreen::MoveNavigationScrollView(float target, bool animate) {
    _navigationScrollRoutine.Stop();
    const Ref<RectTransform> content = navigationScrollRect->GetContent();
    if (!animate) return content->SetAnchoredPosition({target, content->AnchoredPosition().y});
    _navigationScrollRoutine = StartRoutine(MoveNavigation(target));
}

Routine HomeShopScreen::MoveNavigation(float target) {
    const Ref<RectTransform> content = navigationScrollRect->GetContent();
    const float start = content->AnchoredPosition().x;
    for (float t = 0; t < 1;) {
        co_yield Wait::NextFrame();
        t += Time::UnscaledDelta() / NAVIGATION_SCROLL_DURATION;
        const float x = start + (target - start) * std::clamp(Curves::easeIn.Evaluate(std::min(t, 1.0f)), 0.0f, 1.0f);
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    }
}

void HomeShopScreen::StopMovingNavigationScrollView() {
    _navigationScrollRoutine.Stop();
}

void HomeShopScreen::UpdateNavigationSelection(bool animate) {
    if (!selectedTabButton) return;
    const Vector2 at = selectedTabButton->Rect()->AnchoredPosition();
    const Vector2 target{IsPortrait() ? at.x : at.x + NAVIGATION_MARKER_LANDSCAPE_SHIFT,
                         navigationSelectionRect->AnchoredPosition().y};
    if (!animate) return navigationSelectionRect->SetAnchoredPosition(target);
    StartRoutine(TransitionAnchoredPosition(navigationSelectionRect, NAVIGATION_MARKER_DURATION,
                                            navigationSelectionRect->AnchoredPosition(), target)
                     .GetTransition(true));
}

// Cards

void HomeShopScreen::DeselectCurrentCard() {
    if (selectedCard) selectedCard->Deselect();
    selectedCard = nullptr;
    UpdatePanelSelection();
}

void HomeShopScreen::SelectCard(Ref<HomeShopCard> card, bool animate, bool force) {
    if (card == selectedCard && !force) return;
    preview->Hide();
    if (selectedCard && selectedCard != card) selectedCard->Deselect();
    selectedCard = card;
    card->Select();
    const Asset<HomeItemData> data = card->Data();
    data->GetPreviewTemplate(
        {card, [this, card](Template<SceneObject> original) { OnPreviewTemplate(card, original); }});
    UpdatePanelSelection();
    previewTitleText->SetText(data->Title());
    ShowDescription(card);
    ShowInfoLine(card);
    UpdateResourceText(card);
}

void HomeShopScreen::ShowDescription(Ref<HomeShopCard> card) {
    const Asset<HomeItemData> data = card->Data();
    if (card->PlanetUnlocked()) {
        const HomeSave& home = *SaveManager::I->Home();
        std::string text =
            fmt::format("Built <color={0}>{1}", HomeEditorScreen::ACCENT_COLOR, home.GetBuiltItem(data->Name()));
        if (data->ShopSupply() > 0)
            text += fmt::format("/{0}", data->ShopSupply() + home.GetItemAdditionalSupply(data->Name()));
        return previewDescriptionText->SetText(text);
    }
    const Asset<LevelRecord> level = data->ShopRequiredLevel();
    AssetManager::LoadSpriteAsset(
        Atlas("UI/Lock"), {card, [this, card, level](auto) {
                               if (card != selectedCard) return;
                               const Asset<LevelPlanetData> planet =
                                   level ? AssetManager::Assets().GetLevelPlanetData(level->id) : nullptr;
                               previewDescriptionText->SetText(
                                   SpriteTag("Lock") + " " +
                                   (planet && !planet->title.empty() ? Localize(planet->title) : std::string()));
                           }});
}

void HomeShopScreen::ShowInfoLine(Ref<HomeShopCard> card) {
    const Asset<HomeItemData> data = card->Data();
    std::vector<std::string> atlases;
    std::string info;
    if (const auto resource = data.As<HomeResourceData>()) {
        const Asset<ResourceData> first = resource->Tiers().empty() ? nullptr : resource->Tiers().front().resourceData;
        if (!first) return;
        const ResourceData& r = *first;
        const char* tool = r.toolType == ToolType::Sword     ? "TinySword"
                           : r.toolType == ToolType::Pickaxe ? "TinyPickaxe"
                           : r.toolType == ToolType::Axe     ? "TinyAxe"
                                                             : nullptr;
        // A node of another tool writes no info line.
        if (!tool) return;
        info += fmt::format("{0}", static_cast<int>(std::floor(Mean(r.health) * Mean(r.resourcesPerDamage))));
        info += SpriteTag(r.spriteAsset) + "<br>";
        info += Localize("lvl") + fmt::format("{0}", r.requiredToolLevel + 1) + SpriteTag(tool) + "<br>";
        const int regeneration = static_cast<int>(Mean(r.regenerationRate));
        info += TimeParser::MinutesText(regeneration, 2) + SpriteTag("Clock") + "<br>";
        atlases = {"UI/Clock", std::string("UI/") + tool, "UI/Prestige", "LevelResources/" + r.spriteAsset,
                   "UI/BuildClock"};
    } else if (data.As<HomeRefineryData>()) {
        atlases = {"UI/Prestige"};
    } else {
        atlases = {"UI/Prestige", "UI/BuildClock"};
    }
    auto waiting = MakeShared<int>(static_cast<int>(atlases.size()));
    for (const std::string& atlas : atlases) {
        AssetManager::LoadSpriteAsset(
            Atlas(atlas),
            {card, [this, card, data, info, waiting](auto) {
                 if (--*waiting > 0 || card != selectedCard) return;
                 std::string text = info + fmt::format("{0}", data->PrestigeAmount()) + SpriteTag("Prestige") + "<br>";
                 if (data->BuildDuration() > 0)
                     text += UnderConstructionUI::FormatTimeLeft(data->BuildDuration()) + SpriteTag("BuildClock");
                 previewInfoDescriptionText->SetText(text);
                 Layout::Rebuild(previewInfoRect);
             }});
    }
}

void HomeShopScreen::OnPreviewTemplate(Ref<HomeShopCard> card, Template<SceneObject> original) {
    if (card != selectedCard || !original || !preview->GetScene()) return;
    const Asset<HomeItemData> data = card->Data();
    Ref<SceneObject> model;
    if (preview->Show(original->Name())) {
        model = preview->Get(original->Name())->GetObject();
    } else {
        model = Instantiate(Ref<SceneObject>(original));
        const Ref<PreviewObject> previewObject = GameUI::ConvertToPreviewObject(model);
        for (const Ref<Interactable>& pad : model->GetComponentsInChildren<Interactable>(true))
            pad->GetObject()->SetActive(false);
        for (const Ref<Building>& building : model->GetComponentsInChildren<Building>(true)) {
            if (building->Billboard().Enabled()) building->Billboard().Value()->GetObject()->SetActive(false);
        }
        for (const Ref<AnimatedRotation>& turn : model->GetComponentsInChildren<AnimatedRotation>(true))
            turn->SetTimeScale(TimeScaleType::UnscaledDelta);
        for (const Ref<AnimatedMovement>& move : model->GetComponentsInChildren<AnimatedMovement>(true))
            move->SetTimeScale(TimeScaleType::UnscaledDelta);
        previewObject->Initialize(preview->GetScene(), data->PreviewOrientation());
        previewObject->GetTransform()->SetLocalEulerAngles(PREVIEW_ROTATION);
        preview->Add(original->Name(), previewObject);
    }
    // A country flag's preview wears that country's cloth.
    static constexpr std::string_view COUNTRY_FLAG = "HomeDecorationDataFlag";
    const std::string& name = data->Name();
    if (name.starts_with(COUNTRY_FLAG) && model) {
        for (const Ref<HomeCountryFlag>& flag : model->GetComponentsInChildren<HomeCountryFlag>(true))
            flag->UpdateFlagMesh(name.substr(COUNTRY_FLAG.size()));
    }
}

void HomeShopScreen::UpdatePanelSelection() {
    if (!selectedCard) return panelSelectionCanvasGroup->SetAlpha(0);
    panelSelectionRect->SetParent(selectedCard->Rect(), false);
    panelSelectionRect->SetSiblingIndex(0);
    panelSelectionRect->SetAnchoredPosition(
        {panelSelectionRect->AnchoredPosition().x, panelSelectionRect->Size().y * 0.5f});
    panelSelectionCanvasGroup->SetAlpha(1);
}

void HomeShopScreen::UpdateResourceText(Ref<HomeShopCard> card) {
    if (!_resourcePanel) return;
    const Asset<HomeItemData> data = card ? card->Data() : nullptr;
    if (!data || data->ShopRequirements().empty() || card->Owned()) return _resourcePanel->Hide(true);
    _resourcePanel->Show(true, static_cast<int>(data->ShopRequirements().size()));
    for (const ResourceInfo& info : data->ShopRequirements()) {
        if (info.amount > 0) _resourcePanel->Refresh(info.resourceType);
    }
}

float HomeShopScreen::PanelTop() const {
    return RectOf(panelScrollRect->GetObject())->WorldCorners()[1].y;
}

void HomeShopScreen::CheckPanelScrollChange(Vector2 value) {
    if (std::abs(value.y - panelScrollPreviousChangeY) < PANEL_SCROLL_THRESHOLD) return;
    ticketPriceButton->Hide();
    panelScrollPreviousChangeY = value.y;
}

// Leaving

void HomeShopScreen::Exit(Action<> onHomeEditorOpen) {
    if (!Opened()) return;
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<HomePlanet> planet = level ? level->GetHomePlanet() : nullptr;
    if (planet && planet->EditMode() != HomePlanet::EditModeType::None) {
        _gameUI->OpenScreen(GameScreenType::HomeEditor, {}, std::move(onHomeEditorOpen));
    } else {
        _gameUI->OpenScreen(GameScreenType::Gameplay);
    }
}

void HomeShopScreen::CloseButton() {
    Exit(Action<>::Unowned([] {
        const auto editor = GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor);
        if (editor && editor->CurrentTab()) editor->CurrentTab()->Setup(false);
    }));
}

// The input mode

void HomeShopControls::Setup(Ref<ControlsManager> manager) {
    TabSwipeControls::Setup(manager);
    BindScreen(GameUI::I->FindScreen<GameScreen>(GameScreenType::HomeShop));
}
