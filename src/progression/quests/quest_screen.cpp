/*
 * Runs the quest screen: it binds cards to the save's quest slots, plays the turning of the cards,
 * offers a paid, watched or VIP redraw and pays out claims visually. A redraw changes the quests
 * in the manager first and then plays CloseAndOpen, whose second half, OpenCards, starts the new
 * quests. The _openStarted flag marks such a sequence as under way and holds off a second one from
 * an automatic redraw. Button states are worked out afresh in RefreshButtonAvailability, which
 * acts on the button list that SetRerollButton fills, so that list has to be set first.
 */
#include "progression/quests/quest_screen.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/chest_mesh_changer.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/quests/grand_prize_controller.h"
#include "progression/quests/grand_prize_ui_element.h"
#include "progression/quests/quest_info.h"
#include "progression/quests/quest_manager.h"
#include "purchases/tickets/ticket_panel.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/template_preview.h"
#include "ui/rewards/fly_animators.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

namespace Qivra::UI::Screens::QuestScreen {

REGISTER_COMPONENT(QuestScreen, GameScreen);

namespace {

constexpr char TICKET_SPRITE_ADDRESS[] = "SpriteAssets/UI/TicketLarge.asset";
constexpr char AD_SPRITE_ADDRESS[] = "SpriteAssets/UI/AdLarge.asset";
constexpr char NO_WIFI_SPRITE_ADDRESS[] = "SpriteAssets/UI/NoWiFi.asset";
constexpr char ADVENTURER_ADDRESS[] = "OfferPreviews/AdventurerUIAnimation";
constexpr char REROLL_SPEND_PLACE[] = "Quest Reroll";
// Delay before the cards turn when the screen opens on quests not yet started; after a redraw
// OpenCards gets 0, since CloseAndOpen has done the waiting.
constexpr float CARDS_OPEN_AFTER = 0.8f;
constexpr float CARD_STEP = 0.1f;           ///< Unscaled seconds.
// Counted from the first card's turn, not from the opening of the screen.
constexpr float OPENING_ENDS_AFTER = 0.5f;  ///< Unscaled seconds.
constexpr float RESOURCE_PANEL_HIDE_DELAY = 0.5f;

using Status = QuestSave::QuestStatus;

// Dereferences without a check, so the manager has to exist before the screen's methods are used.
QuestSystem::QuestManager& Manager() {
    return *QuestSystem::QuestManager::I;
}

QuestSave& Save() {
    return *SaveManager::I->Quests();
}

bool Vip() {
    return SaveManager::I->Game()->VipActivated();
}

bool Online() {
    return GameManager::I->InternetIsOn();
}

// True while freshly drawn quests still wait for StartQuests, which is what makes Open play the
// card sequence.
bool AnyNotStarted() {
    return std::ranges::any_of(Save().CurrentQuests(),
                               [](const auto& slot) { return slot->status == Status::NotStarted; });
}

}  // namespace

void QuestScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("openAfterTime", openAfterTime);
    fields("grandPrizeElement", grandPrizeElement);
    fields("questInfo", questInfo);
    fields("questCards", questCards);
    fields("cardGraphics", cardGraphics);
    fields("noInternetLabelObject", noInternetLabelObject);
    fields("timerLabelObject", timerLabelObject);
    fields("claimFirstObject", claimFirstObject);
    fields("adventurerObject", adventurerObject);
    fields("rerollContent", rerollContent);
    fields("rerollContentRect", rerollContentRect);
    fields("adRerollButton", adRerollButton);
    fields("ticketRerollButton", ticketRerollButton);
    fields("vipRerollButton", vipRerollButton);
    fields("adRerollButtonImage", adRerollButtonImage);
    fields("ticketRerollButtonImage", ticketRerollButtonImage);
    fields("vipRerollButtonImage", vipRerollButtonImage);
    fields("adRerollButtonLabel", adRerollButtonLabel);
    fields("ticketRerollButtonLabel", ticketRerollButtonLabel);
    fields("vipRerollButtonLabel", vipRerollButtonLabel);
    fields("enabledAdButtonSprite", enabledAdButtonSprite);
    fields("enabledTicketButtonSprite", enabledTicketButtonSprite);
    fields("enabledVIPButtonSprite", enabledVIPButtonSprite);
    fields("disabledButtonSprite", disabledButtonSprite);
    fields("timerLabel", timerLabel);
    fields("noInternetLabel", noInternetLabel);
    fields("adventurerTemplatePreview", adventurerTemplatePreview);
    fields("previewOffset", previewOffset);
    fields("previewRotation", previewRotation);
    fields("previewScale", previewScale);
    fields.Method("AdRerollButtonPressed", &QuestScreen::AdRerollButtonPressed);
    fields.Method("TicketRerollButtonPressed", &QuestScreen::TicketRerollButtonPressed);
    fields.Method("VipRerollButtonPressed", &QuestScreen::VipRerollButtonPressed);
    fields.Method("CloseButton", &QuestScreen::CloseButton);
}

