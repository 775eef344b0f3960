#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "progression/achievements/rarity_icon.h"

class Animator;
class AnimatorEventHandler;
class Image;
class Text;

namespace Vornack::Achievements {
class AchievementEntity;
}

namespace UI::Elements {

/// The HUD's toast that announces completed achievements one at a time: frame, icon and name appear, stay a moment and
/// go. It stays silent while the player is signed in to the platform, whose own banner announces them then.
class AchievementCompletedPanel : public Component {
public:
    NESTED_ENUM(State, Shown, Hidden, Showing, Hiding);

    /// Once, when the HUD is initialised.
    void Initialize();
    /// Each time the HUD opens.
    void Setup();
    void Enqueue(const Vornack::Achievements::AchievementEntity* entity);
    void Show();

    State CurrentState() const { return state; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void Validate(std::vector<std::string>& problems) override;

    void OnCompleted(Vornack::Achievements::AchievementEntity& entity);
    Routine Delay();
    Routine ShowSequence();
    void OnShowCompleted();
    void Fill(const std::string& id);

    std::vector<RarityIcon> rarityIcons;
    Ref<Image> achievementIcon;
    Ref<Text> achievementNameText;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    float delayBeforeShowWhenOpened = 2;  ///< Seconds of game time.
    float showDuration = 1;               ///< Seconds of game time.

    ProcessManagement::ProcessHandle showProcess{"AchievementCompletedPanel/Show"};
    std::deque<std::string> ids;
    State state = State::Shown;
    bool _subscribed = false;
};

}  // namespace UI::Elements
