/*
 * Draws quest slots as cards, from the save's slot records and the quest manager's requirements
 * and rewards. Setup stores the index, look and callbacks; after that each refresh reads the slot
 * anew, so the card holds no copy of the quest's state. Opening and closing only start an
 * animation, and the content changes when the animator's named events arrive. Selection and reroll
 * go out through callbacks, claims through the manager and an event. ShowQuestLook and the
 * progress helpers are free functions, so other quest views can share them.
 */
#include "progression/quests/quest_card.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/quests/quest_collection.h"
#include "progression/quests/quest_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/previews/template_preview.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace Qivra::UI::Screens::QuestScreen {

REGISTER_COMPONENT(QuestVisibilityToggle);
REGISTER_COMPONENT(QuestCard);

namespace {

constexpr char TOKEN_SPRITE_ADDRESS[] = "SpriteAssets/LevelResources/Token.asset";
using Data::Quests::QuestType;
using Status = QuestSave::QuestStatus;

// Unlike a tested pointer, this requires the quest manager to exist already.
QuestSystem::QuestManager& Manager() {
    return *QuestSystem::QuestManager::I;
}

// Returns the save's own record, not a copy: a change made through it is a change to the save
// data.
QuestSave::QuestProgress& Slot(int index) {
    return *SaveManager::I->Quests()->CurrentQuests().at(index);
}

}  // namespace

// The card shows at most the requirement; the details show all.
std::string ProgressText(int progress, int requirement) {
    // Capping is left to the caller. With 12 of 10, RefreshProgress passes 10 and the card reads
    // 10/10; passing 12 would give 12/10.
    return MathExt::FormatNumber(progress, RoundingType::Up) + "/" +
           MathExt::FormatNumber(requirement, RoundingType::Up);
}

float ProgressShare(int progress, int requirement) {
    // The casts avoid integer division: 3 of 10 gives 0.3, where int division would give 0.
    // Progress of 12 of 10 is clamped to 1, and a requirement of 0 never reaches the division.
    return requirement <= 0 ? 0 : std::clamp(static_cast<float>(progress) / static_cast<float>(requirement), 0.f, 1.f);
}

void ShowQuestLook(int index, Ref<Image> resourceIcon, Ref<Elements::TemplatePreview> preview, QuestLook look,
                   Tracked* owner, const int& currentSerial) {
    // Released before the slot is looked at, so a creature from an earlier quest is gone even if
    // the slot is now empty or holds a delivery.
    preview->ReleasePreview();
    if (!Manager().HasQuest(index)) {
        resourceIcon->GetObject()->SetActive(false);
        preview->GetObject()->SetActive(false);
        return;
    }
    const QuestSave::QuestProgress& slot = Slot(index);
    const bool hunt = slot.questType == QuestType::Hunt;
    // Icon and preview exclude each other, and both are switched on each call because a slot may
    // change from one quest type to the other.
    resourceIcon->GetObject()->SetActive(!hunt);
    preview->GetObject()->SetActive(hunt);
    const auto& collection = *Manager().QuestCollection();
    if (!hunt) {
        const auto quest = collection.GetDeliveryQuestByKey(slot.name);
        // The serial is passed on by reference, so a later rise in the caller's count is visible
        // when the icon arrives. Callers must therefore pass a member that lives as long as the
        // owner, not a temporary.
        Icons::LoadResource(quest->ResourceType(), ResourcePicture::Offer, owner, currentSerial,
                            {owner, [resourceIcon](Asset<Sprite> sprite) { resourceIcon->SetSprite(sprite); }});
        return;
    }
    const auto quest = collection.GetHuntQuestByKey(slot.name);
    const Orientation orientation = look.big ? quest->PreviewOrientationBig() : quest->PreviewOrientationSmall();
    // The callback can run after this function has returned, so it captures copies of the fields
    // of `look` that it needs instead of a reference to the parameter.
    preview->SetupSkinPreview(quest->PawnData(), orientation.Offset(), orientation.Rotation(), orientation.Scale(),
                              {owner, [preview, animate = look.animate, onReady = look.onPreviewReady] {
                                   if (const Ref<Animator> animator = preview->GetPreviewAnimator()) {
                                       // Unscaled time lets the creature move even while game time
                                       // is slowed or stopped.
                                       animator->SetUnscaledTime(true);
                                       animator->SetEnabled(animate);
                                   }
                                   onReady();
                               }});
}

