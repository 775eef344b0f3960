#pragma once

#include <vector>

#include "audio_input/controls/controls_types.h"
#include "audio_input/controls/tab_swipe_controls.h"
#include "engine/core/shared.h"
#include "engine/render/screen.h"
#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen.h"
#include "ui/grids/card_grid.h"

class CanvasGroup;
class CharacterData;
class CharacterHub;
class CustomButton;
class Image;
class PawnSkin;
class PreviewObject;
class PreviewRotator;
class RectTransform;
class ResourcePanel;
class ScrollView;
class Sprite;
class Text;
namespace Data {
class ModifierInfoRecord;
}
namespace Qivra::UI::Elements {
class Preview;
}
namespace UI {
class UIModifierEntity;
}
namespace UI::OrientationSwitch {
class RectTransformOrientationListener;
}

namespace UI::Screens::CharacterScreen {

class SkinShopCard;
class SkinShopCategory;
class SkinShopModifierInfo;
class SkinShopNavigationModule;
class SkinShopTabData;

/// The characters screen: every skin by tab and category in a grid of cards, and beside it the selected skin as a
/// turning model with its tools, modifiers and favourites button. The game is paused while it is open, so all its
/// timing runs on unscaled time.
class SkinShopScreen : public GameScreen, public ITabNavigation {
public:
    static constexpr char DefaultStickmanKey[] = "Stickman";
    static constexpr float InactiveIconAlpha = 0.5f;
    static constexpr float ActiveIconAlpha = 1.0f;
    /// Subtracted from the preview's home x: a skin without modifiers has the room to itself.
    static constexpr float PreviewImageWithoutModifiersOffset = -145;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    /// The character hub that asked for the screen; told when the player leaves.
    void SetHub(Ref<CharacterHub> characterHub) { _characterHub = characterHub; }
    /// A tab button's press: nothing for the selected tab.
    void SelectTab(int index) { SelectTab(index, false); }
    void SelectTab(int index, bool forced);
    void SelectNextTab() override;
    void SelectPreviousTab() override;
    void SelectCard(Ref<SkinShopCard> card, bool forced);
    void RefreshCurrentSkinCheckmarks();
    void FavouritesButton();
    void FlipModifiersButton();
    void BackButton();
    void LogAssetLoad(const std::string& address) { _loads.Log(address); }

