#pragma once

#include <optional>
#include <string>

#include "characters/equipment/equipment_types.h"
#include "daily/calendar/daily_rewards_data.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class Animator;
class AnimatorEventHandler;
class ArmorData;
class DailyRewardsScreen;
class Image;
class RectTransform;
class Sprite;
class Text;
class ToolData;

/// One day of the calendar: closed, current (to be opened), or opened; it finds and grants what its reward holds.
class DailyRewardCard : public Component {
public:
    void Setup(Ref<DailyRewardsScreen> screen, const DailyRewardData& data, int index);
    void SetState(bool opened, bool current);
    /// Turns the current card over; `onPreview` once it shows its face.
    void Reveal(Action<> onPreview);
    /// Back to the current look, out of the preview.
    void LeavePreview();
    /// Adds what it holds, `multiplier` times for a resource or tickets.
    void Grant(int multiplier);
    /// Counts the description up from the single to the multiplied amount.
    Routine CountUp(int multiplier);

    bool Opened() const { return _opened; }
    bool Current() const { return _current; }
    bool ShowAdButton() const { return _showAdButton; }
    Ref<RectTransform> Content() const { return content; }
    Ref<Animator> GetAnimator() const { return animator; }

    void Describe(Fields& fields) override;

private:
    void SetupData();
    void ShowResource(const ResourceInfo& resource);
    void ShowItem(const Asset<Sprite>& sprite);
    void ShowLook();
    std::string AmountText(int amount) const;

    Ref<RectTransform> content;
    Ref<Image> icon, background;
    Ref<SceneObject> ticketsMarker, extra, multiplier, cover;
    Ref<Text> titleText, descriptionText;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Asset<Sprite> ticketSprite, axeSprite, pickaxeSprite, swordSprite, chestplateSprite, helmetSprite;
    Asset<Sprite> closedBackground, currentBackground, openedBackground;
    Color closedTitleColor, currentTitleColor, openedTitleColor;

    Ref<DailyRewardsScreen> _screen;
    DailyRewardData _data;
    int _index = 0;
    bool _opened = false, _current = false, _revealed = false, _previewing = false, _showAdButton = false;
    Asset<ToolData> _rewardTool;
    Asset<ArmorData> _rewardArmor;
    std::optional<ResourceInfo> _rewardResource;
    int _rewardTickets = 0;
    std::string _resourceSprite;  ///< The inline icon's name, once its sheet has loaded.
};
