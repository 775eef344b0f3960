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
class ScrollRect;
class Sprite;
class Text;

namespace Qivra::TilePass {

class TilePassManager;

/// One reward of a step: what it gives, whether the tiles and the track allow it, and its claim.
class TilePassRewardItem : public Component {
public:
    NESTED_ENUM(TilePassItemType, Basic, Premium, Legendary);

    void Initialize(const TilePassTileRewards& step, const TilePassReward& reward);
    void UpdateState();
    void Claim();
    void AnimateLock();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    bool Claimed() const;
    bool Reachable() const;
    void ShowAmount(Asset<Sprite> card, const std::string& sheet, int amount);
    void ShowCharacter(Asset<Sprite> card, const std::string& name, Asset<Sprite> sprite);
    void OnSingleResourceCollected();
    void RemoveSingleResourceCollectEvent();

    Ref<Text> amount;
    Ref<Text> title;
    Ref<Image> icon;
    Ref<Image> background;
    Ref<SceneObject> lockObject;
    Ref<SceneObject> resourceAmount;
    Ref<SceneObject> characterTitle;
    Ref<InfoPopup> infoPopup;
    Ref<CustomButton> claimButton;
    Ref<SceneObject> checkMark;
    Ref<SceneObject> claimable;
    Ref<SceneObject> claimedOverlay;
    Asset<Sprite> legendary;
    Asset<Sprite> super;
    TilePassItemType tilePassItemType = TilePassItemType::Basic;
    float collectedOpacity = 0.3f;

    TilePassReward _tilePassReward;
    int _tileAmount = -1;  ///< Of its step; -1 before `Initialize`.
    int _serial = 0;
};

/// One step of the track: its tile count and its three rewards.
class TilePassTileRewardItem : public Component {
public:
    void Initialize(const TilePassTileRewards& step);
    void UpdateState();
    bool Locked() const { return _locked; }

    void Describe(Fields& fields) override;

private:
    Ref<TilePassRewardItem> baseReward, premiumReward, legendaryReward;
    Ref<Image> baseBackground, premiumBackground, legendaryBackground;
    Ref<Text> tileAmount;
    Ref<Image> hexImage;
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
    void UpdateStates();
    void Bought(bool premium);

    std::vector<Ref<TilePassTileRewardItem>> tilePassTileRewardItems;
    Ref<SceneObject> premiumButton, legendaryButton, premiumBought, legendaryBought;
    Ref<Text> title;
    Ref<Text> tileAmount;
    Ref<RectTransform> tileProgressBar;
    Ref<RectTransform> tileProgressBarBackground;
    Ref<Image> planetIcon;
    Ref<Text> premiumCost, legendaryCost;
};

/// The HUD's way to the tile pass; it shines while something can be claimed.
class TilePassButton : public GameplayButton {
public:
    void Initialize();
    void UpdateState();
    void OpenTilePassScreen();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    Ref<SceneObject> shineEffect;
};

}  // namespace Qivra::TilePass
