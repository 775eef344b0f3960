#pragma once

#include <map>
#include <set>

#include "audio_input/sound/sound_manager.h"
#include "engine/core/shared.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_component.h"
#include "purchases/offers/special_offer_type.h"
#include "shell/config/resource_type.h"
#include "ui/core/game_screen.h"
#include "ui/core/ui_type_provider.h"

class Camera;
class Canvas;
class CharacterPanel;
class GameplayScreen;
class HomeGroundTile;
class HomeShopTabData;
class TutorialArrow;
class Image;
class InteractivityBlocker;
class InventoryScreen;
class Level;
class LevelData;
class LoadingScreen;
class MainMenuScreen;
class PopUpManager;
class PortalScreen;
class PreviewObject;
class PreviewScene;
class Refinery;
class RefineryUpgradeScreen;
class ResourcePanel;
class ScreenManager;
class SettingsScreen;
class SkipButton;
class TicketPanel;
enum class LeaderboardGroupType : int;
struct ParticleSettings;
struct ResourceFlySettings;
struct ScreenData;
namespace Qivra::UI::Elements {
class Preview;
struct PreviewSceneSettings;
}  // namespace Qivra::UI::Elements
namespace UI::Screens::PauseScreen {
class PauseScreen;
}

/// How a screen is opened: `OpenScreen(GameScreenType::Challenges, {.animate = false})`.
struct ScreenOpening {
    bool forced = false;          ///< Open it again when it is the current one.
    bool onTopOfCurrent = false;  ///< Keep the current screen under it.
    bool animate = true;          ///< Play the screens' opening and closing.
};

/// The root of the interface: the full screens, the header above them, the popups, the shared overlays, reward
/// particles and preview scenes. It also hosts routines that must outlive their own object's deactivation.
class GameUI : public UiComponent {
public:
    static inline Ref<GameUI> I;

    // Start-up and frame
    void Initialize(Shared<LevelData> levelData);
    /// Ends once the main menu and the settings are loaded.
    Routine Setup(Ref<Level> level);
    void OnUpdate();
    Ref<Level> GetLevel() const { return _level; }
    void SetLevel(Ref<Level> level) { _level = level; }
    const Shared<LevelData>& CurrentLevelData() const { return _currentLevelData; }
    const UITypeProvider& GetUITypeProvider() const { return *_uiTypeProvider; }

    // Screens
    /// Queues a screen. Ignored while one is loading, and for the current one unless forced.
    void OpenScreen(GameScreenType type, ScreenOpening how = {}, Action<> onOpen = {}, Action<> onPreOpen = {});
    /// For the screen queue: opens a screen now, or as soon as it has loaded.
    void OpenNextScreen(const ScreenData& request);
    void CloseCurrentScreen(bool animate = true);
    void PreLoadUI(GameScreenType type);
    void UnloadScreen(GameScreenType type);
    Ref<GameScreen> CurrentScreen() const { return _currentScreen; }
    Ref<GameScreen> PreviousScreen() const { return _previousScreen; }
    bool CurrentScreenIs(GameScreenType type) const { return _currentScreen && _currentScreen->Type() == type; }
    /// Shows and hides the header panels as the screen of that type wants them.
    void ShowHeaderFor(GameScreenType type, bool animate);
    bool ScreenLoading() const { return _screenLoading; }
    const std::map<GameScreenType, Ref<GameScreen>>& Screens() const { return _screens; }

    /// A screen as its class; absent while it is not loaded.
    template <class T = GameScreen>
    Ref<T> FindScreen(GameScreenType type) const {
        const auto found = _screens.find(type);
        return found == _screens.end() ? nullptr : found->second.template As<T>();
    }
    template <class T = GameplayScreen>
    Ref<T> GetGameplayScreen() const {
        return FindScreen<T>(GameScreenType::Gameplay);
    }
    template <class T = MainMenuScreen>
    Ref<T> GetMainMenuScreen() const {
        return FindScreen<T>(GameScreenType::MainMenu);
    }
    template <class T = SettingsScreen>
    Ref<T> GetSettingsScreen() const {
        return FindScreen<T>(GameScreenType::Settings);
    }
    template <class T = UI::Screens::PauseScreen::PauseScreen>
    Ref<T> GetPauseScreen() const {
        return FindScreen<T>(GameScreenType::Pause);
    }
    template <class T = InventoryScreen>
    Ref<T> GetInventoryScreen() const {
        return FindScreen<T>(GameScreenType::InventoryScreen);
    }
    template <class T = PortalScreen>
    Ref<T> GetPortalHubScreen() const {
        return FindScreen<T>(GameScreenType::PortalHub);
    }
    template <class T = RefineryUpgradeScreen>
    Ref<T> GetRefineryUpgradeScreen() const {
        return FindScreen<T>(GameScreenType::RefineryUpgrade);
    }

