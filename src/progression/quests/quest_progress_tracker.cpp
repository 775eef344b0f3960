/*
 * Draws one quest slot on the HUD from the quest manager's requirement and the progress and status
 * in the save. Setup binds the slot index that the other methods read, so it comes first.
 * Visibility and details are separate: Show and Hide switch the whole object, while ShowExtended,
 * HideExtended and RestDetails scale just the progress part. Two routine tokens drive the details,
 * one for the scaling and one for the delayed hiding, and each is stopped before it is started
 * again.
 */
#include "progression/quests/quest_progress_tracker.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_card.h"
#include "progression/quests/quest_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/previews/template_preview.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(QuestProgressTracker);

namespace {

constexpr float POP_DURATION = 0.1f;
constexpr float POP_HIDE_AFTER = 2;  ///< Unscaled seconds.

using Status = QuestSave::QuestStatus;

QuestSystem::QuestManager* Manager() {
    return QuestSystem::QuestManager::I.Get();
}

bool LandscapeLeft() {
    return ScreenExtension::Orientation() == Screen::Orientation::LandscapeLeft;
}

}  // namespace

void QuestProgressTracker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressCanvasGroup", progressCanvasGroup);
    fields("progressTransform", progressTransform);
    fields("checkMarkObject", checkMarkObject);
    fields("progressBarObject", progressBarObject);
    fields("resourceIcon", resourceIcon);
    fields("progressFill", progressFill);
    fields("progressAmountLabel", progressAmountLabel);
    fields("templatePreview", templatePreview);
    fields.Inspect("visible", _visible);
    fields.Method("ButtonPressed", &QuestProgressTracker::ButtonPressed);
}

bool QuestProgressTracker::CanShowProgressTracker() const {
    return Manager() && Manager()->QuestsStarted() && Manager()->QuestShouldBeVisible(_questIndex);
}

void QuestProgressTracker::Setup(int questIndex) {
    _questIndex = questIndex;
    if (!CanShowProgressTracker()) {
        // Hide returns early for a tracker already marked hidden. Raising the flag first makes it
        // release the preview and switch the object off whatever the state was.
        _visible = true;
        Hide();
        return;
    }
    RefreshProgress();
    SetupQuestIcon();
    SetupStatusRelatedVisuals();
    RestDetails();
    RefreshQuestVisibility();
}

// Does not ask whether the quests have started; Setup and the panel's handlers check that before
// they call it.
void QuestProgressTracker::RefreshQuestVisibility() {
    if (Manager() && Manager()->QuestShouldBeVisible(_questIndex)) {
        Show();
    } else {
        Hide();
    }
}

void QuestProgressTracker::Show() {
    // The flag starts out true before the object has been touched, so the object's own state has
    // to agree before the work is skipped.
    if (_visible && GetObject()->IsActive()) return;
    _visible = true;
    GetObject()->SetActive(true);
    RefreshProgress();
    SetupQuestIcon();
    SetupStatusRelatedVisuals();
}

void QuestProgressTracker::Hide() {
    if (!_visible) return;
    _visible = false;
    ++_iconSerial;
    templatePreview->ReleasePreview();
    GetObject()->SetActive(false);
}

void QuestProgressTracker::RefreshProgress() {
    if (!Manager()) return;
    const int requirement = Manager()->GetQuestRequirement(_questIndex);
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    const int progress = _questIndex < std::ssize(slots) ? slots[_questIndex]->progress : 0;
    // Progress may pass the requirement: 12 gathered of 10 is shown as 10 of 10. Without a quest
    // the requirement is 0, which brings the shown count down to 0 as well.
    const int shown = std::min(progress, requirement);
    progressAmountLabel->SetText("<size=150%>" + MathExt::FormatNumber(shown, RoundingType::Up) + "</size>/" +
                                 MathExt::FormatNumber(requirement, RoundingType::Up));
    progressFill->SetFillAmount(Screens::QuestScreen::ProgressShare(shown, requirement));
}

void QuestProgressTracker::SetupStatusRelatedVisuals() {
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    if (_questIndex >= std::ssize(slots)) return;
    const Status status = slots[_questIndex]->status;
    // With any other status, both the check mark and the bar are hidden.
    checkMarkObject->SetActive(status == Status::Completed);
    progressBarObject->SetActive(status == Status::InProgress);
    const Color tint = status == Status::Completed ? CompletedColor : ActiveColor;
    resourceIcon->SetColor(tint);
    // The preview may not have its image yet. SetupQuestIcon hands this method over as the ready
    // callback, so the tint is applied again then.
    if (const Ref<RawImage> image = templatePreview->PreviewRawImage()) image->SetColor(tint);
}

void QuestProgressTracker::SetupQuestIcon() {
    // Moves on before each request and on each hide, so that a new request does not share its
    // number with an earlier one.
    ++_iconSerial;
    templatePreview->ReleasePreview();
    if (!Manager() || !Manager()->HasQuest(_questIndex)) return;
    Screens::QuestScreen::ShowQuestLook(_questIndex, resourceIcon, templatePreview,
                                        {.onPreviewReady = {this, &QuestProgressTracker::SetupStatusRelatedVisuals}},
                                        this, _iconSerial);
}

// The hide delay restarts with each gain, while the unfolding plays just for the first: gains at 0
// and 1.5 seconds keep the details out until about 3.5 seconds.
void QuestProgressTracker::ShowExtended() {
    if (LandscapeLeft()) return;
    if (!_extended) {
        _extended = true;
        _scale.Stop();
        _scale = StartRoutine(Scale({0, 1, 1}, {1, 1, 1}));
    }
    _hide.Stop();
    _hide = StartRoutine(HideLater());
}

void QuestProgressTracker::HideExtended() {
    if (LandscapeLeft()) return;
    // Cleared as the folding starts, so a gain during it pops the details out again. The _hide
    // token is left alone because HideLater calls this from within that routine.
    _extended = false;
    _scale.Stop();
    _scale = StartRoutine(Scale({1, 1, 1}, {0, 1, 1}));
}

void QuestProgressTracker::RestDetails() {
    _extended = false;
    _scale.Stop();
    // A delayed hide left running would play its folding over the resting scale set below.
    _hide.Stop();
    // The details fold away two seconds after each pop, so a count shown at rest would be gone after the first gain.
    progressTransform->SetLocalScale(LandscapeLeft() ? Vector3{1, 1, 1} : Vector3{0, 1, 1});
}

Routine QuestProgressTracker::HideLater() {
    co_yield Wait::UnscaledSeconds(POP_HIDE_AFTER);
    HideExtended();
}

Routine QuestProgressTracker::Scale(Vector3 from, Vector3 to) {
    float t = 0;
    while (t < POP_DURATION) {
        t += Time::UnscaledDelta();
        const float share = std::min(t / POP_DURATION, 1.f);
        // Smoothstep: slow at both ends, and still exact at 0 and 1. A share of 0.25 gives 0.0625
        // * 2.5, about 0.156, and 0.5 gives 0.5.
        const float eased = share * share * (3 - 2 * share);
        progressTransform->SetLocalScale(from + (to - from) * eased);
        co_yield Wait::NextFrame();
    }
    progressTransform->SetLocalScale(to);
}

void QuestProgressTracker::ButtonPressed() {
    GameUI::I->OpenScreen(GameScreenType::QuestScreen);
}

}  // namespace Qivra::UI::Elements
