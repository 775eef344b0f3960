/*
 * Keeps the HUD's quest trackers in step with the quest manager, the save and the screen's
 * orientation. Events from play reach a tracker by its slot index, while larger changes (quests
 * loaded, the game sequence starting, the quest screen closing) go through a full Setup. Setup
 * first decides whether the new-quests button takes the place of the quests, then binds the
 * trackers to their slots, then lays them out; the layout reads what the earlier steps left
 * active. Setup has no effect until Initialize has run.
 */
#include "progression/quests/quest_panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_progress_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/widgets/expandable_button.h"
#include "world/level/level.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(QuestPanel);

namespace {

// Seconds of Time::Delta, whereas the trackers' own pop runs on unscaled time.
constexpr float FOLD_DURATION = 0.5f;
const Vector2 TRACKER_SIZE{QuestPanel::DefaultQuestWidth, QuestPanel::DefaultQuestHeight};

QuestSystem::QuestManager* Manager() {
    return QuestSystem::QuestManager::I.Get();
}

bool LandscapeLeft() {
    return ScreenExtension::Orientation() == Screen::Orientation::LandscapeLeft;
}

}  // namespace

void QuestPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressTrackers", progressTrackers);
    fields("questsAvailableObject", questsAvailableObject);
    fields("landscapeBlock", landscapeBlock);
    fields("portraitBlock", portraitBlock);
    fields("expandButton", expandButton);
    fields.Inspect("expanded", _expanded);
    fields.Method("NewQuestsButtonPressed", &QuestPanel::NewQuestsButtonPressed);
    fields.Method("ToggleExpandButton", &QuestPanel::ToggleExpandButton);
}

// False without a manager, so ShowNewQuestsAvailable can use the manager unchecked once this has
// passed.
bool QuestPanel::QuestLevelUnlocked() const {
    return Manager() && Manager()->QuestsUnlocked();
}

bool QuestPanel::Started() const {
    return Manager() && Manager()->QuestsStarted();
}

// Null for an index outside the list, so an event may carry an index that has no tracker here and
// its handler does nothing.
Ref<QuestProgressTracker> QuestPanel::Tracker(int index) const {
    return index >= 0 && index < std::ssize(progressTrackers) ? progressTrackers[index] : nullptr;
}

void QuestPanel::Initialize() {
    // Set before the Setup call that ends this method, which would otherwise return at once.
    _initialized = true;
    auto& events = EventManager::Events;
    events.OnQuestProgression.Add(this, &QuestPanel::RefreshQuestProgress);
    events.OnQuestProgression.Add(this, &QuestPanel::OnQuestProgression);
    events.OnQuestComplete.Add(this, &QuestPanel::RefreshQuestStatus);
    events.OnQuestRegression.Add(this, &QuestPanel::RefreshQuestStatus);
    events.OnQuestRegression.Add(this, &QuestPanel::RefreshQuestProgress);
    events.OnQuestRegression.Add(this, &QuestPanel::OnQuestProgression);
    events.StartGameSequenceStarted.Add(this, [this] {
        Setup();
        RefreshAllQuestVisibility();
    });
    events.OnVisibilityChanged.Add(this, &QuestPanel::RefreshQuestVisibility);
    events.OnQuestAutoRerollAvailable.Add(this, &QuestPanel::ShowNewQuestsAvailable);
    events.OnQuestsLoaded.Add(this, &QuestPanel::Setup);
    EventManager::UI.OnQuestScreenClose.Add(this, [this] {
        Setup();
        RefreshAllQuestVisibility();
    });
    EventManager::UI.OnOrientationChanged.Add(this, &QuestPanel::ChangeParent);
    Setup();
}

void QuestPanel::Teardown() {
    auto& events = EventManager::Events;
    // The braced list needs events of one type, and these four take handlers with a slot index;
    // the ones below take handlers of another shape. Removal goes by owner, so it needs no name
    // for the lambdas.
    for (auto* event : {&events.OnQuestProgression, &events.OnQuestComplete, &events.OnQuestRegression,
                        &events.OnVisibilityChanged}) {
        event->RemoveOwner(this);
    }
    events.StartGameSequenceStarted.RemoveOwner(this);
    events.OnQuestAutoRerollAvailable.RemoveOwner(this);
    events.OnQuestsLoaded.RemoveOwner(this);
    EventManager::UI.OnQuestScreenClose.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    Component::Teardown();
}

void QuestPanel::Setup() {
    if (!_initialized) return;
    ShowNewQuestsAvailable();
    // Binding switches each tracker's object on or off, and ChangeParent then counts the active
    // ones to decide whether to unfold the row.
    for (int i = 0; i < std::ssize(progressTrackers); ++i) progressTrackers[i]->Setup(i);
    ChangeParent(ScreenExtension::Orientation());
}

void QuestPanel::ShowNewQuestsAvailable() {
    if (!QuestLevelUnlocked()) {
        questsAvailableObject->SetActive(false);
        portraitBlock->GetObject()->SetActive(false);
        landscapeBlock->GetObject()->SetActive(false);
        return;
    }
    bool due = Manager()->AutoQuestsRerollAvailable();
    // During the tutorial a due redraw is not announced on a level that has a home planet: the
    // quests stay up there instead of the button. Without a current level, or on one without a
    // home planet, it is announced as usual.
    if (SaveManager::I->Home()->IsTutorial()) {
        const Ref<Level> level = LevelManager::CurrentLevel;
        due = due && !(level && level->GetHomePlanet());
    }
    const bool portrait = ScreenExtension::IsPortrait();
    // Exactly one of the three objects ends up active: the button when a redraw is due, otherwise
    // the block for the current orientation.
    portraitBlock->GetObject()->SetActive(portrait && !due);
    landscapeBlock->GetObject()->SetActive(!portrait && !due);
    questsAvailableObject->SetActive(due);
}