    // Shortcuts
    void ShowRefineryUpgradeScreen(Ref<Refinery> refinery);
    /// What the home planet's workers brought, for every worker or for the one on `tile`.
    void ShowHomeResourceScreen(Ref<Level> level, Ref<HomeGroundTile> tile);
    /// Opens the home shop at that tab, the first one when it is not the shop's.
    void ShowHomeShopScreen(Asset<HomeShopTabData> tab);
    /// Opens the trade of crates for the resources missing.
    void ShowTradeScreen(const std::map<ResourceType, int>& missingResources);
    /// Offers a special offer that is not bought yet, and the HUD's button that brings it back.
    void ShowExtraOffer(SpecialOfferType offerType);
    /// The store's price of a product, or the localised "buy".
    static std::string GetIAPPriceString(const std::string& productId);
    static std::string GetNoAdsPrice();
    /// Opens the shop, behind the cloud-save warning for a player who has not seen it and is not signed in.
    void ShowIAPShop();
    /// Opens the developer panel, when one is registered.
    void OpenDebug();
    void ShowPauseScreen(GameScreenType resumeScreenType);
    void ShowLeaderboard(LeaderboardGroupType group);
    void ShowDailyRewards();
    void ShowRateUs();
    void ShowDiscordInvite(bool forced);
    void ShowNoAds();
    void ShowLoginPopUp();
    void ShowVIPSorryBonusPopUpPopUp();
    void ShowCantSavePopUp();
    void ShowTicketOffer();
    void RefreshNoAds();
    void RefreshCharacterButton();

    static void ClickFeedback(SoundManager::ButtonType type = SoundManager::ButtonType::Default,
                              bool hapticFeedback = true);
    static bool IsPointerOverUI();

    bool OutOfStorageNotified() const { return _outOfStorageNotified; }
    void SetOutOfStorageNotified() { _outOfStorageNotified = true; }
    void ResetOutOfStorageNotified() { _outOfStorageNotified = false; }
    /// Despite its name, true while the home tutorial is unfinished.
    static bool HomePlanetTutorialCompleted();

    // Overlays
    /// The shutter. Each calls back after half a second of unscaled time.
    void ShowTransition(bool shutterSound, Action<> callback = {});
    void HideTransition(bool shutterSound, Action<> callback = {});
    /// The dimming behind the tutorial arrow.
    void ShowOverlay();
    void HideOverlay(bool animate = true, bool force = false);
    /// Takes the tutorial arrow and its dimming off the screen while a screen that is not the tutorial's stands over
    /// everything (the pause screen), and puts them back as they then are.
    void CoverTutorialArrow(bool covered);
    void SeTutorialArrowOrderInLayer(int order);
    void MoveTutorialArrow(Vector2 worldPosition);
    void MoveTutorialArrowViewport(Vector2 viewportPosition);
    void ReleaseTutorialArrow();
    /// The home tutorial's arrow over the interface; absent off the home level and once the tutorial is done.
    Ref<::TutorialArrow> GetTutorialArrow() const { return _tutorialArrow; }
    void ShowInteractivityBlocker(const std::string& text, int orderInLayer);
    void ShowInteractivityBlocker(float closeAfter, const std::string& text, int orderInLayer);
    void HideInteractivityBlocker();
    bool InteractivityBlockerEnabled() const;

    // Reward particles
    /// Launches at least one particle, `spacing` unscaled seconds apart. Each landing runs `onUpdate`, the last also
    /// `onComplete`. A `Vector2` is a point of the root canvas, a `Vector3` one in the world.
    void SpawnParticleCircle(const ParticleSettings& settings, int amount, Vector2 startAnchoredPosition, float spacing,
                             Action<> onUpdate = {}, Action<> onComplete = {});
    void SpawnParticleCircle(const ParticleSettings& settings, int amount, Vector3 startWorldPosition, float spacing,
                             Action<> onUpdate = {}, Action<> onComplete = {});
    /// Without `fromWorldPoint`, the start is the position of a node of the interface.
    void ResourceFly(const ResourceFlySettings& settings, bool fromWorldPoint);
    Ref<RectTransform> GetPrestigeParticlePoint() const;

