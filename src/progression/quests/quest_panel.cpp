#include "progression/quests/quest_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/home_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_card.h"
#include "progression/quests/quest_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_types.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/previews/template_preview.h"
#include "ui/widgets/expandable_button.h"
#include "world/level/level.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(QuestProgressTracker);
REGISTER_COMPONENT(QuestPanel);

namespace {

constexpr float POP_DURATION = 0.1f;
constexpr float POP_HIDE_AFTER = 2;  ///< Unscaled seconds.
constexpr float FOLD_DURATION = 0.5f;
const Vector2 TRACKER_SIZE{QuestPanel::DefaultQuestWidth, QuestPanel::DefaultQuestHeight};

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

void QuestProgressTracker::RefreshQuestVisibility() {
    if (Manager() && Manager()->QuestShouldBeVisible(_questIndex)) {
        Show();
    } else {
        Hide();
    }
}

void QuestProgressTracker::Show() {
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
    const int shown = std::min(progress, requirement);
    progressAmountLabel->SetText("<size=150%>" + MathExt::FormatNumber(shown, RoundingType::Up) + "</size>/" +
                                 MathExt::FormatNumber(requirement, RoundingType::Up));
    progressFill->SetFillAmount(
        requirement <= 0 ? 0 : std::clamp(static_cast<float>(shown) / static_cast<float>(requirement), 0.f, 1.f));
}

void QuestProgressTracker::SetupStatusRelatedVisuals() {
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    if (_questIndex >= std::ssize(slots)) return;
    const Status status = slots[_questIndex]->status;
    checkMarkObject->SetActive(status == Status::Completed);
    progressBarObject->SetActive(status == Status::InProgress);
    const Color tint = status == Status::Completed ? CompletedColor : ActiveColor;
    resourceIcon->SetColor(tint);
    if (const Ref<RawImage> image = templatePreview->PreviewRawImage()) image->SetColor(tint);
}

void QuestProgressTracker::SetupQuestIcon() {
    ++_iconSerial;
    templatePreview->ReleasePreview();
    if (!Manager() || !Manager()->HasQuest(_questIndex)) return;
    Screens::QuestScreen::ShowQuestLook(_questIndex, resourceIcon, templatePreview,
                                        {.onPreviewReady = {this, &QuestProgressTracker::SetupStatusRelatedVisuals}},
                                        this, _iconSerial);
}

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
    _extended = false;
    _scale.Stop();
    _scale = StartRoutine(Scale({1, 1, 1}, {0, 1, 1}));
}

void QuestProgressTracker::RestDetails() {
    _extended = false;
    _scale.Stop();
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
        const float eased = share * share * (3 - 2 * share);
        progressTransform->SetLocalScale(from + (to - from) * eased);
        co_yield Wait::NextFrame();
    }
    progressTransform->SetLocalScale(to);
}

void QuestProgressTracker::ButtonPressed() {
    GameUI::I->OpenScreen(GameScreenType::QuestScreen);
}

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

bool QuestPanel::QuestLevelUnlocked() const {
    return Manager() && Manager()->QuestsUnlocked();
}

bool QuestPanel::Started() const {
    return Manager() && Manager()->QuestsStarted();
}

Ref<QuestProgressTracker> QuestPanel::Tracker(int index) const {
    return index >= 0 && index < std::ssize(progressTrackers) ? progressTrackers[index] : nullptr;
}

void QuestPanel::Initialize() {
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
    if (SaveManager::I->Home()->IsTutorial()) {
        const Ref<Level> level = LevelManager::CurrentLevel;
        due = due && !(level && level->GetHomePlanet());
    }
    const bool portrait = ScreenExtension::IsPortrait();
    portraitBlock->GetObject()->SetActive(portrait && !due);
    landscapeBlock->GetObject()->SetActive(!portrait && !due);
    questsAvailableObject->SetActive(due);
}

