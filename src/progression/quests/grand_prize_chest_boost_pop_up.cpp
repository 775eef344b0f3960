/*
 * Sells points for the quest chest against tickets and lets the player claim the chest once the
 * points suffice. Open reads the card values from the remote config, takes the current reward
 * pool, and sets bar, label and buttons before it asks for the chest preview. A purchase goes from
 * the card through the controller, which saves the points, and back to the popup through the
 * card's callback; the bar and label follow only when the flying icons have landed. The points
 * themselves live in the quest save and are read anew for each display, so the popup keeps no copy
 * of them.
 */
#include "progression/quests/grand_prize_chest_boost_pop_up.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/chest_mesh_changer.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/quests/grand_prize_controller.h"
#include "progression/quests/quest_manager.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/template_preview.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/labels.h"

namespace Qivra::UI::PopUps::GrandPrizePopUps {

REGISTER_COMPONENT(ProgressBuyCard);
REGISTER_COMPONENT(GrandPrizeChestBoostPopUp, PopUp);

namespace {

constexpr char TICKET_SPRITE_ADDRESS[] = "SpriteAssets/UI/Ticket.asset";
constexpr int TICKET_OFFER_ORDER = 35;
// Caps the flying icons, while the bought amount is passed on separately and may be larger.
constexpr int MAX_PARTICLES = 40;
const Vector3 PREVIEW_OFFSET{0, -3, 0};
const Vector3 PREVIEW_SCALE{2.5f, 2.5f, 2.5f};

// Looked up on each call and dereferenced unchecked, so the quest manager and its controller must
// exist before the popup or a card is used.
QuestSystem::GrandPrizeController& Controller() {
    return *QuestSystem::QuestManager::I->GrandPrizeController();
}

int Points() {
    return SaveManager::I->Quests()->GrandPrizePoints();
}

/// The points and price of each buy card; none for an entry that is not two whole numbers of at least 1.
std::vector<std::optional<std::pair<int, int>>> BoostValues(std::size_t cards) {
    // Entries are split by semicolons, and points and price by a comma. For three cards,
    // "10,5;25,0" gives {10, 5} for the first, nothing for the second because its price is below
    // 1, and nothing for the third because its entry is absent.
    const std::string& remote = Remotes::Config().grandPrizeBoosValues;
    const std::vector<std::string> entries = Split(remote, ';');
    std::vector<std::optional<std::pair<int, int>>> values;
    // Too few entries count as broken, while entries beyond the number of cards are ignored
    // without a warning.
    bool broken = entries.size() < cards;
    for (std::size_t i = 0; i < cards; ++i) {
        std::optional<std::pair<int, int>> value;
        if (i < entries.size()) {
            const std::vector<std::string> parts = Split(entries[i], ',');
            const auto points = parts.size() == 2 ? ParseInt(Trim(parts[0])) : std::nullopt;
            const auto price = parts.size() == 2 ? ParseInt(Trim(parts[1])) : std::nullopt;
            if (points && price && *points >= 1 && *price >= 1) value = std::pair{*points, *price};
        }
        broken = broken || !value;
        // Pushed even when empty, so the result has one element per card and SetupCards can index
        // both lists alike.
        values.push_back(value);
    }
    // Once for each text, however often the popup opens.
    static std::string logged;
    if (broken && logged != remote) {
        logged = remote;
        Log::Warning("grandPrizeBoosValues \"{}\" lacks usable entries for some of the {} buy cards; they are hidden",
                     remote, cards);
    }
    return values;
}

}  // namespace

void ProgressBuyCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("background", background);
    fields("activeBackgroundSprite", activeBackgroundSprite);
    fields("disabledBackgroundSprite", disabledBackgroundSprite);
    fields("buyButtonObject", buyButtonObject);
    fields("progressAmountLabel", progressAmountLabel);
    fields("priceLabel", priceLabel);
    fields.Method("BuyButtonPressed", &ProgressBuyCard::BuyButtonPressed);
}

void ProgressBuyCard::Setup(int progressAmount, int price, int cardIndex, OnBought onBought) {
    _progressAmount = progressAmount;
    _price = price;
    _cardIndex = cardIndex;
    // Must be set before the buy button can be pressed, as BuyButtonPressed calls it without a
    // check.
    _onBought = std::move(onBought);
    progressAmountLabel->SetText("+" + std::to_string(progressAmount));
    // The bare number is shown until the ticket sprite has loaded; the callback then puts the
    // sprite tag in front of it.
    priceLabel->SetText(std::to_string(price));
    AssetManager::LoadSpriteAsset(TICKET_SPRITE_ADDRESS,
                                  {this, [this, price](auto) {
                                       // Setup may run again with another price before an earlier
                                       // load ends. The comparison keeps that older callback from
                                       // writing its outdated price over the new one.
                                       if (price == _price)
                                           priceLabel->SetText(Labels::SpriteTag("Ticket") + std::to_string(price));
                                   }});
}