void QuestPanel::ChangeParent(Screen::Orientation orientation) {
    if (!QuestLevelUnlocked()) return;
    // A fold still running would go on changing the sizes and scales that are reset below.
    _fold.Stop();
    const bool portrait =
        ScreenExtension::Simplify(orientation) == ::UI::OrientationSwitch::SimplifiedOrientation::Portrait;
    int active = 0;
    for (const Ref<QuestProgressTracker>& tracker : progressTrackers) {
        if (tracker->GetObject()->IsActive()) ++active;
        tracker->GetTransform()->SetParent(portrait ? portraitBlock : landscapeBlock, false);
        // Folding takes a tracker's scale and width down to 0, so both are restored whenever the
        // trackers are laid out again.
        tracker->GetTransform()->SetLocalScale({1, 1, 1});
        tracker->GetTransform().As<RectTransform>()->SetSizeDelta(TRACKER_SIZE);
        tracker->RestDetails();
    }
    RefreshAllQuestVisibility();
    // While the button is up, both blocks stay hidden as ShowNewQuestsAvailable left them. The
    // trackers have already been moved, so they are in the right block when the quests return.
    if (questsAvailableObject->IsActive()) return;
    portraitBlock->GetObject()->SetActive(portrait);
    landscapeBlock->GetObject()->SetActive(!portrait);
    // The fold arrow comes back with the trackers that it folds; with none there is nothing to fold.
    expandButton->GetObject()->SetActive(false);
    if (!portrait && active > 0) SetExtended();
}

// Jumps to the unfolded state without animation, and brings the flag, the button and its arrows
// into line with it.
void QuestPanel::SetExtended() {
    _fold.Stop();
    for (const Ref<QuestProgressTracker>& tracker : progressTrackers) {
        tracker->GetTransform()->SetLocalScale({1, 1, 1});
        tracker->GetTransform().As<RectTransform>()->SetSizeDelta(TRACKER_SIZE);
    }
    _expanded = true;
    expandButton->GetObject()->SetActive(true);
    expandButton->ResetArrows();
}

void QuestPanel::RefreshAllQuestVisibility() {
    if (!Started() || !QuestLevelUnlocked()) return;
    bool anyVisible = false;
    for (const Ref<QuestProgressTracker>& tracker : progressTrackers) {
        tracker->RefreshQuestVisibility();
        anyVisible = anyVisible || tracker->Visible();
    }
    if (LandscapeLeft() && anyVisible) SetExtended();
}

void QuestPanel::RefreshQuestVisibility(int index) {
    if (!Started()) return;
    if (LandscapeLeft() && QuestLevelUnlocked()) SetExtended();
}

void QuestPanel::RefreshQuestProgress(int index) {
    if (!Started()) return;
    if (const auto tracker = Tracker(index)) tracker->RefreshProgress();
}

void QuestPanel::RefreshQuestStatus(int index) {
    if (!Started()) return;
    if (const auto tracker = Tracker(index)) {
        tracker->RefreshQuestVisibility();
        tracker->SetupStatusRelatedVisuals();
    }
}

// Pops out the details of the tracker whose count has changed; a hidden tracker is left alone.
void QuestPanel::OnQuestProgression(int index) {
    if (!Started()) return;
    if (const auto tracker = Tracker(index); tracker && tracker->Visible()) tracker->ShowExtended();
}

void QuestPanel::NewQuestsButtonPressed() {
    GameUI::I->OpenScreen(GameScreenType::QuestScreen);
}

void QuestPanel::ToggleExpandButton() {
    expandButton->SwapArrowIcon();
    std::vector<Ref<QuestProgressTracker>> active;
    for (const Ref<QuestProgressTracker>& tracker : progressTrackers) {
        if (tracker->GetObject()->IsActive()) active.push_back(tracker);
    }
    // Fold leaves the first active tracker in place, so with one or none there is nothing to
    // animate.
    if (active.size() > 1) {
        _fold.Stop();
        // _expanded still holds the state before the press: true means the row is open and has to
        // fold. It is flipped afterwards.
        _fold = StartRoutine(Fold(_expanded));
    }
    _expanded = !_expanded;
}

Routine QuestPanel::Fold(bool fold) {
    const Vector2 targetSize = fold ? Vector2{0, DefaultQuestHeight} : TRACKER_SIZE;
    const float targetScale = fold ? 0.f : 1.f;
    float elapsed = 0;
    while (elapsed < FOLD_DURATION) {
        elapsed += Time::Delta();
        const float share = std::clamp(elapsed / FOLD_DURATION, 0.f, 1.f);
        bool first = true;
        for (const Ref<QuestProgressTracker>& tracker : progressTrackers) {
            if (!tracker->GetObject()->IsActive()) continue;
            if (std::exchange(first, false)) continue;
            const Ref<RectTransform> rect = tracker->GetTransform().As<RectTransform>();
            const Vector2 size = rect->SizeDelta();
            // Each frame starts from the current size, not the original one, so the shares
            // compound: folding from 190 to 0, a frame at share 0.1 gives 171 and the next at 0.2
            // gives 136.8. The frame whose share reaches 1 lands on the target whatever came
            // before, so a fold can also take over from one stopped halfway.
            rect->SetSizeDelta(size + (targetSize - size) * share);
            const float scale = tracker->GetTransform()->LocalScale().x;
            const float next = scale + (targetScale - scale) * share;
            tracker->GetTransform()->SetLocalScale({next, next, 1});
        }
        co_yield Wait::NextFrame();
    }
}

}  // namespace Qivra::UI::Elements
