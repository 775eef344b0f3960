#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "progression/quests/quest_type.h"

class Animator;
class AnimatorEventHandler;
class Image;
class InfoPopup;
class Sprite;
class Text;

namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Qivra::UI::Screens::QuestScreen {

/// How `ShowQuestLook` shows a hunt's creature.
struct QuestLook {
    bool big = false;  ///< In the preview's large orientation.
    bool animate = false;
    /// Runs once the creature's preview is set up.
    Action<> onPreviewReady;
};

/// A delivery's resource icon, or a hunt's creature in the preview; both hidden without a quest in the slot.
/// `currentSerial` is the caller's count of its requests, raised before each: an icon that arrives once it has moved
/// on is dropped.
void ShowQuestLook(int index, Ref<Image> resourceIcon, Ref<Elements::TemplatePreview> preview, QuestLook look,
                   Tracked* owner, const int& currentSerial);

/// The share of its requirement, 0 to 1, that a quest's progress fills; 0 without a requirement.
float ProgressShare(int progress, int requirement);
/// A quest's progress against its requirement, as the cards and the details write it: "3/10".
std::string ProgressText(int progress, int requirement);

/// The colours and pictures of the cards of one quest type.
struct QuestCardGraphics {
    Data::Quests::QuestType QuestType = Data::Quests::QuestType::Delivery;
    Color TitleColor = Color::WHITE;
    Color ProgressColor = Color::WHITE;
    Asset<Sprite> ClosedBackground, NonSelectedBackground, SelectedBackground, ClaimedBackground, IconBackground,
        IconBackgroundSmall, Icon;

    void Describe(Fields& fields);
};

/// Hides or shows a slot's progress bar on the HUD.
class QuestVisibilityToggle : public Component {
public:
    void Setup(int questIndex);
    void Refresh();
    void Pressed();

    void Describe(Fields& fields) override;

private:
    Ref<InfoPopup> visibilityInfoPopUp;
    Ref<SceneObject> toggleOnObject;
    Ref<SceneObject> toggleOffObject;

    int _questIndex = 0;
};

/// One quest slot on the quest screen: closed until started, then open with its progress, reward and difficulty;
/// an open one can be selected, a completed one claimed.
class QuestCard : public Component {
public:
    using OnIndex = Action<int>;

    void Initialize();
    void Setup(const QuestCardGraphics& graphics, int questIndex, OnIndex onSelect, Action<> onDeselect,
               OnIndex onReroll);
    void OpenCard();
    void CloseCard();
    void RefreshCard();
    void SetupStatusRelatedContent();
    void RefreshSelection();
    void ResetAnimatorToDefaultState();
    void DeSelect();
    void ReleasePreview();

    void SelectButton();
    void ClaimButton();
    void OnReroll();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void SetupVisuals();
    void RefreshProgress();
    void RefreshReward();
    void SetupIcon();

    Ref<QuestVisibilityToggle> visibilityToggle;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<SceneObject> closedContent, openedContent, claimedContent, iconContent, checkmarkContent, iconObject,
        completeButton, visibilityToggleObject, nonSelectedBackgroundObject, selectedBackgroundObject;
    Color activeSkullColor = Color::WHITE;
    Color notActiveSkullColor = Color::GRAY;
    Ref<Image> closedBackground, nonSelectedBackground, selectedBackground, claimedBackground, iconBackgroundSmall,
        progressFill, resourceIcon;
    std::vector<Ref<Image>> iconBackgrounds;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Image>> skulls;
    Ref<Text> coloredTypeLabel, progressAmountLabel, rewardAmountLabel, coloredDoneLabel, completeButtonLabel;
    std::vector<Ref<Text>> typeLabels;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;

    int _questIndex = 0;
    bool _selected = false;
    OnIndex _onSelect;
    Action<> _onDeselect;
    OnIndex _onReroll;
    QuestCardGraphics _cardGraphics;
    int _iconSerial = 0;
};

}  // namespace Qivra::UI::Screens::QuestScreen
