/*
 * Runs the skin screen's life cycle, its tabs and its card selection. Open picks a tab and forces
 * SelectTab, which lays out one block per category and starts two routines over those blocks, one
 * loading cards and one setting them up. SelectCard then moves the selection frame and asks for
 * the skin's template, whose answer goes to OnSkinTemplate. The selected tab index, visible block
 * count and selected card are shared by these steps, so they are updated before the calls that
 * read them. Close undoes what Open did to the controls, the pause and the purchase event, but
 * keeps the blocks and the tab index for the next opening.
 */
#include "shop/skin_shop/skin_shop_screen.h"

#include "audio_input/controls/controls_manager.h"
#include "characters/config/character_data.h"
#include "characters/hub/character_hub.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "home/planet/home_planet.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shop/skin_shop/skin_shop_card.h"
#include "shop/skin_shop/skin_shop_category.h"
#include "shop/skin_shop/skin_shop_navigation.h"
#include "shop/skin_shop/skin_shop_tab_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/modifiers/skin_shop_modifier_info.h"
#include "ui/orientation/orientation_listeners.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/widgets/custom_button.h"
#include "world/level/level.h"

namespace UI::Screens::CharacterScreen {

REGISTER_COMPONENT(SkinShopScreen);

namespace {

// The save holds bare skin keys while the tabs list prefixed addresses, so a key has to pass
// through here before it is looked up in a tab. SkinShopCategoryData::KeyOf is the reverse.
std::string ItemAddressOf(const std::string& key) {
    return SkinShopCategoryData::ItemPrefix + key;
}

}  // namespace

// The strings are independent of the member names, so a member can be renamed here without
// changing the name it is described under. The Inspect entries are state that the screen itself
// changes while running, and the Method entries expose the handlers by name.
void SkinShopScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("preview", preview);
    fields("previewParent", previewParent);
    fields("previewInfoDescriptionText", previewInfoDescriptionText);
    fields("taskInfoPanel", taskInfoPanel);
    fields("taskTitleText", taskTitleText);
    fields("taskAmountText", taskAmountText);
    fields("taskProgressBar", taskProgressBar);
    fields("swordIcon", swordIcon);
    fields("pickaxeIcon", pickaxeIcon);
    fields("axeIcon", axeIcon);
    fields("toolParent", toolParent);
    fields("swordCanvasGroup", swordCanvasGroup);
    fields("pickaxeCanvasGroup", pickaxeCanvasGroup);
    fields("axeCanvasGroup", axeCanvasGroup);
    fields("swordLockedSprite", swordLockedSprite);
    fields("pickaxeLockedSprite", pickaxeLockedSprite);
    fields("axeLockedSprite", axeLockedSprite);
    fields("favouritesButton", favouritesButton);
    fields("favouritesButtonText", favouritesButtonText);
    fields("favouritesActiveColor", favouritesActiveColor);
    fields("favouritesInactiveColor", favouritesInactiveColor);
    fields("emptyStarIconAddress", emptyStarIconAddress);
    fields("filledStarIconAddress", filledStarIconAddress);
    fields("noFavouritesPreview", noFavouritesPreview);
    fields("skinShopModifierTemplate", skinShopModifierTemplate);
    fields("modifierParent", modifierParent);
    fields("flipModifiersIcon", flipModifiersIcon);
    fields("infoIcon", infoIcon);
    fields("closeIcon", closeIcon);
    fields("previewFade", previewFade);
    fields("defaultTabIndex", defaultTabIndex);
    fields("tabDatas", tabDatas);
    fields("skinShopNavigationModule", skinShopNavigationModule);
    fields("panelScrollRect", panelScrollRect);
    fields("panelSelectionRect", panelSelectionRect);
    fields("panelSelectionCanvasGroup", panelSelectionCanvasGroup);
    fields("categoryTemplate", categoryTemplate);
    fields.Optional("preloadedCategories", preloadedCategories);
    fields("columns", columns);
    fields("panelPaddingTop", panelPaddingTop);
    fields("panelPaddingBottom", panelPaddingBottom);
    fields("categorySpacing", categorySpacing);
    fields("categoryHeaderHeight", categoryHeaderHeight);
    fields("cardSize", cardSize);
    fields("cardSpacing", cardSpacing);
    fields("nullCharacter", nullCharacter);
    fields("previewRotator", previewRotator);
    fields.Inspect("selectedTabIndex", selectedTabIndex);
    fields.Inspect("visibleCategoryCount", _visibleCategoryCount);
    fields.Inspect("modifierInfoShown", _modifierInfoShown);
    fields.Inspect("loggedLoads", _loads.logged);
    fields.Method("FavouritesButton", &SkinShopScreen::FavouritesButton);
    fields.Method("FlipModifiersButton", &SkinShopScreen::FlipModifiersButton);
    fields.Method("BackButton", &SkinShopScreen::BackButton);
    fields.Method("SelectNextTab", &SkinShopScreen::SelectNextTab);
    fields.Method("SelectPreviousTab", &SkinShopScreen::SelectPreviousTab);
}

void SkinShopScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _resourcePanel = gameUI->resourcePanel;
    // Filled before any block is initialized, because blocks receive this screen and GridMetrics()
    // hands out this copy. Later changes to `columns` or the card sizes do not reach it.
    _metrics = {
        .columns = columns, .cardSize = cardSize, .cardSpacing = cardSpacing, .headerHeight = categoryHeaderHeight};
    panelSelectionCanvasGroup->SetAlpha(0);
    skinShopNavigationModule->Initialize(this, tabDatas);
    // Preloaded blocks take the first places in the pool, and LayOutBlocks only creates the
    // shortfall. With 2 preloaded blocks, a tab of 5 categories instantiates 3 more.
    for (const Ref<SkinShopCategory>& block : preloadedCategories) {
        block->Initialize(this);
        _categories.push_back(block);
    }
    ClearPreview();
    // After the screen's own canvas, which has put the preview back at the new layout's home x.
    EventManager::UI.OnOrientationChanged.Add(this, &SkinShopScreen::OnOrientationChanged);
}

// Pairs with the subscription in Initialize, which lasts across closings. The purchase event is
// different: it is subscribed in Open and removed in Close.
void SkinShopScreen::Teardown() {
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    GameScreen::Teardown();
}

// Ends both preview animations, so neither goes on changing the preview of a deactivated screen.
void SkinShopScreen::OnDeactivated() {
    _previewFadeProcess.Kill();
    _previewParentProcess.Kill();
    GameScreen::OnDeactivated();
}

// Opening and closing

void SkinShopScreen::Open(bool animate) {
    // A second pass would record the skin shop's own control type as the previous one, and Close
    // would then restore the wrong mode. It would also pause the game twice for a single Unpause.
    if (Opened()) return;
    GameScreen::Open(animate);
    skinShopNavigationModule->Setup();
    // Withdraws the release that Close scheduled, so reopening soon afterwards does not lose
    // assets the cards are about to use again.
    _loads.CancelRelease();
    const int tab = OpeningTab();
    preview->Setup();
    // Forced because the tab index survives closing. Closed on tab 2 and reopened on tab 2, an
    // unforced call would return early and leave the blocks without the cards that Close cleared.
    SelectTab(tab, true);
    _previousControlsType = ControlsManager::I->CurrentControlsType();
    ControlsManager::I->SetControlType(ControlsType::SkinShop);
    skinShopNavigationModule->SubscribeScrollRectEvents();
    if (_resourcePanel) _resourcePanel->Hide(true);
    EventManager::Events.OnPurchaseMade.Add(this, &SkinShopScreen::OnPurchaseMade);
    GameManager::I->Pause();
}

void SkinShopScreen::Close(bool animate) {
    if (!Opened()) return;
    GameScreen::Close(animate);
    // The routines are stopped before the cards are cleared, otherwise they could go on filling
    // blocks that have just been emptied.
    StopSequences();
    for (const Ref<SkinShopCategory>& block : _categories) block->ClearCards();
    ClearPreview();
    // Has to be null before UpdatePanelSelection, which hides the frame only when no card is
    // selected.
    _selectedCard = nullptr;
    UpdatePanelSelection();
    // The UI root outlives the screen's deactivation.
    _loads.ReleaseLater(*_gameUI);
    preview->Release();
    _currentPreviewModel = nullptr;
    ControlsManager::I->SetControlType(_previousControlsType);
    // The member is emptied before Exit runs, so the hub is told once and is not kept for a later
    // opening that did not come from it.
    if (const Ref<CharacterHub> hub = std::exchange(_characterHub, nullptr)) hub->Exit();
    EventManager::Events.OnPurchaseMade.Remove(this, &SkinShopScreen::OnPurchaseMade);
    GameManager::I->Unpause();
}

// The first match in tab order wins: a worn skin listed in tabs 0 and 3 opens tab 0. The default
// index is used only when no tab lists it.
int SkinShopScreen::OpeningTab() const {
    for (int index = 0; index < std::ssize(tabDatas); ++index) {
        if (TabListsWornSkin(*tabDatas[index])) return index;
    }
    return defaultTabIndex;
}

