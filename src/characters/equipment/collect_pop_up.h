#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "foundation/animation/orientation.h"
#include "ui/popups/pop_up.h"

class Animator;
class EquipmentPiece;
class Image;
class PrestigeReward;
class Sprite;
class Text;

namespace Data::Repositories::ArmorsRepository {
class ArmorEntity;
}
namespace Data::Repositories::ToolsRepository {
class ToolEntity;
}
namespace Qivra::UI::Elements {
class Preview;
}

/// Presents a new tool, armor piece or prestige reward for a moment. Call a `SetUp` in the queue's loaded callback.
class CollectPopUp : public PopUp {
public:
    using ToolEntity = Data::Repositories::ToolsRepository::ToolEntity;
    using ArmorEntity = Data::Repositories::ArmorsRepository::ArmorEntity;

    /// One line of figures.
    struct Stats {
        void Enabled(bool on) const;
        /// Leaves out a missing icon and a blank increase.
        void Setup(const std::string& base, Color color, const std::string& increase,
                   const Asset<Sprite>& sprite) const;
        void Setup(int base, int increase, const Asset<Sprite>& sprite) const;
        void Describe(Fields& fields);

        Ref<SceneObject> sceneObject;
        Ref<Text> baseAmount;
        Ref<Text> increaseAmount;
        Ref<Image> statIcon;
    };

    /// Raised by the popup of pickups and refineries only.
    static inline SceneEvent<> OnOpen, OnClose;

    /// The current piece may be absent. A duration of 0 or less stands for the default.
    void SetUp(Shared<ToolEntity> currentTool, Shared<ToolEntity> upgradeTool, float duration = -1);
    void SetUp(Shared<ArmorEntity> currentArmor, Shared<ArmorEntity> upgradeArmor, float duration = -1);
    /// A prestige reward: its picture, title, description and amount.
    void SetUp(const PrestigeReward& reward, bool showBackground, float duration = -1);

    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void SetCloseAnimatorTrigger();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void BasicSetup(float duration, bool showModel);
    void ShowUpgradeTitle(std::string_view typeName, int level);
    /// Fills the next free line when there is a gain.
    void ShowGain(float current, float upgraded, const Asset<Sprite>& sprite);
    void ShowModel(Ref<EquipmentPiece> original, const Orientation& orientation);
    Routine Display();
    void ReleasePopUp(bool hide);

    Ref<Qivra::UI::Elements::Preview> preview;
    Ref<Image> icon;
    Ref<SceneObject> background;  ///< Behind a prestige reward's picture.
    Ref<Text> typeText;
    Ref<Text> levelText;
    Ref<Animator> animator;
    std::vector<Stats> stats;  ///< Two lines for gains, and one for a prestige amount.
    Asset<Sprite> healthIcon;
    Asset<Sprite> damageIcon;
    float defaultDuration = 2.5f;  ///< Unscaled seconds.
    Orientation toolOrientation;
    Orientation armorOrientation;
    Orientation helmetOrientation;
    Vector3 rotation{0, 200, 0};  ///< The model's spin, in degrees a second.
    Color prestigeSkillColor;

    float _duration = 2.5f;  ///< Seconds of unscaled time.
    std::size_t _gainsShown = 0;
    RoutineToken _displayRoutine;
};