void QuestCardGraphics::Describe(Fields& fields) {
    fields("QuestType", QuestType);
    fields("TitleColor", TitleColor);
    fields("ProgressColor", ProgressColor);
    fields("ClosedBackground", ClosedBackground);
    fields("NonSelectedBackground", NonSelectedBackground);
    fields("SelectedBackground", SelectedBackground);
    fields("ClaimedBackground", ClaimedBackground);
    fields("IconBackground", IconBackground);
    fields("IconBackgroundSmall", IconBackgroundSmall);
    fields("Icon", Icon);
}

void QuestVisibilityToggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("visibilityInfoPopUp", visibilityInfoPopUp);
    fields("toggleOnObject", toggleOnObject);
    fields("toggleOffObject", toggleOffObject);
    fields.Method("Pressed", &QuestVisibilityToggle::Pressed);
}

void QuestVisibilityToggle::Setup(int questIndex) {
    _questIndex = questIndex;
    Refresh();
}

// The objects show the action on offer, not the state: with the bar shown, the "off" object is
// active.
void QuestVisibilityToggle::Refresh() {
    const bool shown = Slot(_questIndex).showProgressBar;
    toggleOnObject->SetActive(!shown);
    toggleOffObject->SetActive(shown);
}

// The flag flips first, since everything after it depends on the new value: the save, the
// listeners, the two objects and the message. A bar that was hidden thus ends with the
// "questShown" text.
void QuestVisibilityToggle::Pressed() {
    QuestSave::QuestProgress& slot = Slot(_questIndex);
    slot.ToggleProgressBar();
    SaveManager::I->Quests()->Save(true);
    EventManager::Events.OnVisibilityChanged.Raise(_questIndex);
    Refresh();
    visibilityInfoPopUp->Show(Localize(slot.showProgressBar ? "questShown" : "questHidden"));
}

void QuestCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("visibilityToggle", visibilityToggle);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("closedContent", closedContent);
    fields("openedContent", openedContent);
    fields("claimedContent", claimedContent);
    fields("iconContent", iconContent);
    fields("checkmarkContent", checkmarkContent);
    fields("iconObject", iconObject);
    fields("completeButton", completeButton);
    fields("visibilityToggleObject", visibilityToggleObject);
    fields("nonSelectedBackgroundObject", nonSelectedBackgroundObject);
    fields("selectedBackgroundObject", selectedBackgroundObject);
    fields("activeSkullColor", activeSkullColor);
    fields("notActiveSkullColor", notActiveSkullColor);
    fields("closedBackground", closedBackground);
    fields("nonSelectedBackground", nonSelectedBackground);
    fields("selectedBackground", selectedBackground);
    fields("claimedBackground", claimedBackground);
    fields("iconBackgrounds", iconBackgrounds);
    fields("iconBackgroundSmall", iconBackgroundSmall);
    fields("icons", icons);
    fields("progressFill", progressFill);
    fields("skulls", skulls);
    fields("resourceIcon", resourceIcon);
    fields("coloredTypeLabel", coloredTypeLabel);
    fields("typeLabels", typeLabels);
    fields("progressAmountLabel", progressAmountLabel);
    fields("rewardAmountLabel", rewardAmountLabel);
    fields("coloredDoneLabel", coloredDoneLabel);
    fields("completeButtonLabel", completeButtonLabel);
    fields("templatePreview", templatePreview);
    fields.Inspect("selected", _selected);
    fields.Method("SelectButton", &QuestCard::SelectButton);
    fields.Method("ClaimButton", &QuestCard::ClaimButton);
    fields.Method("DeSelect", &QuestCard::DeSelect);
    fields.Method("OnReroll", &QuestCard::OnReroll);
}