void QuestScreen::Initialize(Ref<GameUI> gameUI) {
    grandPrizeElement->Initialize();
    auto& events = EventManager::Events;
    events.OnQuestClaimed.Add(this, &QuestScreen::OnQuestClaimed);
    events.OnQuestAutoRerollExecuted.Add(this, [this] {
        // A sequence already under way is not restarted, and a closed screen needs none: Open
        // looks for unstarted slots itself.
        if (Opened() && !_openStarted) RerollSequence();
    });
    events.OnInternetAvailable.Add(this, &QuestScreen::RefreshButtonAvailability);
    events.OnInternetUnavailable.Add(this, &QuestScreen::RefreshButtonAvailability);
    events.TicketCountChanged.Add(this, [this] {
        _ticketsAvailable = SaveManager::I->Game()->RewardTickets() > 0;
        UpdateRerollButton();
    });
    events.OnNewGrandPrizeChestLoaded.Add(this, &QuestScreen::DressAdventurer);
    // The purchase swaps the ad and ticket buttons for the VIP one, so the list is rebuilt before
    // the labels and states are refreshed.
    events.OnVIPBought.Add(this, [this] {
        SetRerollButton();
        UpdateRerollButton();
    });
    // Plain text first, so the label can be read before the icon's sprite asset has loaded; the
    // callback then sets it again with the icon.
    noInternetLabel->SetText(Localize("noInternet"));
    AssetManager::LoadSpriteAsset(
        NO_WIFI_SPRITE_ADDRESS,
        {this, [this](auto) { noInternetLabel->SetText(Labels::SpriteTag("NoWiFi") + " " + Localize("noInternet")); }});
    for (const Ref<QuestCard>& card : questCards) card->Initialize();
    questInfo->Setup();
    GameScreen::Initialize(gameUI);
    // Turning the device lays the redraw block out anew; its height depends on the slots as well. After the screen's
    // own canvas, which has laid the content out for the new orientation, so that the block keeps inside that
    // content's height and not the one before the turn.
    EventManager::UI.OnOrientationChanged.Add(this, [this](Screen::Orientation) {
        if (Opened()) RefreshButtonAvailability();
    });
}

void QuestScreen::Teardown() {
    auto& events = EventManager::Events;
    // These six share one event type, as the braced list requires. OnQuestClaimed hands over a
    // slot index and is removed on its own.
    for (auto* event : {&events.OnInternetAvailable, &events.OnInternetUnavailable, &events.TicketCountChanged,
                        &events.OnNewGrandPrizeChestLoaded, &events.OnVIPBought, &events.OnQuestAutoRerollExecuted}) {
        event->RemoveOwner(this);
    }
    events.OnQuestClaimed.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    GameScreen::Teardown();
}

void QuestScreen::Open(bool animate) {
    GameScreen::Open(animate);
    _openRoutine.Stop();
    _openStarted = false;
    if (AnyNotStarted()) {
        // Raised here and not just in OpenCards, so that an automatic redraw during the opening
        // delay does not start a sequence of its own.
        _openStarted = true;
        rerollContent->SetActive(false);
        _openRoutine = StartRoutine(OpenCards(CARDS_OPEN_AFTER));
    }
    EventManager::UI.OnQuestScreenOpen.Raise();
    GameUI::I->ticketPanel->Dock(true);
    GameUI::I->ticketPanel->Show(true);
    // Has to come before the refresh, which enables or disables the buttons listed here.
    SetRerollButton();
    RefreshButtonAvailability();
    SetupCards();
    LoadAdventurer();
    for (const Ref<QuestCard>& card : questCards) {
        card->ResetAnimatorToDefaultState();
        card->SetupStatusRelatedContent();
    }
    _ticketsAvailable = SaveManager::I->Game()->RewardTickets() > 0;
    UpdateRerollButton();
    grandPrizeElement->RefreshVisuals();
}