void ProgressBuyCard::BuyButtonPressed() {
    GameSave& game = *SaveManager::I->Game();
    // With too few tickets the ticket popup opens instead, and neither tickets nor points change.
    // A balance equal to the price is enough.
    if (game.RewardTickets() < _price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return;
    }
    // The tickets and the points are marked in the same frame.
    game.RemoveTickets(_price);
    Analytics::AnalyticsQuest::TrackQuestGrandPrizeBoosted();
    // Comes before the callback, so the points are already saved when the popup starts its
    // animation. If they reach the requirement, this also raises the event that runs the popup's
    // RefreshState.
    Controller().AddPoints(_progressAmount);
    _onBought(_progressAmount, _cardIndex);
}

void ProgressBuyCard::RefreshState(bool active) {
    buyButtonObject->SetActive(active);
    background->SetSprite(active ? activeBackgroundSprite : disabledBackgroundSprite);
}

void GrandPrizeChestBoostPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("openButtonObject", openButtonObject);
    fields("glowObject", glowObject);
    fields("maxBoostLabelObject", maxBoostLabelObject);
    fields("skullSprite", skullSprite);
    fields.Optional("progressBarParticleSystem", progressBarParticleSystem);
    fields("progressBarRect", progressBarRect);
    fields("progressSkullIconRect", progressSkullIconRect);
    fields("progressAmountLabel", progressAmountLabel);
    fields("noInternetObject", noInternetObject);
    fields("fillMaxAmount", fillMaxAmount);
    fields("chestPreview", chestPreview);
    fields("buyCards", buyCards);
    fields.Method("BackButton", &GrandPrizeChestBoostPopUp::BackButton);
    fields.Method("OpenButton", &GrandPrizeChestBoostPopUp::OpenButton);
}

// Unregisters here as well as in Close, for a popup that is destroyed without having been closed.
void GrandPrizeChestBoostPopUp::Teardown() {
    EventManager::Events.OnGrandPrizeReached.RemoveOwner(this);
    PopUp::Teardown();
}

void GrandPrizeChestBoostPopUp::SetupCards() {
    const auto values = BoostValues(buyCards.size());
    for (std::size_t i = 0; i < buyCards.size(); ++i) {
        // A card without usable values is hidden and not set up, so it never shows or charges a
        // made-up price.
        buyCards[i]->GetObject()->SetActive(values[i].has_value());
        if (values[i]) {
            buyCards[i]->Setup(values[i]->first, values[i]->second, static_cast<int>(i),
                               {this, &GrandPrizeChestBoostPopUp::OnBought});
        }
    }
}

float GrandPrizeChestBoostPopUp::FillValue() const {
    const int requirement = _currentRewardPool ? _currentRewardPool->PointRequirement() : 0;
    // Without a pool, or with a requirement of 0, the bar stays empty and the division below is
    // skipped.
    if (requirement == 0) return 0;
    // With a full width of 566, 30 of 120 points give 141.5. The clamp keeps surplus points from
    // drawing the bar past its end.
    return fillMaxAmount * std::clamp(static_cast<float>(Points()) / static_cast<float>(requirement), 0.f, 1.f);
}

void GrandPrizeChestBoostPopUp::SetLabel() {
    const int requirement = _currentRewardPool ? _currentRewardPool->PointRequirement() : 0;
    progressAmountLabel->SetText(std::to_string(Points()) + "/" + std::to_string(requirement));
}

void GrandPrizeChestBoostPopUp::Open(bool onTop, int orderInLayer) {
    SetupCards();
    _currentRewardPool = Controller().GetCurrentRewardPoolData();
    progressBarRect->SetSizeDelta({FillValue(), progressBarRect->SizeDelta().y});
    SetLabel();
    // Drops the animator of an earlier preview before RefreshState runs, which would otherwise set
    // a trigger on it.
    _previewAnimator = {};
    // Has to run before the preview is requested, because the callback below reads `_claimable` to
    // choose the chest's first animation.
    RefreshState();
    chestPreview->SetupPreview(
        ChestAddress, PREVIEW_OFFSET, Quat::IDENTITY, PREVIEW_SCALE,
        {this, [this] {
             const Ref<PreviewObject> chest = chestPreview->CurrentPreviewObject();
             if (chest && _currentRewardPool) {
                 if (const auto changer = chest->GetComponentInChildren<Misc::ChestMeshChanger>())
                     changer->SetMesh(_currentRewardPool->ChestBottomMesh(), _currentRewardPool->ChestTopMesh());
             }
             _previewAnimator = chestPreview->GetPreviewAnimator();
             // The preview may have no animator; RefreshState tests for that too before it sets a
             // trigger.
             if (!_previewAnimator) return;
             _previewAnimator->SetUnscaledTime(true);
             _previewAnimator->SetTrigger(_claimable ? "Idle" : "Static");
         }});
    // Removing first keeps a second Open without a Close between from registering the handler
    // twice.
    EventManager::Events.OnGrandPrizeReached.RemoveOwner(this);
    EventManager::Events.OnGrandPrizeReached.Add(this, &GrandPrizeChestBoostPopUp::RefreshState);
    PopUp::Open(onTop, orderInLayer);
    GameUI::I->ticketPanel->Show(true);
}

