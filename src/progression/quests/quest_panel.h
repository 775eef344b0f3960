#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

class ExpandedArrow;
class RectTransform;

namespace Qivra::UI::Elements {

class QuestProgressTracker;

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
