/*
 * Runs the frame shown while the home planet is edited and decides which one of its tabs is open.
 * Tile selection, edit mode changes and the back button all end in OpenTab, which records the new
 * tab type, adjusts the frame and then toggles or closes the tabs. Building and destroying first
 * change the planet's count of built tiles and then raise an event that redraws the progress bar.
 * The selected tile, the current tab and the home planet are shared state, and the planet is
 * looked up again on each opening, so Open must run before the bar or the buttons can act on it.
 * Assets logged while the screen is in use are released some seconds after it closes, unless it
 * has been opened again.
 */
#include "home/editor/home_editor_screen.h"

#include "audio_input/controls/controls_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "home/editor/home_editor_add_tab.h"
#include "home/editor/home_editor_tab.h"
#include "home/items/ground_tile_data.h"
#include "home/quests/home_quest_panel.h"
#include "home/shop/home_shop_tab_data.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeEditorScreen, GameScreen);

namespace {

constexpr float UNLOAD_DELAY = 3;  ///< Unscaled seconds.

// The tabs from which the back button returns to the category tab instead of the main one.
bool IsAddTab(HomeEditorTabType type) {
    using enum HomeEditorTabType;
    return type == DecorationAdd || type == ResourceAdd || type == SlaveAdd || type == RefineryAdd;
}

}  // namespace

// Each entry has its name as a string of its own, so renaming a member in C++ does not rename its
// entry. The methods at the end are registered by name in the same way.
void HomeEditorScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("actionPanel", actionPanel);
    fields("progressBar", progressBar);
    fields("progressBarFillImage", progressBarFillImage);
    fields("progressBarText", progressBarText);
    fields("exitButton", exitButton);
    fields("secretButton", secretButton);
    fields("ticketPriceButton", ticketPriceButton);
    fields("hexagonTileData", hexagonTileData);
    fields("pentagonTileData", pentagonTileData);
    fields("decorationTileData", decorationTileData);
    fields("resourceTileData", resourceTileData);
    fields("slaveTileData", slaveTileData);
    fields("refineryTileData", refineryTileData);
    fields("tabs", tabs);
    fields("tabTitleText", tabTitleText);
    fields("tabBackButton", tabBackButton);
    fields("tabCloseButton", tabCloseButton);
    fields("backgroundPrimaryAvailable", backgroundPrimaryAvailable);
    fields("backgroundPrimaryUnavailable", backgroundPrimaryUnavailable);
    fields("backgroundSecondaryAvailable", backgroundSecondaryAvailable);
    fields("backgroundSecondaryUnavailable", backgroundSecondaryUnavailable);
    fields("availableColor", availableColor);
    fields("unavailableColor", unavailableColor);
    fields("inStockColor", inStockColor);
    fields("outOfStockColor", outOfStockColor);
    fields("tabOpenNextCurve", tabOpenNextCurve);
    fields("tabCloseNextCurve", tabCloseNextCurve);
    fields("tabOpenPreviousCurve", tabOpenPreviousCurve);
    fields("tabClosePreviousCurve", tabClosePreviousCurve);
    fields("cardAppearCurve", cardAppearCurve);
    fields.Inspect("currentTabType", _currentTabType);
    fields.Method("BackTabButton", &HomeEditorScreen::BackTabButton);
    fields.Method("CloseTabButton", &HomeEditorScreen::CloseTabButton);
    fields.Method("DestroyButton", &HomeEditorScreen::DestroyButton);
    fields.Method("MoreButton", &HomeEditorScreen::MoreButton);
    fields.Method("PauseButton", &HomeEditorScreen::PauseButton);
    fields.Method("SecretCloudCopyButton", &HomeEditorScreen::SecretCloudCopyButton);
}

// Any shape other than a pentagon gets the hexagon data.
const Asset<GroundTileData>& HomeEditorScreen::DefaultTileData(GroundTileType type) const {
    return type == GroundTileType::Pentagon ? pentagonTileData : hexagonTileData;
}

void HomeEditorScreen::PaintCard(bool available, std::initializer_list<Ref<Image>> primary,
                                 std::initializer_list<Ref<Image>> secondary) const {
    for (const Ref<Image>& image : primary)
        image->SetSprite(available ? backgroundPrimaryAvailable : backgroundPrimaryUnavailable);
    for (const Ref<Image>& image : secondary)
        image->SetSprite(available ? backgroundSecondaryAvailable : backgroundSecondaryUnavailable);
}

void HomeEditorScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    exitButton->SetActive(false);
    ticketPriceButton->Initialize();
    for (const Ref<HomeEditorTab>& tab : tabs) tab->Initialize(this);
    // Both events lead to the same redraw, so whoever raises them must have changed the planet's
    // tile count beforehand. Teardown removes the same two handlers.
    _onTileBuild.Add(this, &HomeEditorScreen::RefreshProgressBar);
    _onTileDestroy.Add(this, &HomeEditorScreen::RefreshProgressBar);
}

// Empty slots in the list are skipped, and a type that no tab has gives null, so callers must
// check the result.
Ref<HomeEditorTab> HomeEditorScreen::FindTab(HomeEditorTabType type) const {
    for (const Ref<HomeEditorTab>& tab : tabs) {
        if (tab && tab->TabType() == type) return tab;
    }
    return nullptr;
}

void HomeEditorScreen::Teardown() {
    _onTileBuild.Remove(this, &HomeEditorScreen::RefreshProgressBar);
    _onTileDestroy.Remove(this, &HomeEditorScreen::RefreshProgressBar);
    GameScreen::Teardown();
}

void HomeEditorScreen::Open(bool animate) {
    if (Opened()) return;
    GameScreen::Open(animate);
    // Stays null when there is no current level. The bar and the buttons that need a planet then
    // return early.
    _homePlanet = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetHomePlanet() : nullptr;
    if (const auto gameplay = _gameUI->GetGameplayScreen(); gameplay && gameplay->GetHomeQuestPanel()) {
        gameplay->GetHomeQuestPanel()->SetParent(actionPanel->GetTransform());
    }
    // Has to come before the OpenTab call below, which inserts the tab it opens; clearing later
    // would lose that entry.
    _cachedTabs.clear();
    // Reopening within the delay cancels the pending release. The counts in _assetsLoaded are
    // kept, and later loads add to them.
    _assetUnloadingProcess.Kill();
    RefreshProgressBar();
    // With a tile already selected, the tab is left as it is. Otherwise the opening is forced,
    // because Close does not reset _currentTabType: without force, a screen last closed on the
    // main tab would only set that tab up again instead of toggling it on.
    if (!_selectedTile) {
        const bool destroy = _homePlanet && _homePlanet->EditMode() == HomePlanet::EditModeType::Destroy;
        OpenTab(destroy ? HomeEditorTabType::Destroy : HomeEditorTabType::Main, {.force = true}, {});
    }
    _tutorial = SaveManager::I->Home()->IsTutorial();
    if (_tutorial) {
        if (ControlsManager::I) ControlsManager::I->Toggle(true);
        if (_gameUI->resourcePanel) _gameUI->resourcePanel->Hide(true);
        // Must follow OpenTab, since AdjustFrame shows the bar for the main and destroy tabs.
        progressBar->SetActive(false);
        tabBackButton->SetActive(false);
        tabCloseButton->SetActive(false);
        HomeTutorialManager::Advance(HomeTutorialSteps::ShowBuildButtonArrow, HomeTutorialSteps::ShowFirstTileArrow);
    } else {
        // Outside the home stage of the tutorial the close button still stays hidden until the
        // tutorial step is Completed.
        tabCloseButton->SetActive(HomeTutorialManager::CurrentStep == HomeTutorialSteps::Completed);
    }
    secretButton->SetActive(_tutorial);
}

void HomeEditorScreen::Close(bool animate) {
    if (!Opened()) return;
    GameManager::InterstitialTime("ad_interstitial_home_exit_build_menu");
    ticketPriceButton->Hide();
    GameScreen::Close(animate);
    _assetUnloadingProcess.Run(ReleaseAssets());
}

Routine HomeEditorScreen::ReleaseAssets() {
    co_yield Wait::UnscaledSeconds(UNLOAD_DELAY);
    // A second guard: nothing is released if the screen is open again when the wait ends, and the
    // counts stay for the next close.
    if (Opened()) co_return;
    // The release matches the number of logged loads: an address logged twice is released with a
    // count of 2.
    for (const auto& [address, count] : _assetsLoaded) AssetManager::ReleaseAssetInstances(address, count);
    _assetsLoaded.clear();
}

void HomeEditorScreen::LogAssetLoad(const std::string& address) {
    ++_assetsLoaded[address];
}

// Tabs