// Ties the content changes to the card animations. On close, the content is updated before the
// reroll callback runs with this card's index, so Setup must have supplied that callback by then.
// Closing the quest screen releases the preview.
void QuestCard::Initialize() {
    animatorEventHandler->AddCustomEvent("OnCardOpen", {this, [this] {
                                                            SetupStatusRelatedContent();
                                                            RefreshCard();
                                                        }});
    animatorEventHandler->AddCustomEvent("OnCardClose", {this, [this] {
                                                             SetupStatusRelatedContent();
                                                             _onReroll(_questIndex);
                                                         }});
    EventManager::UI.OnQuestScreenClose.Add(this, &QuestCard::ReleasePreview);
}

void QuestCard::Teardown() {
    // The event outlives the card, so the handler has to be removed before the card goes away.
    EventManager::UI.OnQuestScreenClose.RemoveOwner(this);
    Component::Teardown();
}

void QuestCard::ReleasePreview() {
    // Makes an icon still being loaded count as outdated, so it isn't set after the release.
    ++_iconSerial;
    templatePreview->ReleasePreview();
}

// Index and graphics are stored before RefreshCard, which reads both. Which content block is
// visible isn't touched here; that takes SetupStatusRelatedContent.
void QuestCard::Setup(const QuestCardGraphics& graphics, int questIndex, OnIndex onSelect, Action<> onDeselect,
                      OnIndex onReroll) {
    _cardGraphics = graphics;
    _questIndex = questIndex;
    _onSelect = std::move(onSelect);
    _onDeselect = std::move(onDeselect);
    _onReroll = std::move(onReroll);
    visibilityToggle->Setup(questIndex);
    RefreshCard();
}

void QuestCard::OpenCard() {
    SoundManager::I->QuestCardClick();
    animator->SetTrigger("Open");
}

// Leads to a reroll: the trigger starts the animation, and the "OnCardClose" event then runs the
// callback.
void QuestCard::CloseCard() {
    SoundManager::I->QuestCardClick();
    animator->SetTrigger("Close");
}

void QuestCard::ResetAnimatorToDefaultState() {
    animator->SetTrigger("Reset");
}

// Maps the slot's status to the visible blocks. NotStarted shows the closed block, InProgress and
// Completed share the opened one, and Claimed shows its own block with the checkmark. Within the
// opened block, InProgress offers the visibility toggle and Completed the complete button, both
// only if the manager has a quest for the slot.
void QuestCard::SetupStatusRelatedContent() {
    const Status status = Slot(_questIndex).status;
    const bool quest = Manager().HasQuest(_questIndex);
    closedContent->SetActive(status == Status::NotStarted);
    openedContent->SetActive(status == Status::InProgress || status == Status::Completed);
    claimedContent->SetActive(status == Status::Claimed);
    checkmarkContent->SetActive(status == Status::Claimed);
    iconContent->SetActive(status != Status::NotStarted);
    iconObject->SetActive(status != Status::Claimed);
    visibilityToggleObject->SetActive(quest && status == Status::InProgress);
    completeButton->SetActive(quest && status == Status::Completed);
    RefreshSelection();
}

void QuestCard::RefreshSelection() {
    selectedBackgroundObject->SetActive(_selected);
    nonSelectedBackgroundObject->SetActive(!_selected);
}

// Redraws the details but not the status blocks, so after a status change
// SetupStatusRelatedContent is needed as well.
void QuestCard::RefreshCard() {
    SetupVisuals();
    RefreshProgress();
    RefreshReward();
    SetupIcon();
    visibilityToggle->Refresh();
}