bool SkinShopScreen::TabListsWornSkin(const SkinShopTabData& tab) const {
    return tab.Lists(ItemAddressOf(SaveManager::I->Skins()->CharacterCurrent()));
}

bool SkinShopScreen::FavouritesEmpty() const {
    return SaveManager::I->Skins()->FavoriteCharacters().empty();
}

// Forced, as the tab is already selected: its blocks are set up anew and its card routines
// restarted, so the cards can reflect the purchase.
void SkinShopScreen::OnPurchaseMade() {
    SelectTab(selectedTabIndex, true);
}

void SkinShopScreen::BackButton() {
    if (!Opened()) return;
    // Either the level or its home planet may be absent; both cases lead to Gameplay. Only a home
    // planet in an edit mode sends the player back to the editor.
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<HomePlanet> home = level ? level->GetHomePlanet() : nullptr;
    if (home && home->EditMode() != HomePlanet::EditModeType::None) {
        _gameUI->OpenScreen(GameScreenType::HomeEditor);
        return;
    }
    _gameUI->OpenScreen(GameScreenType::Gameplay);
    ReturnModifierPanels();
}

// Tabs

void SkinShopScreen::SelectTab(int index, bool forced) {
    if (index < 0 || index >= std::ssize(tabDatas)) return;
    if (index == selectedTabIndex && !forced) return;
    ClearPreview();
    // The member is cleared before the card is told, so the unforced early return in SelectCard
    // cannot stop the same card from being chosen again on the new tab.
    if (const Ref<SkinShopCard> card = std::exchange(_selectedCard, nullptr)) card->Deselect();
    // The index is -1 until the first selection, when there is no button to deselect.
    if (selectedTabIndex >= 0) skinShopNavigationModule->DeselectTabButton(selectedTabIndex, true);
    selectedTabIndex = index;
    skinShopNavigationModule->SelectTabButton(index);

    const SkinShopTabData& tab = *tabDatas[index];
    // The favourites tab keeps one block even with no favourites. Other tabs count the filtered
    // cache, not the authored categories, so a category emptied by the filters gets no block.
    _visibleCategoryCount = tab.IsFavoritesTab() ? 1 : static_cast<int>(tab.categoriesCache.size());
    // Reads both `selectedTabIndex` and `_visibleCategoryCount`, so it cannot move above their
    // assignments.
    LayOutBlocks(tab);
    skinShopNavigationModule->UpdateNavigationSelection(index);
    UpdatePanelSelection();

    const bool emptyFavourites = tab.IsFavoritesTab() && FavouritesEmpty();
    ShowPreviewSide(!emptyFavourites);
    StopSequences();
    const std::string& worn = SaveManager::I->Skins()->CharacterCurrent();
    // True when the worn skin is not on this tab. The favourites tab is judged by the save's
    // current favourites, not by the tab's cache: with favourites A and B, wearing C asks for the
    // first card, while wearing A does not.
    const bool selectFirstCard =
        tab.IsFavoritesTab() ? !SaveManager::I->Skins()->CharacterIsFavorite(worn) : !TabListsWornSkin(tab);
    StartSequences(selectFirstCard);
}

// Blocks form a pool that grows to the largest tab shown so far and never shrinks. A tab of 2
// categories after one of 5 reuses blocks 0 and 1 and deactivates the other 3.
void SkinShopScreen::LayOutBlocks(const SkinShopTabData& tab) {
    while (std::ssize(_categories) < _visibleCategoryCount) {
        const Ref<SkinShopCategory> block = Instantiate(categoryTemplate, panelScrollRect->GetContent());
        block->GetObject()->SetName(Format("category{0}", _categories.size()));
        block->Initialize(this);
        _categories.push_back(block);
    }
    std::vector<float> heights;
    for (int index = 0; index < _visibleCategoryCount; ++index) {
        const Ref<SkinShopCategory> block = _categories[index];
        block->SetActive(true);
        block->Setup(tabDatas[selectedTabIndex], index);
        // Measured after Setup, so that the height belongs to this tab's category and not to the
        // one the block showed before.
        heights.push_back(block->GetRectTransform()->Size().y);
    }
    const CardGrid::BlockStack stack = CardGrid::StackBlocks(
        heights, {.paddingTop = panelPaddingTop, .paddingBottom = panelPaddingBottom, .spacing = categorySpacing});
    for (int index = 0; index < std::ssize(_categories); ++index) {
        const Ref<SkinShopCategory> block = _categories[index];
        // `stack` was built from the heights of the visible blocks alone, so the surplus ones are
        // skipped before `tops` is indexed.
        if (index >= _visibleCategoryCount) {
            block->SetActive(false);
            continue;
        }
        const Ref<RectTransform> rect = block->GetRectTransform();
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, stack.tops[index]});
    }
    CardGrid::FitScrollContent(*panelScrollRect, stack.contentHeight);
}