void QuestScreen::SetupCards() {
    for (int i = 0; i < std::ssize(questCards); ++i) SetupCard(i);
}

// Also handed to the card as a callback, so a card can have its own slot set up again. An index
// without both a card and a slot is ignored.
void QuestScreen::SetupCard(int index) {
    const auto& slots = Save().CurrentQuests();
    if (index < 0 || index >= std::ssize(questCards) || index >= std::ssize(slots)) return;
    const auto graphics = std::ranges::find(cardGraphics, slots[index]->questType, &QuestCardGraphics::QuestType);
    // A quest type without an entry in cardGraphics gets default-made graphics, so the end
    // iterator is never dereferenced.
    questCards[index]->Setup(graphics != cardGraphics.end() ? *graphics : QuestCardGraphics{}, index,
                             {this, &QuestScreen::Select}, {this, &QuestScreen::Deselect},
                             {this, &QuestScreen::SetupCard});
}

// Both sequences time everything from their own start: card i turns i steps after it, and what follows the cards
// waits for its delay from that start, not from the last card.
Routine QuestScreen::CloseAndOpen() {
    float elapsed = 0;
    for (int i = 0; i < std::ssize(questCards); ++i) {
        if (i > 0) co_yield Wait::UnscaledSeconds(CARD_STEP);
        elapsed = CARD_STEP * static_cast<float>(i);
        questCards[i]->CloseCard();
    }
    // With three cards the last one closes at 0.2 seconds, so an openAfterTime of 1 leaves 0.8 to
    // wait. The max keeps the wait from going negative when the cards take longer than
    // openAfterTime.
    co_yield Wait::UnscaledSeconds(std::max(openAfterTime - elapsed, 0.f));
    co_yield OpenCards(0);
}

Routine QuestScreen::OpenCards(float delay) {
    co_yield Wait::UnscaledSeconds(delay);
    _openStarted = true;
    // Comes before the first card turns, so the cards open on quests that have already been
    // started.
    Manager().StartQuests();
    float elapsed = 0;
    for (int i = 0; i < std::ssize(questCards); ++i) {
        if (i > 0) co_yield Wait::UnscaledSeconds(CARD_STEP);
        elapsed = CARD_STEP * static_cast<float>(i);
        questCards[i]->OpenCard();
    }
    // With three cards the last one turns at 0.2 seconds, which leaves 0.3 of the 0.5 to wait.
    co_yield Wait::UnscaledSeconds(std::max(OPENING_ENDS_AFTER - elapsed, 0.f));
    // The sequence is over from here on. The buttons are refreshed before their block is shown, so
    // it appears in its current state.
    _openStarted = false;
    RefreshButtonAvailability();
    rerollContent->SetActive(true);
}

void QuestScreen::VipRerollButtonPressed() {
    if (!Vip()) return;
    Reroll();
}

void QuestScreen::AdRerollButtonPressed() {
    // The redraw is handed over as a callback instead of being called here, so it waits for the
    // rewarded ad's outcome.
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_QUESTS_REROLL, {this, &QuestScreen::Reroll});
}

void QuestScreen::TicketRerollButtonPressed() {
    GameSave& game = *SaveManager::I->Game();
    // Without a ticket the press opens the ticket pop-up and nothing is redrawn.
    if (game.RewardTickets() <= 0) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, PopUpManager::DEFAULT_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(1, REROLL_SPEND_PLACE, AdConfig::AD_REWARDED_QUESTS_REROLL);
    Reroll();
}

// Shared end of the three ways to redraw. The quests are replaced before the sequence starts,
// because OpenCards starts whatever the slots hold by then.
void QuestScreen::Reroll() {
    Analytics::AnalyticsQuest::TrackQuestReroll();
    Manager().GenerateQuests(false);
    RerollSequence();
}

