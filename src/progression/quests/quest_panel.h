#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "progression/quests/quest_type.h"

class CanvasGroup;
class ExpandedArrow;
class Image;
class LayoutGroup;
class RectTransform;
class Sprite;
class Text;

namespace Qivra::UI::Elements {

class TemplatePreview;

/// One quest on the HUD: its resource or creature, its bar, and a check mark once it is done.
class QuestProgressTracker : public Component {
public:
    static constexpr Color ActiveColor{1, 1, 1, 1};
    static constexpr Color CompletedColor{0.5f, 0.5f, 0.5f, 1};

    void Setup(int questIndex);
    bool CanShowProgressTracker() const;
    void RefreshProgress();
    void RefreshQuestVisibility();
    void Show();
    void Hide();
    void SetupQuestIcon();
    void SetupStatusRelatedVisuals();
    void ShowExtended();
    void HideExtended();
    /// Puts the progress details where they rest between pops: folded away, except sideways to the left, where they
    /// never pop and so stay out.
    void RestDetails();
    void ButtonPressed();
    bool Visible() const { return _visible; }

    void Describe(Fields& fields) override;

private:
    Routine Scale(Vector3 from, Vector3 to);
    Routine HideLater();

    Ref<CanvasGroup> progressCanvasGroup;
    Ref<RectTransform> progressTransform;
    Ref<SceneObject> checkMarkObject;
    Ref<SceneObject> progressBarObject;
    Ref<Image> resourceIcon;
    Ref<Image> progressFill;
    Ref<Text> progressAmountLabel;
    Ref<TemplatePreview> templatePreview;

    int _questIndex = 0;
    bool _visible = true;
    bool _extended = false;
    int _iconSerial = 0;
    RoutineToken _scale;
    RoutineToken _hide;
};

/// The three quests on the HUD, outside challenges: laid out upright or sideways, foldable sideways, and given way
/// to a button when new quests are due. Each opens the quest screen.
class QuestPanel : public Component {
public:
    static constexpr float DefaultQuestWidth = 190;
    static constexpr float DefaultQuestHeight = 200;

    void Initialize();
    void Setup();
    void ShowNewQuestsAvailable();
    void ChangeParent(Screen::Orientation orientation);
    void SetExtended();
    void RefreshAllQuestVisibility();
    void RefreshQuestVisibility(int index);
    void RefreshQuestProgress(int index);
    void RefreshQuestStatus(int index);
    void OnQuestProgression(int index);
    void NewQuestsButtonPressed();
    void ToggleExpandButton();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    bool QuestLevelUnlocked() const;
    bool Started() const;
    Ref<QuestProgressTracker> Tracker(int index) const;
    Routine Fold(bool fold);

    std::vector<Ref<QuestProgressTracker>> progressTrackers;
    Ref<SceneObject> questsAvailableObject;
    Ref<RectTransform> landscapeBlock;
    Ref<RectTransform> portraitBlock;
    Ref<ExpandedArrow> expandButton;

    RoutineToken _fold;
    bool _initialized = false;
    bool _expanded = true;
};

}  // namespace Qivra::UI::Elements

namespace Qivra::UI::Elements {

/// The look of a planet card's quest of one type.
struct ProgressCardGraphics {
    Data::Quests::QuestType QuestType = Data::Quests::QuestType::Delivery;
    Color ProgressColor = Color::WHITE;
    Asset<Sprite> Background;

    void Describe(Fields& fields);
};

/// One quest on a planet card of the portal hub: its look and its progress in percent.
class PlanetQuestProgressCard : public Component {
public:
    void Setup(int questIndex, const ProgressCardGraphics& questGraphics, const std::string& levelKey);
    void RefreshProgress();
    void SetupQuestIcon();
    void ReleaseTexture();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    Ref<Image> icon;
    Ref<TemplatePreview> templatePreview;
    Ref<Image> background;
    Ref<Text> progressLabel;

    int _questIndex = 0;
    int _iconSerial = 0;
};

/// The quests of one planet card: a small card for each quest in progress that can be done on that planet.
class PlanetQuestProgressTracker : public Component {
public:
    void Setup(const std::string& levelKey);
    void RefreshTrackers();
    void ReleaseTextures();
    void HideAll();

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<PlanetQuestProgressCard>> progressCards;
    std::vector<ProgressCardGraphics> cardGraphics;
};

}  // namespace Qivra::UI::Elements
