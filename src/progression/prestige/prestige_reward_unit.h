#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "progression/prestige/prestige_reward.h"

class Animator;
class AnimatorEventHandler;
class CanvasGroup;
class Image;
class Sprite;
class Text;

namespace Qivra::Prestige {

class PrestigeScreen;

/// Whether a unit holds a level's main reward or one reward of a track.
ENUM(RewardUnitType, Main, Intermediate);

/// The five backgrounds of a reward unit.
struct PrestigeBackgrounds {
    void Describe(Fields& fields);

    Asset<Sprite> freeReward, paidReward, claimReward, activatedReward, claimedReward;
};

/// One reward of the prestige track: a level's main reward, or one of a track. It reads its state from the prestige
/// save, draws itself for it and claims on a tap.
class PrestigeRewardUnit : public UiComponent {
public:
    void Initialize(bool isFree, PrestigeReward* reward, PrestigePassType prestigePassType, int prestigeExpRequired,
                    int levelIndex, int intermediateIndex, const std::string& description, bool closeOnClaim);
    /// A decoration that stands for no reward (the coming-soon row).
    void InitializePlaceholder();
    void Refresh();
    void Appear();
    void ButtonPressed();
    bool CanClaim() const;

    bool FreeReward() const { return _freeReward; }
    int PrestigeExpRequired() const { return _prestigeExpRequired; }
    bool Claimed() const { return _claimed; }
    bool Unlocked() const { return _unlocked; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    Routine InitializeRoutine();
    Routine RefreshRoutine();
    Routine AppearRoutine();
    void ReadState();
    void SetGraphics();
    void SetBackground();
    void ShowIcon(Asset<Sprite> sprite);
    bool ClaimedFlag() const;
    void MarkClaimed();
    void OpenPassOffer();
    void ShowContextMenu();
    void ClaimPop(Action<> callback);
    void OnRotateEnd();
    void OnClaimedCallback();
    void HideGlowImage();
    /// The blocker's handlers: no glow and no shine while it shows.
    void HideGlow();
    void ResetGlow();
    Ref<PrestigeScreen> Screen() const;

    RewardUnitType rewardUnitType = RewardUnitType::Intermediate;
    PrestigeBackgrounds prestigeBackgrounds;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> lockObject;
    Ref<SceneObject> descriptionObject;
    Ref<SceneObject> blueprintIconObject;
    Color freeRewardColor = Color::WHITE;
    Color paidRewardColor = Color::WHITE;
    Curve appearCurve = Curve::Linear();
    Ref<SceneObject> shineObject;
    Ref<Image> glowImage;
    Ref<Animator> contentAnimator;
    Ref<AnimatorEventHandler> animationEventRelay;
    bool isDummy = false;
    Ref<Image> rewardIconImage;
    Ref<Image> backgroundImage;
    Ref<Text> descriptionLabel;

    int _levelIndex = 0;
    int _intermediateIndex = -1;  ///< -1 for a level's main reward.
    bool _unlocked = false;
    bool _claimed = false;
    bool _passBought = false;
    bool _rewardable = false;
    bool _closeOnClaim = false;
    bool _loaded = false;
    bool _freeReward = true;
    int _prestigeExpRequired = 0;       ///< Total prestige experience that unlocks it.
    PrestigeReward* _reward = nullptr;  ///< Owned by the prestige rewards table, which outlives the screen.
    PrestigePassType _passType = PrestigePassType::None;
    Action<> _rotateEndCallback;
    std::string _descriptionText;
    int _serial = 0;  ///< Tells late sprite answers of an earlier drawing apart.

    ProcessHandle _initializeProcess{"PrestigeRewardUnit/Initialize"};
    ProcessHandle _refreshProcess{"PrestigeRewardUnit/Refresh"};
    ProcessHandle _appearProcess{"PrestigeRewardUnit/Appear"};
    ProcessHandle _glowAlphaProcess{"PrestigeRewardUnit/GlowAlpha"};
    ProcessHandle _glowRotationProcess{"PrestigeRewardUnit/GlowRotation"};
};

}  // namespace Qivra::Prestige