    /// The pixels that the shown panels of the header and the gameplay screen's objective card cover, which world
    /// labels keep clear of.
    std::vector<Rect> HeaderAreas() const;
    /// The header areas and the shown buttons of the gameplay screen: what no world label may lie over. Measured once
    /// a frame.
    const std::vector<Rect>& HudAreas() const;

    /// Where the position of an interface node, or a point in the world, lies on the root canvas.
    Vector2 InterfaceToCanvas(Vector3 position) const;
    Vector2 WorldToCanvas(Vector3 position) const;

    // Previews
    /// Hands out a preview scene that draws into a new texture of this size.
    Ref<PreviewScene> GetPreviewTexture(Vector2 size, const Qivra::UI::Elements::PreviewSceneSettings& settings);
    void ReleasePreviewTexture(Ref<PreviewScene> scene);
    static Ref<PreviewObject> ConvertToPreviewObject(Ref<SceneObject> instance);

    void Describe(Fields& fields) override;

    Ref<Canvas> canvas;
    Ref<RectTransform> canvasRect;
    Ref<Camera> uiCamera;
    Ref<ResourcePanel> resourcePanel;
    Ref<TicketPanel> ticketPanel;
    Ref<CharacterPanel> characterPanel;
    Ref<PopUpManager> popPopUpManager;
    Ref<SkipButton> skipButton;
    Ref<LoadingScreen> loadingScreen;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnRectChanged() override;
    void Teardown() override;

    void CheckExtraOfferButtonVisibility();
    void SetUpFieldOfView() const;
    void LoadScreen(GameScreenType type);
    void OnScreenLoaded(GameScreenType type, Template<GameScreen> original);
    void GiveUpScreen(GameScreenType type);
    void RegisterScreen(GameScreenType type, Ref<GameScreen> screen);
    void ShowScreen(Ref<GameScreen> screen, const ScreenData& request);
    void ShowPlayHeader(bool animate);
    /// The resource counters over the play screens or a full screen, below what that screen keeps at its top.
    void DockResourceCounters(GameScreenType type);
    void DockResourceCountersOnTurn(Screen::Orientation orientation);

    void FadeOverlay(float alpha, Action<> onComplete = {});
    void LoadTutorialArrow(Ref<Level> level);
    void HideOverlayNow();
    Routine ParticleBurst(ParticleSettings settings, int amount, Vector2 start, float spacing, Action<> onUpdate,
                          Action<> onComplete);
    Routine ParticleFlight(ParticleSettings settings, Vector2 position, Vector2 target, Action<> onLand);

    Ref<Transform> screenHolder;
    Ref<RectTransform> particleHolder;
    Ref<Transform> previewHolder;
    Ref<ScreenManager> screenManager;
    std::vector<Ref<GameScreen>> initialScreens;  ///< Part of the scene, so they need no loading.
    Ref<Animator> transitionAnimator;
    Ref<InteractivityBlocker> interactivityBlocker;
    Ref<Qivra::UI::Elements::Preview> tutorialArrowPreview;
    Ref<Canvas> tutorialArrowCanvas;
    Ref<Image> overlayImage;
    float overlayToggleDuration = 0.15f;  ///< Seconds of unscaled time.
    float overlayTransparency = 0.8f;
    Template<Image> particleTemplate;
    Template<PreviewScene> previewSceneTemplate;

    Ref<Level> _level;
    Shared<LevelData> _currentLevelData;
    Shared<UITypeProvider> _uiTypeProvider;
    Ref<Camera> _worldCamera;
    std::map<GameScreenType, Ref<GameScreen>> _screens;
    Ref<GameScreen> _currentScreen;
    Ref<GameScreen> _previousScreen;
    std::set<GameScreenType> _loadingScreens;
    Shared<ScreenData> _awaitedScreen;  ///< The request that opens when its screen has loaded.
    bool _screenLoading = false;
    bool _outOfStorageNotified = false;
    bool _overlayVisible = false;
    bool _tutorialArrowCovered = false;
    int _previewIndex = 0;
    std::vector<Ref<PreviewScene>> _previews;
    RoutineToken _blockerRoutine;
    RoutineToken _tutorialArrowRoutine;
    Ref<::TutorialArrow> _tutorialArrow;
    ProcessHandle _overlayProcess{"GameUI/Overlay"};
    mutable std::vector<Rect> _hudAreas;
    mutable int _hudAreasFrame = -1;
};