    const CardGrid::CardGridMetrics& GridMetrics() const { return _metrics; }
    const Asset<CharacterData>& NullCharacter() const { return nullCharacter; }
    Ref<PreviewRotator> GetPreviewRotator() const { return previewRotator; }
    int SelectedTabIndex() const { return selectedTabIndex; }
    Ref<SkinShopCard> SelectedCard() const { return _selectedCard; }
    const CardGrid::AssetLoadLog& Loads() const { return _loads; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    int OpeningTab() const;
    bool TabListsWornSkin(const SkinShopTabData& tab) const;
    bool FavouritesEmpty() const;
    void LayOutBlocks(const SkinShopTabData& tab);
    void StepTab(int step);
    void ShowPreviewSide(bool shown);
    void StartSequences(bool selectFirstCard);
    void StopSequences();
    void ClearPreview();
    void UpdatePanelSelection();
    void OnSkinTemplate(Ref<SkinShopCard> card, Template<PawnSkin> skinTemplate);
    void UpdateModifiers(Ref<SkinShopCard> card);
    void AddModifier(Ref<SkinShopModifierInfo> panel, const Asset<Data::ModifierInfoRecord>& record,
                     const UIModifierEntity& modifier);
    void ReturnModifierPanels();
    /// Whether the selected card still shows that skin, for answers that arrive late.
    bool StillShows(const Asset<CharacterData>& shown) const;
    void ShowPreviewInfo(Ref<SkinShopCard> card);
    void ShowTools(const CharacterData& skin);
    void RefreshFavouritesButton();
    void UpdateResourceText(const CharacterData& skin);
    void UpdateTaskInfo(const CharacterData& skin);
    void MovePreviewParent(bool withModifiers);
    float PreviewTargetX() const;
    float PreviewHomeX() const;
    void OnOrientationChanged(Screen::Orientation orientation);
    void OnPurchaseMade();

    Ref<Qivra::UI::Elements::Preview> preview;
    Ref<UI::OrientationSwitch::RectTransformOrientationListener> previewParent;
    Ref<Text> previewInfoDescriptionText;
    Ref<SceneObject> taskInfoPanel;
    Ref<Text> taskTitleText;
    Ref<Text> taskAmountText;
    Ref<Image> taskProgressBar;
    Ref<Image> swordIcon, pickaxeIcon, axeIcon;
    Ref<SceneObject> toolParent;
    Ref<CanvasGroup> swordCanvasGroup, pickaxeCanvasGroup, axeCanvasGroup;
    Asset<Sprite> swordLockedSprite, pickaxeLockedSprite, axeLockedSprite;
    Ref<CustomButton> favouritesButton;
    Ref<Text> favouritesButtonText;
    std::string favouritesActiveColor = "#ffffff";
    std::string favouritesInactiveColor = "#ffe400";
    std::string emptyStarIconAddress = "StarEmpty";
    std::string filledStarIconAddress = "StarFilled";
    Ref<SceneObject> noFavouritesPreview;
    Template<SkinShopModifierInfo> skinShopModifierTemplate;
    Ref<RectTransform> modifierParent;
    Ref<Image> flipModifiersIcon;
    Asset<Sprite> infoIcon, closeIcon;
    Ref<CanvasGroup> previewFade;
    int defaultTabIndex = 1;
    std::vector<Asset<SkinShopTabData>> tabDatas;
    Ref<SkinShopNavigationModule> skinShopNavigationModule;
    Ref<ScrollView> panelScrollRect;
    Ref<RectTransform> panelSelectionRect;
    Ref<CanvasGroup> panelSelectionCanvasGroup;
    Template<SkinShopCategory> categoryTemplate;
    std::vector<Ref<SkinShopCategory>> preloadedCategories;
    int columns = 3;
    float panelPaddingTop = 50;
    float panelPaddingBottom = 500;
    float categorySpacing = 50;
    float categoryHeaderHeight = 120;
    Vector2 cardSize{300, 300};
    Vector2 cardSpacing{50, 100};
    Asset<CharacterData> nullCharacter;
    Ref<PreviewRotator> previewRotator;

    CardGrid::CardGridMetrics _metrics;
    Ref<ResourcePanel> _resourcePanel;
    Ref<CharacterHub> _characterHub;
    bool _modifierInfoShown = false;
    bool _previewWithModifiers = true;  ///< Where the preview stands: at its home x, or moved right to the middle.
    int selectedTabIndex = -1;          ///< Kept across closing and reopening.
    int _visibleCategoryCount = 0;
    std::vector<Ref<SkinShopCategory>> _categories;
    std::vector<Ref<SkinShopModifierInfo>> _spawnedModifiers;
    std::vector<Ref<SkinShopModifierInfo>> _pendingModifiers;  ///< Spawned, waiting for their records.
    int _modifierRequest =
        0;  ///< Advanced whenever the panels are taken back; the records of older requests are ignored.
    Ref<PreviewObject> _currentPreviewModel;
    Ref<SkinShopCard> _selectedCard;
    ControlsType _previousControlsType = ControlsType::Touch;
    CardGrid::AssetLoadLog _loads;
    RoutineToken _cardLoading, _cardSetup;
    ProcessHandle _previewFadeProcess{"SkinShopScreen/Preview Fade"};
    ProcessHandle _previewParentProcess{"SkinShopScreen/Preview Parent"};
};

}  // namespace UI::Screens::CharacterScreen

/// The skin shop's input mode: swipes step through its tabs and drags turn its model.
class SkinShopControls : public TabSwipeControls {
public:
    void Setup(Ref<ControlsManager> manager) override;
};
