#pragma once

#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/animation/tween.h"
#include "engine/core/action.h"
#include "ui/popups/pop_up.h"

class CustomButton;
class Image;
class InfoPopup;
class SeasonEventUpgradeToolPopup;
class Sprite;
class Text;
class ToolData;
class Transform;

/// The pass reward being collected.
struct SeasonEventRewardParameters {
    std::string RewardKey;
    int RewardLevel = 0;
    bool IsPremium = false;
};

/// The levels of one tool kind: the one after the best owned, and the cap of the last unlocked planet.
class SeasonEventUpgradeToolHelper : public Tracked {
public:
    explicit SeasonEventUpgradeToolHelper(ToolType type) : _type(type) {}

    /// The best owned level plus 1; 0 without a tool of the kind.
    void GetEquipmentLevel(Action<int> callback) const;
    void GetEquipmentMaxUpgradeLevel(Action<int> callback) const;
    void GetEquipmentCappedLevel(Action<int> callback) const;
    void GetUpgradeToolData(Action<Asset<ToolData>> callback) const;
    /// Grants, equips and hands the upgraded tool to the player, and shows it.
    void UpgradeEquipment();
    /// Whether the axe, the pickaxe and the sword are all at their planet's cap. Armor does not count.
    static void IsMaxToolLevelsReached(Tracked* owner, Action<bool> callback);

private:
    ToolType _type;
};

/// One tool of the popup.
class SeasonEventUpgradeToolCard : public Component {
public:
    static inline Ref<SeasonEventUpgradeToolCard> SelectedCard;

    void Initialize(Ref<SeasonEventUpgradeToolPopup> popup);
    void Setup();
    void Select();
    void Deselect();
    SeasonEventUpgradeToolHelper& UpgradeToolHelper() { return *_helper; }

    void Describe(Fields& fields) override;

private:
    /// The spinning sign in the icon's place, until `ShowPicture`.
    void ShowLoading();
    void ShowPicture(Asset<Sprite> sprite);

    ToolType toolType = ToolType::Axe;
    Ref<Image> toolIcon;
    Asset<Sprite> loadingSprite;  ///< Spins in the icon's place until the tool's picture has come.
    Ref<Transform> toolIconTransform;
    Ref<Text> toolTypeText, levelText;
    Ref<SceneObject> selectedOutline;
    Ref<Transform> contentTransform;  ///< Larger while the card is chosen.
    Ref<Image> background;
    Asset<Sprite> enabledBackgroundSprite, disabledBackgroundSprite;

    Ref<SeasonEventUpgradeToolPopup> _upgradeToolPopup;
    bool _canBeSelected = false;
    float _initialIconRotationZ = 0;  ///< Degrees.
    Tween _idleRotation;
    Shared<SeasonEventUpgradeToolHelper> _helper;
};

/// A tool-upgrade reward of the pass: the player picks the axe, pickaxe or sword and gets the level after the best
/// owned one, up to the last unlocked planet's cap.
class SeasonEventUpgradeToolPopup : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void OnPreOpen(SeasonEventRewardParameters rewardParameters) { _rewardParameters = std::move(rewardParameters); }
    void UpdateUpgradeButton();
    void UpgradeButton();
    void CloseButton() { Close(); }

    void Describe(Fields& fields) override;

private:
    Ref<CustomButton> upgradeButton;
    Ref<Image> upgradeButtonImage;
    Ref<InfoPopup> chooseToolInfoPopup;
    std::vector<Ref<SeasonEventUpgradeToolCard>> upgradeToolCards;
    SeasonEventRewardParameters _rewardParameters;
};