void QuestCard::SetupVisuals() {
    const QuestSave::QuestProgress& slot = Slot(_questIndex);
    coloredTypeLabel->SetColor(_cardGraphics.TitleColor);
    progressAmountLabel->SetColor(_cardGraphics.ProgressColor);
    coloredDoneLabel->SetColor(_cardGraphics.ProgressColor);
    const std::string typeName = Localize(EnumName(slot.questType));
    for (const Ref<Text>& label : typeLabels) label->SetText(typeName);
    completeButtonLabel->SetText(Localize(slot.questType == QuestType::Delivery ? "deliver" : "complete"));
    closedBackground->SetSprite(_cardGraphics.ClosedBackground);
    nonSelectedBackground->SetSprite(_cardGraphics.NonSelectedBackground);
    selectedBackground->SetSprite(_cardGraphics.SelectedBackground);
    claimedBackground->SetSprite(_cardGraphics.ClaimedBackground);
    for (const Ref<Image>& image : iconBackgrounds) image->SetSprite(_cardGraphics.IconBackground);
    iconBackgroundSmall->SetSprite(_cardGraphics.IconBackgroundSmall);
    for (const Ref<Image>& image : icons) image->SetSprite(_cardGraphics.Icon);
    for (int i = 0; i < std::ssize(skulls); ++i) {
        // Difficulty is a count and i starts at 0: difficulty 2 with three skulls colours skulls 0
        // and 1 as active and leaves skull 2 inactive.
        skulls[i]->SetColor(i < slot.difficulty ? activeSkullColor : notActiveSkullColor);
    }
}

void QuestCard::RefreshProgress() {
    const int requirement = Manager().GetQuestRequirement(_questIndex);
    // Capped once for both label and bar, so they agree when progress overshoots.
    const int shown = std::min(Slot(_questIndex).progress, requirement);
    progressAmountLabel->SetText(ProgressText(shown, requirement));
    progressFill->SetFillAmount(ProgressShare(shown, requirement));
}

void QuestCard::RefreshReward() {
    const int reward = Manager().GetQuestReward(_questIndex);
    // The bare number is shown at once, so the label isn't left with an old value during the load.
    // The token tag is added when the sprite has arrived; the callback needs the load to be done,
    // not the sprite itself.
    rewardAmountLabel->SetText(std::to_string(reward));
    AssetManager::LoadSpriteAsset(TOKEN_SPRITE_ADDRESS,
                                  {this, [this, reward](auto) {
                                       rewardAmountLabel->SetText(std::to_string(reward) + Labels::SpriteTag("Token"));
                                   }});
}

void QuestCard::SetupIcon() {
    // A claimed card has its icon object switched off, so no picture is requested for it.
    if (Slot(_questIndex).status == Status::Claimed) return;
    // Must rise before the request, so that an earlier one no longer matches.
    ++_iconSerial;
    ShowQuestLook(_questIndex, resourceIcon, templatePreview, {}, this, _iconSerial);
}

// A press toggles: the first selects and reports the index, the second deselects. Presses on a
// slot that isn't in progress or has no quest are ignored. Flag and backgrounds are updated before
// the callback, so code it runs finds the card in its new state.
void QuestCard::SelectButton() {
    if (Slot(_questIndex).status != Status::InProgress || !Manager().HasQuest(_questIndex)) return;
    _selected = !_selected;
    RefreshSelection();
    if (_selected) {
        _onSelect(_questIndex);
    } else {
        _onDeselect();
    }
}

// Leaves out the deselect callback, so an owner can clear a card from within its own selection
// handling without being called back.
void QuestCard::DeSelect() {
    _selected = false;
    RefreshSelection();
}

// Tests the same conditions that show the complete button, so a press that comes after the status
// has changed does nothing. The claim goes first because the content is chosen from the slot's
// status, and the event goes last so that listeners find the card already redrawn.
void QuestCard::ClaimButton() {
    if (Slot(_questIndex).status != Status::Completed || !Manager().HasQuest(_questIndex)) return;
    Manager().ClaimQuest(_questIndex);
    DeSelect();
    SetupStatusRelatedContent();
    EventManager::Events.OnQuestClaimed.Raise(_questIndex);
}

// Goes straight to the callback, without the closing animation that CloseCard plays first.
void QuestCard::OnReroll() {
    _onReroll(_questIndex);
}

}  // namespace Qivra::UI::Screens::QuestScreen