void QuestScreen::RerollSequence() {
    questInfo->Hide();
    adventurerObject->SetActive(true);
    rerollContent->SetActive(false);
    for (const Ref<QuestCard>& card : questCards) card->DeSelect();
    // Stops an opening still in progress, so two routines do not turn the same cards; the flag
    // then covers the new one from its first frame.
    _openRoutine.Stop();
    _openStarted = true;
    _openRoutine = StartRoutine(CloseAndOpen());
    UpdateRerollButton();
}

void QuestScreen::SetRerollButton() {
    const bool vip = Vip();
    vipRerollButton->GetObject()->SetActive(vip);
    adRerollButton->GetObject()->SetActive(!vip);
    ticketRerollButton->GetObject()->SetActive(!vip);
    // Holds just the buttons on show, which are the ones RefreshButtonAvailability enables or
    // disables.
    _currentRerollButtons = vip ? std::vector{vipRerollButton} : std::vector{adRerollButton, ticketRerollButton};
}

void QuestScreen::RefreshButtonAvailability() {
    const bool allClaimed = Manager().AllQuestsClaimed();
    // A redraw by button needs three things at once: no slot left to start or claim, redraws left
    // under the remote limit, and a connection.
    const bool active = allClaimed && Save().UsedRerollCount() < Remotes::Config().questRerollCount && Online();
    adRerollButtonImage->SetSprite(active ? enabledAdButtonSprite : disabledButtonSprite);
    ticketRerollButtonImage->SetSprite(active ? enabledTicketButtonSprite : disabledButtonSprite);
    vipRerollButtonImage->SetSprite(active ? enabledVIPButtonSprite : disabledButtonSprite);
    for (const Ref<CustomButton>& button : _currentRerollButtons) {
        if (active) {
            button->Enable(false);
        } else {
            button->Disable(false);
        }
    }
    const bool due = Manager().AutoQuestsRerollAvailable();
    // At most one of these three lines shows. Offline it is the connection notice, online the
    // timer until a redraw is due, and after that the request to claim first. With the redraw due
    // and no slot left to claim, none of them shows.
    noInternetLabelObject->SetActive(!Online());
    timerLabelObject->SetActive(Online() && !due);
    claimFirstObject->SetActive(due && !allClaimed && Online());
    const bool portrait = ScreenExtension::IsPortrait();
    const float y = allClaimed ? (portrait ? RerollPositionXClaimed : RerollPositionXClaimedLandscape)
                               : (portrait ? RerollPositionXUnclaimed : RerollPositionXUnclaimedLandscape);
    // Sideways the block stands beside the cards, where the lower place would put it half under the lower edge: it
    // rises as far as it must to stay wholly inside the content.
    const float parentHeight = RectOf(rerollContentRect->Parent())->Size().y;
    // The anchored height at which the block's lower edge meets the parent's: GetRect().y is that
    // edge measured from the pivot. With a parent 600 high, an anchor at 0.5 and an edge at -80,
    // it is -300 + 80 = -220, so a wanted height of -260 is raised to -220 and one of -100 is
    // kept.
    const float lowest = -rerollContentRect->AnchorMin().y * parentHeight - rerollContentRect->GetRect().y;
    rerollContentRect->SetAnchoredPosition({rerollContentRect->AnchoredPosition().x, std::max(y, lowest)});
}

void QuestScreen::UpdateRerollButton() {
    const int count = Remotes::Config().questRerollCount;
    // With a limit of 5 and 2 used, the label ends in (3/5). The limit is remote and may drop
    // below the number already used, so the difference is kept from going negative.
    const int left = std::max(0, count - Save().UsedRerollCount());
    const std::string text = fmt::format("{} ({}/{})", Localize("newQuests"), left, count);
    // Called before the VIP return below, so the states are refreshed for both kinds of player.
    RefreshButtonAvailability();
    if (Vip()) {
        vipRerollButtonLabel->SetText(text);
        return;
    }
    ticketRerollButtonLabel->SetText(text);
    adRerollButtonLabel->SetText(text);
    AssetManager::LoadSpriteAsset(TICKET_SPRITE_ADDRESS,
                                  {this, [this, text](auto) {
                                       // The text is captured by value because the callback may
                                       // run after this method has returned. Until then the label
                                       // shows the plain text set above.
                                       ticketRerollButtonLabel->SetText(Labels::SpriteTag("TicketLarge") + " " + text);
                                   }});
    AssetManager::LoadSpriteAsset(
        AD_SPRITE_ADDRESS,
        {this, [this, text](auto) { adRerollButtonLabel->SetText(Labels::SpriteTag("AdLarge") + " " + text); }});
}