void SkinShopScreen::StartSequences(bool selectFirstCard) {
    std::vector<std::function<Routine()>> loads, setups;
    for (int index = 0; index < _visibleCategoryCount; ++index) {
        const Ref<SkinShopCategory> block = _categories[index];
        // Wrapped in functions, so no routine is created here; RunInOrder receives the blocks in
        // display order. Each function holds its own reference to its block.
        loads.emplace_back([block] { return block->LoadCards(); });
        setups.emplace_back([block, selectFirstCard] { return block->SetupCards(selectFirstCard); });
    }
    // The loads are started first, so that each block's slots are renewed before its cards wait on them.
    _cardLoading = StartRoutine(CardGrid::RunInOrder(std::move(loads)));
    _cardSetup = StartRoutine(CardGrid::RunInOrder(std::move(setups)));
}

void SkinShopScreen::StopSequences() {
    _cardLoading.Stop();
    _cardSetup.Stop();
}

void SkinShopScreen::SelectNextTab() {
    StepTab(1);
}

void SkinShopScreen::SelectPreviousTab() {
    StepTab(-1);
}

void SkinShopScreen::StepTab(int step) {
    // A tab can be stepped to only if its button exists and is active in the hierarchy, so hidden
    // tabs are left out. When CardGrid::StepTab returns no index, the selection stays as it is.
    const auto usable = [this](int index) {
        const Ref<SkinShopTabButton> button = skinShopNavigationModule->GetTabButton(index);
        return button && button->GetObject()->ActiveInHierarchy();
    };
    if (const auto next = CardGrid::StepTab(selectedTabIndex, static_cast<int>(tabDatas.size()), step, usable))
        SelectTab(*next, false);
}

// Cards

void SkinShopScreen::SelectCard(Ref<SkinShopCard> card, bool forced) {
    // Checked before anything is cleared, so a card without data leaves the present selection and
    // preview untouched.
    if (!card || !card->Data()) return;
    if (card == _selectedCard && !forced) return;
    ClearPreview();
    if (_selectedCard) _selectedCard->Deselect();
    // Set before the template is requested, so that an answer arriving at once already finds this
    // card selected.
    _selectedCard = card;
    UpdatePanelSelection();
    card->Select();
    if (_modifierInfoShown) FlipModifiersButton();
    // The callback captures the card it was asked for, since another card may be selected by the
    // time the template arrives. OnSkinTemplate gets both and can tell whether the answer still
    // matters.
    card->Data()->GetPawnSkinTemplate<PawnSkin>(
        {this, [this, card](Template<PawnSkin> skinTemplate) { OnSkinTemplate(card, skinTemplate); }});
}

void SkinShopScreen::UpdatePanelSelection() {
    if (!_selectedCard) {
        panelSelectionCanvasGroup->SetAlpha(0);
        return;
    }
    // One frame serves the whole panel and moves under whichever card is selected. As first
    // sibling it comes before the card's other children. Its x is kept and its y becomes half its
    // own height: a frame 300 high sits at y 150.
    panelSelectionRect->SetParent(_selectedCard->GetTransform(), false);
    panelSelectionRect->SetAsFirstSibling();
    panelSelectionRect->SetAnchoredPosition(
        {panelSelectionRect->AnchoredPosition().x, panelSelectionRect->Size().y * 0.5f});
    panelSelectionCanvasGroup->SetAlpha(1);
}

void SkinShopScreen::RefreshCurrentSkinCheckmarks() {
    // Stops at the visible count, as the pool may hold deactivated blocks left from a larger tab.
    for (int index = 0; index < _visibleCategoryCount && index < std::ssize(_categories); ++index)
        _categories[index]->RefreshCurrentSkinCheckmarks();
}

}  // namespace UI::Screens::CharacterScreen

// Binds to the screen registered as GameScreenType::Characters, after the base class has taken the
// manager.
void SkinShopControls::Setup(Ref<ControlsManager> manager) {
    TabSwipeControls::Setup(manager);
    BindScreen(GameUI::I->FindScreen<GameScreen>(GameScreenType::Characters));
}