bool HomeEditorScreen::OpenTab(HomeEditorTabType tabType, TabOpening how, Action<> callback) {
    if (SoundManager::I) SoundManager::I->TabNavigate(tabType);
    ticketPriceButton->Hide();
    // Read before _currentTabType is overwritten, because the direction below compares the old
    // type with the new one.
    const HomeEditorTabType previous = _currentTabType;
    if (tabType == previous && !how.force) {
        // Asking for the open tab again only refreshes it, with no toggle and no closing of
        // others, and the callback runs at once.
        if (_currentTab) _currentTab->Setup(how.fromShop);
        callback();
        return true;
    }
    _currentTabType = tabType;
    AdjustFrame(tabType);
    // Replaces whatever the caller put in nextTab. The result depends on the order of the enum
    // values, so reordering them changes the direction in which tabs move.
    how.nextTab = previous < tabType;
    for (const Ref<HomeEditorTab>& tab : tabs) {
        if (tab->TabType() == tabType) {
            // Set before Toggle, so that code run by the opening tab already finds it as the
            // current one.
            _currentTab = tab;
            tab->Toggle(true, how, callback);
        } else if (tab->Active() || how.force) {
            // A forced opening also closes tabs that are not active, which brings all the others
            // to the same state.
            tab->SetActiveFlag(false);
            tab->Close(how.animate, how.nextTab, callback);
        }
    }
    _cachedTabs.insert(tabType);
    return false;
}

void HomeEditorScreen::AdjustFrame(HomeEditorTabType tabType) {
    // The back button appears only once the tutorial stage is past the resources stage; the main
    // tab hides it regardless.
    const bool backShown = SaveManager::I->Home()->TutorialStage() > HomeSave::TUTORIAL_STAGE_RESOURCES;
    switch (tabType) {
        case HomeEditorTabType::Main:
            tabBackButton->SetActive(false);
            progressBar->SetActive(true);
            SetTitle("");
            break;
        case HomeEditorTabType::Destroy:
        case HomeEditorTabType::Build:
            tabBackButton->SetActive(backShown);
            progressBar->SetActive(true);
            SetTitle("");
            break;
        // The title is not touched here, so the text stays until SetTitle is called.
        default:
            tabBackButton->SetActive(backShown);
            progressBar->SetActive(false);
            break;
    }
}

void HomeEditorScreen::SetTitle(const std::string& title) {
    tabTitleText->SetText(title);
}

void HomeEditorScreen::SetEditMode(HomePlanet::EditModeType mode, bool force) {
    if (mode == _editMode && !force) return;
    _editMode = mode;
    // Cleared before OpenTab, so the tab opened for the new mode finds no tile selected.
    _selectedTile = nullptr;
    switch (mode) {
        case HomePlanet::EditModeType::Destroy:
            if (SoundManager::I) SoundManager::I->DemolishMode();
            OpenTab(HomeEditorTabType::Destroy, {.animate = true}, {});
            break;
        case HomePlanet::EditModeType::Build:
            if (SoundManager::I) SoundManager::I->EditModeToggle(true);
            OpenTab(HomeEditorTabType::Main, {.animate = true}, {});
            break;
        // Leaving edit mode opens no tab and does not close the screen here.
        case HomePlanet::EditModeType::None:
            if (SoundManager::I) SoundManager::I->EditModeToggle(false);
            break;
    }
}

void HomeEditorScreen::SelectTile(Ref<HomeGroundTile> tile) {
    if (tile == _selectedTile) return;
    // Stored before the tutorial calls and OpenTab, so that anything they run sees the new
    // selection. The check above makes selecting the same tile twice do nothing.
    _selectedTile = tile;
    using Step = HomeTutorialSteps;
    // During the tutorial a step that waits for this selection sets up what comes next itself.
    const bool tutorial =
        HomeTutorialManager::Advance(Step::ShowFirstTileArrow, Step::BuildTileFirst, tile) ||
        HomeTutorialManager::Advance(Step::SelectTileSecond, Step::BuildTileSecond, tile) ||
        HomeTutorialManager::Advance(Step::SelectSecondTreeTile, Step::BuildSecondTreeTile, tile) ||
        HomeTutorialManager::Advance(Step::SelectSecondTreeResourceTile, Step::SelectSecondTreeCategory) ||
        HomeTutorialManager::Advance(Step::SelectFirstTreeResourceTileForUpgrade, Step::UpgradeFirstTreeResource) ||
        HomeTutorialManager::Advance(Step::SelectSecondTreeResourceTileForUpgrade, Step::UpgradeSecondTreeResource) ||
        HomeTutorialManager::Advance(Step::SelectLumberWorkerTile, Step::BuildLumberWorkerTile);
    // The first Advance that returns true ends the chain above, so later steps are not tried for
    // the same selection. Only when none does is the tile's own tab opened.
    if (!tutorial) OpenTab(tile->GetEditorTabType(), {.animate = true}, {});
}