void QuestPanel::ChangeParent(Screen::Orientation orientation) {
    if (!QuestLevelUnlocked()) return;
    _fold.Stop();
    const bool portrait =
        ScreenExtension::Simplify(orientation) == ::UI::OrientationSwitch::SimplifiedOrientation::Portrait;
    int active = 0;
    for (const Ref<QuestProgressTracker>& tracker : progressTrackers) {
        if (tracker->GetObject()->IsActive()) ++active;
        tracker->GetTransform()->SetParent(portrait ? portraitBlock : landscapeBlock, false);
        tracker->GetTransform()->SetLocalScale({1, 1, 1});
        tracker->GetTransform().As<RectTransform>()->SetSizeDelta(TRACKER_SIZE);
        tracker->RestDetails();
    }
    RefreshAllQuestVisibility();
    if (questsAvailableObject->IsActive()) return;
    portraitBlock->GetObject()->SetActive(portrait);
    landscapeBlock->GetObject()->SetActive(!portrait);
    expandButton->GetObject()->SetActive(!portrait);
    if (!portrait && active > 0) SetExtended();
}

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
    if (active.size() > 1) {
        _fold.Stop();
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
            rect->SetSizeDelta(size + (targetSize - size) * share);
            const float scale = tracker->GetTransform()->LocalScale().x;
            const float next = scale + (targetScale - scale) * share;
            tracker->GetTransform()->SetLocalScale({next, next, 1});
        }
        co_yield Wait::NextFrame();
    }
}

}  // namespace Qivra::UI::Elements

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(PlanetQuestProgressCard);
REGISTER_COMPONENT(PlanetQuestProgressTracker);

void ProgressCardGraphics::Describe(Fields& fields) {
    fields("QuestType", QuestType);
    fields("ProgressColor", ProgressColor);
    fields("Background", Background);
}

void PlanetQuestProgressCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("icon", icon);
    fields("templatePreview", templatePreview);
    fields("background", background);
    fields("progressLabel", progressLabel);
}

void PlanetQuestProgressCard::Teardown() {
    ReleaseTexture();
    Component::Teardown();
}

void PlanetQuestProgressCard::Setup(int questIndex, const ProgressCardGraphics& questGraphics,
                                    const std::string& levelKey) {
    _questIndex = questIndex;
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    const bool shown = Manager() && questIndex < std::ssize(slots) && slots[questIndex]->status == Status::InProgress &&
                       Manager()->RightQuestLocation(questIndex, levelKey);
    GetObject()->SetActive(shown);
    if (!shown) return;
    progressLabel->SetColor(questGraphics.ProgressColor);
    if (questGraphics.Background) background->SetSprite(questGraphics.Background);
    RefreshProgress();
    SetupQuestIcon();
}

void PlanetQuestProgressCard::RefreshProgress() {
    if (!Manager()) return;
    const int requirement = Manager()->GetQuestRequirement(_questIndex);
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    const int progress = _questIndex < std::ssize(slots) ? slots[_questIndex]->progress : 0;
    const float ratio =
        requirement <= 0
            ? 0
            : std::clamp(static_cast<float>(std::min(progress, requirement)) / static_cast<float>(requirement), 0.f,
                         1.f);
    progressLabel->SetText(std::to_string(static_cast<int>(ratio * 100)) + "%");
}

void PlanetQuestProgressCard::SetupQuestIcon() {
    ++_iconSerial;
    templatePreview->ReleasePreview();
    if (!Manager() || !Manager()->HasQuest(_questIndex)) return;
    Screens::QuestScreen::ShowQuestLook(_questIndex, icon, templatePreview, {}, this, _iconSerial);
}

void PlanetQuestProgressCard::ReleaseTexture() {
    ++_iconSerial;
    if (templatePreview) templatePreview->ReleasePreview();
}

void PlanetQuestProgressTracker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressCards", progressCards);
    fields("cardGraphics", cardGraphics);
}

void PlanetQuestProgressTracker::Setup(const std::string& levelKey) {
    if (!Manager() || !Manager()->QuestsStarted()) {
        HideAll();
        return;
    }
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    for (int i = 0; i < std::ssize(progressCards) && i < std::ssize(slots); ++i) {
        const auto graphics = std::ranges::find(cardGraphics, slots[i]->questType, &ProgressCardGraphics::QuestType);
        progressCards[i]->Setup(i, graphics != cardGraphics.end() ? *graphics : ProgressCardGraphics{}, levelKey);
    }
}

void PlanetQuestProgressTracker::RefreshTrackers() {
    for (const Ref<PlanetQuestProgressCard>& card : progressCards) card->RefreshProgress();
}

void PlanetQuestProgressTracker::ReleaseTextures() {
    for (const Ref<PlanetQuestProgressCard>& card : progressCards) card->ReleaseTexture();
}

void PlanetQuestProgressTracker::HideAll() {
    for (const Ref<PlanetQuestProgressCard>& card : progressCards) card->GetObject()->SetActive(false);
}

}  // namespace Qivra::UI::Elements
