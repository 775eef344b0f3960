#pragma once

#include <vector>

#include "engine/math/color.h"
#include "progression/tile_pass/tile_pass_rewards.h"
#include "ui/core/game_screen.h"
#include "ui/widgets/gameplay_button.h"

class Animator;
class BreadCrumbActivator;
class CustomButton;
class Image;
class InfoPopup;
class RectTransform;
class ScrollView;
class Sprite;
class Text;
namespace Vornack::Utility {
class AnimatorEvents;
}

namespace Qivra::TilePass {

class TilePassManager;

class TilePassRewardItem;

/// One step of the track: its tile count and its three rewards.
class TilePassTileRewardItem : public Component {
public:
    void Initialize(const TilePassTileRewards& step);
    void UpdateState();
    bool Locked() const { return _locked; }
    /// The line across the progress bar where the completed tiles end.
    void ShowProgressDivider();
    void HideProgressDivider();

    void Describe(Fields& fields) override;

private:
    /// What a locked row's progress fill lacks of its full height.
    static constexpr float PROGRESS_BASE = 288;

    Ref<TilePassRewardItem> baseReward, premiumReward, legendaryReward;
    Ref<Image> baseBackground, premiumBackground, legendaryBackground;
    Ref<Text> tileAmount;
    Ref<Image> hexImage;
    Ref<SceneObject> progressDivider;
    Ref<RectTransform> progressFill;  ///< Stretched along the row's bar; shorter by `PROGRESS_BASE` while locked.
    Ref<RectTransform> progressBarBackground;
    Color lockedColor = Color::GRAY;
    Color baseColor = Color::WHITE;
    Color premiumColor = Color::WHITE;
    Color legendaryColor = Color::WHITE;
    Asset<Sprite> unlockedHex, lockedHex;

    int _tileCount = 0;
    bool _locked = true;
};

/// The current planet's tile pass: a row a step, the completed tiles and the purchases of the two paid tracks.
class TilePassScreen : public GameScreen {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void CloseButton();
    void PurchasePremium();
    void PurchaseLegendary();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void SetupRewards();
    void SetupIapVisuals();
    void SetupHexCount();
    /// Every row's state; the divider goes to the first locked row, which the scroll brings into view.
    void UpdateStates();
    void SnapTo(const Ref<RectTransform>& row);
    void Bought(bool premium);

    std::vector<Ref<TilePassTileRewardItem>> tilePassTileRewardItems;
    Ref<SceneObject> premiumButton, legendaryButton, premiumBought, legendaryBought;
    Ref<Text> title;
    Ref<Text> tileAmount;
    Ref<RectTransform> tileProgressBar;
    Ref<RectTransform> tileProgressBarBackground;
    Ref<SceneObject> progressLine, progressBarMask;
    Ref<Image> planetIcon;
    Ref<Text> premiumCost, legendaryCost;
    /// After the last step: it carries the divider once every step is reached.
    Ref<TilePassTileRewardItem> lastEmptyElement;
    Ref<SceneObject> premiumBoughtEffect, legendaryBoughtEffect;
    Ref<RectTransform> contentPanel;
    Ref<ScrollView> scrollRect;
    int visibleChildAmount = 2;  ///< Rows in view above the one that the scroll brings up.
};

/// The HUD's way to the tile pass; it shines while something can be claimed.
class TilePassButton : public GameplayButton {
public:
    void Initialize();
    void UpdateState();
    void EnableShine();
    void DisableShine();
    void OpenTilePassScreen();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    Ref<SceneObject> shineEffect;
};

}  // namespace Qivra::TilePass