void QuestScreen::OnQuestClaimed(int index) {
    if (Opened() && index >= 0 && index < std::ssize(questCards)) {
        // A claim that lets the due redraw happen has replaced the slot before the screen hears of it.
        const int reward = Manager().ClaimedReward();
        ResourceFlyAnimator::Fly(ResourceType::Token, reward, questCards[index]->GetTransform()->Position(),
                                 {this, [] {
                                      const Ref<ResourcePanel> panel = GameUI::I->resourcePanel;
                                      // The delay starts when the flight's callback runs, not at
                                      // the claim.
                                      panel->HideAfterDelay(panel->ShowIndex(), RESOURCE_PANEL_HIDE_DELAY);
                                  }});
    }
    // Runs for a closed screen too: claiming the last open slot can make a redraw available and
    // changes where the block stands.
    RefreshButtonAvailability();
}

void QuestScreen::LoadAdventurer() {
    adventurerTemplatePreview->SetupPreview(
        ADVENTURER_ADDRESS, previewOffset, Quat::Euler(previewRotation.x, previewRotation.y, previewRotation.z),
        previewScale, {this, [this] {
                           if (const Ref<Animator> animator = adventurerTemplatePreview->GetPreviewAnimator()) {
                               // Lets the model go on moving while the game's time scale is
                               // stopped.
                               animator->SetUnscaledTime(true);
                               animator->SetTrigger("React");
                           }
                           DressAdventurer();
                       }});
}

// Reached both when the preview is ready and when a new chest has loaded, in either order. The
// first call may find the model or the reward pool missing and leave; the later one then finds
// both and sets the meshes.
void QuestScreen::DressAdventurer() {
    if (!Opened()) return;
    const Ref<PreviewObject> model = adventurerTemplatePreview->CurrentPreviewObject();
    const auto pool = Manager().GrandPrizeController()->GeneratedRewardPool();
    if (!model || !pool) return;
    if (const auto changer = model->GetComponentInChildren<Misc::ChestMeshChanger>()) {
        changer->SetMesh(pool->ChestBottomMesh(), pool->ChestTopMesh());
    }
}

void QuestScreen::OnUpdate() {
    // Offline, neither the grand prize element nor the countdown is updated.
    if (!Online()) return;
    grandPrizeElement->OnUpdate();
    // Once a redraw is due, the timer label is hidden and there is no time left to write.
    if (Manager().AutoQuestsRerollAvailable()) return;
    timerLabel->SetText(fmt::format("{} {} {}", Localize("newQuestsIn"), Labels::SpriteTag("Clock"),
                                    TimeParser::ClockText(Manager().SecondLeftTillReroll())));
}

void QuestScreen::Close(bool animate) {
    // The sequence would otherwise go on turning cards behind a closed screen. Clearing the flag
    // as well leaves the next opening free to start its own.
    _openRoutine.Stop();
    _openStarted = false;
    adventurerTemplatePreview->ReleasePreview();
    // The HUD panel listens for this and sets its trackers up again, which brings in quests
    // redrawn or claimed here.
    EventManager::UI.OnQuestScreenClose.Raise();
    Deselect();
    for (const Ref<QuestCard>& card : questCards) card->DeSelect();
    GameScreen::Close(animate);
}

void QuestScreen::CloseButton() {
    // Returns the player to the mode they came from: the home editor while the home planet is
    // being edited, otherwise the game.
    GameUI::I->OpenScreen(HomePlanet::Editing() ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
}

// The quest's details take the adventurer's place, and the other cards are deselected so that a
// single one stays chosen. Deselect reverses the swap.
void QuestScreen::Select(int index) {
    questInfo->Show(index);
    adventurerObject->SetActive(false);
    for (int i = 0; i < std::ssize(questCards); ++i) {
        if (i != index) questCards[i]->DeSelect();
    }
}

void QuestScreen::Deselect() {
    adventurerObject->SetActive(true);
    questInfo->Hide();
}

}  // namespace Qivra::UI::Screens::QuestScreen