// Building and destroying

void HomeEditorScreen::BuildSelectedTile(Asset<GroundTileData> data, bool increaseTileCount, int stage) {
    // Without a selected tile nothing is built, counted or raised.
    if (!_selectedTile) return;
    _selectedTile->BuildTile(data, stage);
    // The count changes before the event, because RefreshProgressBar reads it while handling the
    // event. Callers pass false when the tile only changes what it holds.
    if (increaseTileCount && _homePlanet) _homePlanet->AddTilesBuilt(1);
    _onTileBuild.Raise();
}

void HomeEditorScreen::DestroyTile() {
    if (_homePlanet) _homePlanet->AddTilesBuilt(-1);
    _onTileDestroy.Raise();
}

void HomeEditorScreen::RefreshProgressBar() {
    if (!_homePlanet) return;
    const int built = _homePlanet->TileCountBuilt();
    const int maximum = _homePlanet->TileCountMax();
    // The casts avoid integer division: 12 of 48 tiles fills 0.25 of the bar, where whole numbers
    // would give 0. A maximum of 0 gives an empty bar instead of a division by zero.
    progressBarFillImage->SetFillAmount(maximum > 0 ? static_cast<float>(built) / static_cast<float>(maximum) : 0);
    progressBarText->SetText(fmt::format("{0}/{1}", built, maximum));
}

void HomeEditorScreen::ProgressBarTextPopAnimation() {
    CustomAnimator::Play(this, TransitionLocalScale(progressBarText->GetTransform(), AssetManager::Curves().buttonPop),
                         _progressTextPop);
}

// Buttons

void HomeEditorScreen::BackTabButton() {
    if (!_homePlanet || _homePlanet->EditMode() == HomePlanet::EditModeType::None) return;
    // Goes through the planet's edit mode and opens no tab itself.
    if (_currentTabType == HomeEditorTabType::Destroy) return _homePlanet->SetEditMode(HomePlanet::EditModeType::Build);
    if (IsAddTab(_currentTabType)) {
        // Turns the selected tile back into a plain hexagon before the category is chosen again.
        // The tile count is left alone, and the selection is kept for the next choice.
        BuildSelectedTile(hexagonTileData, false, -1);
        OpenTab(HomeEditorTabType::Category, {.animate = true}, {});
        return;
    }
    // The selection is dropped both here and on the planet. If it stayed here, SelectTile would
    // ignore a new tap on the same tile.
    _selectedTile = nullptr;
    _homePlanet->DeselectGroundTile();
    OpenTab(HomeEditorTabType::Main, {.animate = true}, {});
}

void HomeEditorScreen::CloseTabButton() {
    if (!_homePlanet || _homePlanet->EditMode() == HomePlanet::EditModeType::None) return;
    if (SoundManager::I) SoundManager::I->PopUpHide();
    _homePlanet->SetEditMode(HomePlanet::EditModeType::None);
}

void HomeEditorScreen::MoreButton(Asset<HomeShopTabData> tabData) {
    _gameUI->ShowHomeShopScreen(tabData);
}

void HomeEditorScreen::PauseButton() {
    GameManager::I->Pause();
    _gameUI->ShowPauseScreen(GameScreenType::HomeEditor);
}

void HomeEditorScreen::SecretCloudCopyButton() {
    const Ref<Saves::Remote::RemoteStorageManager>& storage = Saves::Remote::RemoteStorageManager::I;
    // With no storage, no account or an empty name, the clipboard keeps what it had.
    if (!storage || !storage->account || storage->account->Username.empty()) return;
    Platform::Device().SetClipboard(storage->account->Username);
}

void HomeEditorScreen::DestroyButton() {
    if (_homePlanet) _homePlanet->SetEditMode(HomePlanet::EditModeType::Destroy);
}

Ref<SceneObject> HomeEditorScreen::CardRow() const {
    // The cast gives null for a tab of another kind or when no tab is open, and the null carries
    // through to the result.
    const Ref<HomeEditorAddTab> tab = _currentTab.As<HomeEditorAddTab>();
    const Ref<ScrollView> row = tab ? tab->CardRow() : nullptr;
    return row ? row->GetObject() : nullptr;
}

Ref<SceneObject> HomeEditorScreen::TitleBar() const {
    // The bar is found as the parent of the title text, so moving that text in the hierarchy
    // changes what is returned.
    if (!tabTitleText || !tabTitleText->GetTransform()->Parent()) return nullptr;
    return tabTitleText->GetTransform()->Parent()->GetObject();
}