// Runs on opening, when the points reach the requirement, and when a press on the open button is
// refused. Cards can be bought from only while the points fall short; after that either the open
// button or the no-internet note shows, depending on the connection.
void GrandPrizeChestBoostPopUp::RefreshState() {
    const int requirement = _currentRewardPool ? _currentRewardPool->PointRequirement() : 0;
    _claimable = Points() >= requirement;
    for (const Ref<ProgressBuyCard>& card : buyCards) card->RefreshState(!_claimable);
    glowObject->SetActive(_claimable);
    maxBoostLabelObject->SetActive(_claimable);
    const bool online = GameManager::I->InternetIsOn();
    openButtonObject->SetActive(_claimable && online);
    noInternetObject->SetActive(_claimable && !online);
    if (!_claimable) return;
    SoundManager::I->OnResourcesGathered();
    // On opening, the animator is still empty here and the preview callback sets the trigger
    // instead. This line serves a chest that becomes claimable while the popup is already open.
    if (_previewAnimator) _previewAnimator->SetTrigger("Idle");
}

void GrandPrizeChestBoostPopUp::OpenButton() {
    // Offline the server time is 0: a claim then would store a claim time that ends the cool-down at once.
    if (!Controller().Claimable()) {
        // Claimable also tests connection, server time and cool-down, which may have changed since
        // the button was shown, so a refusal redraws the buttons.
        RefreshState();
        return;
    }
    QuestSystem::RunGrandPrizeClaimSequence(Controller());
    Close();
}

// Only starts the show, as the points were added before this call. Pop runs while the icons fly,
// and UpdateProgressBar runs on completion and reads the saved points again.
void GrandPrizeChestBoostPopUp::OnBought(int progressAmount, int cardIndex) {
    ResourceFlySettings settings;
    settings.rewardAmount = progressAmount;
    settings.maxObjectCount = MAX_PARTICLES;
    settings.subtractAmountOnStart = false;
    settings.particleSettings = ParticleSettings(progressSkullIconRect, skullSprite);
    settings.onUpdate = {this, &GrandPrizeChestBoostPopUp::Pop};
    settings.onComplete = {this, &GrandPrizeChestBoostPopUp::UpdateProgressBar};
    // An index outside the cards leaves the start position at its default instead of reading past
    // the list.
    if (cardIndex >= 0 && cardIndex < std::ssize(buyCards)) {
        settings.startWorldPosition = buyCards[cardIndex]->GetTransform()->Position();
    }
    GameUI::I->ResourceFly(settings, false);
}

void GrandPrizeChestBoostPopUp::Pop() {
    _pop.Play(*GameUI::I, progressSkullIconRect);
}

void GrandPrizeChestBoostPopUp::UpdateProgressBar() {
    SetLabel();
    // Ends the timer of an earlier purchase, which would otherwise stop the particles that are
    // started again below.
    _particleStop.Stop();
    _fill.Stop();
    // Starts from the bar's present width, so a purchase made during a running fill carries on
    // from where the bar stands.
    _fill = GameUI::I->StartRoutine(FillBar(progressBarRect->SizeDelta().x, FillValue()));
    if (progressBarParticleSystem) progressBarParticleSystem->Play();
    _particleStop = GameUI::I->StartRoutine(StopParticles());
}

Routine GrandPrizeChestBoostPopUp::FillBar(float from, float to) {
    float t = 0;
    while (t < FillDuration) {
        t += Time::UnscaledDelta();
        // The share is capped at 1, so a long last frame ends exactly on `to`. From 100 to 200 the
        // width is 150 after 0.15 s.
        const float width = from + (to - from) * std::min(t / FillDuration, 1.f);
        progressBarRect->SetSizeDelta({width, progressBarRect->SizeDelta().y});
        co_yield Wait::NextFrame();
    }
}

Routine GrandPrizeChestBoostPopUp::StopParticles() {
    co_yield Wait::UnscaledSeconds(FillDuration);
    if (progressBarParticleSystem) progressBarParticleSystem->Stop();
}

void GrandPrizeChestBoostPopUp::Close() {
    if (progressBarParticleSystem) progressBarParticleSystem->Stop();
    // Unregisters before the raise, so the popup's own RefreshState does not run and play its
    // sound while closing. The raise lets the quest screen's element refresh its state and enable
    // its boost button again, even if the requirement has not been reached.
    EventManager::Events.OnGrandPrizeReached.RemoveOwner(this);
    EventManager::Events.OnGrandPrizeReached.Raise();
    chestPreview->ReleasePreview();
    _previewAnimator = {};
    PopUp::Close();
}

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
