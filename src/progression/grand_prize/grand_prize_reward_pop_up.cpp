/*
 * Runs the popup of a claimed chest, from the closed chest to the rewards thrown into the world.
 * Setup hands over the pool and the reward, then Open builds the cards and starts the chest
 * preview; each Open uses up its Setup. OpenChest starts the routine that flies the cards to their
 * places and then offers a boost. Boosting has two halves: BoostGrant goes through the controller
 * of the chest's kind and learns which line was boosted, and BoostShow plays the roll over the
 * cards. ClaimButton closes the popup and decides whether the screen beneath closes too.
 */
#include "progression/grand_prize/grand_prize_reward_pop_up.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/skin/pawn_skin.h"
#include "daily/activities/daily_activity_manager.h"
#include "daily/activities/daily_activity_screen.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/chest_mesh_changer.h"
#include "progression/grand_prize/grand_prize_card.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/quests/grand_prize_controller.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_screen.h"
#include "purchases/offers/rewards/chest_reward_throw.h"
#include "purchases/offers/rewards/offer_reward_world.h"
#include "purchases/tickets/ticket_panel.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/template_preview.h"
#include "ui/widgets/labels.h"
#include "world/decorations/world_chest.h"

namespace Qivra::UI::PopUps::GrandPrizePopUps {

REGISTER_COMPONENT(GrandPrizeRewardPopUp, PopUp);

namespace {

constexpr char TICKET_SPRITE_ADDRESS[] = "SpriteAssets/UI/TicketLarge.asset";
constexpr char AD_SPRITE_ADDRESS[] = "SpriteAssets/UI/AdLarge.asset";
constexpr char BOOST_SPEND_PLACE[] = "Quest Prize Boost ";
constexpr float CARDS_FLY_AFTER = 0.8f;  ///< Unscaled seconds.
constexpr float CARD_FLY_SPACING = 0.05f;
constexpr float ROLL_STEP = 0.1f;  ///< Unscaled seconds.
constexpr float THROW_LEAD_SECONDS = 0.5f;
constexpr float THROW_LINGER_SECONDS = 0.5f;
constexpr int VIP_OFFER_ORDER = 35;
const Vector3 PREVIEW_OFFSET{0, -3, 0};
const Vector3 PREVIEW_SCALE{2.5f, 2.5f, 2.5f};

bool Vip() {
    return SaveManager::I->Game()->VipActivated();
}

// Null when there is no quest manager, so callers test the result before use.
Shared<QuestSystem::GrandPrizeController> QuestController() {
    const Ref<QuestSystem::QuestManager> manager = QuestSystem::QuestManager::I;
    return manager ? manager->GrandPrizeController() : nullptr;
}

}  // namespace

void GrandPrizeRewardPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("tapToOpenObject", tapToOpenObject);
    fields("vipBoostContent", vipBoostContent);
    fields("adBoostContent", adBoostContent);
    fields("afterBoostClaimObject", afterBoostClaimObject);
    fields("prestigeSprite", prestigeSprite);
    fields("cardTemplate", cardTemplate);
    fields("horizontalLayoutGroups", horizontalLayoutGroups);
    fields("rewardPoints", rewardPoints);
    fields("chestPoint", chestPoint);
    fields("adBoostLabel", adBoostLabel);
    fields("titleLabel", titleLabel);
    fields("chestPreview", chestPreview);
    fields("worldChestTemplate", worldChestTemplate);
    fields("resourceRewardTemplate", resourceRewardTemplate);
    fields("genericRewardTemplate", genericRewardTemplate);
    fields("gibScaleCurve", gibScaleCurve);
    fields.Inspect("chestOpened", _chestOpened);
    fields.Method("OpenChest", &GrandPrizeRewardPopUp::OpenChest);
    fields.Method("ADBoostButton", &GrandPrizeRewardPopUp::ADBoostButton);
    fields.Method("VipBoostButton", &GrandPrizeRewardPopUp::VipBoostButton);
    fields.Method("BuyVipButton", &GrandPrizeRewardPopUp::BuyVipButton);
    fields.Method("ClaimButton", &GrandPrizeRewardPopUp::ClaimButton);
}

void GrandPrizeRewardPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    // The subscriptions last from Initialize to Teardown, not from Open to Close, so both handlers
    // can run while the popup is closed. VipBought tests for that; RefreshAdBoostButton only
    // updates the label and the ticket flag.
    EventManager::Events.OnVIPBought.Add(this, &GrandPrizeRewardPopUp::VipBought);
    EventManager::Events.TicketCountChanged.Add(this, &GrandPrizeRewardPopUp::RefreshAdBoostButton);
    PopUp::Initialize(popUpManager);
}

void GrandPrizeRewardPopUp::Teardown() {
    EventManager::Events.OnVIPBought.RemoveOwner(this);
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
    PopUp::Teardown();
}

void GrandPrizeRewardPopUp::Setup(Asset<Data::Quests::GrandPrizeRewardPoolData> rewardPool,
                                  const QuestSystem::GrandReward& reward) {
    _rewardPool = std::move(rewardPool);
    // A copy: a later change to the controller's own reward does not show here, which is why
    // BoostGrant copies the boosted index back.
    _reward = reward;
    _setup = true;
}

void GrandPrizeRewardPopUp::Open(bool onTop, int orderInLayer) {
    if (!_setup) {
        Log::Error("Grand Prize Reward Pop Up had no Setup before open");
        // This fallback asks the quest controller alone. Without one, the pool and reward of the
        // previous opening stay in place.
        if (const auto controller = QuestController()) {
            _rewardPool = controller->CurrentRewardPool();
            _reward = controller->CurrentReward();
        }
    }
    // Reset before the preview is set up, because OnChestLoaded reads `_chestOpened` and would
    // play the opening at once if it were still true from the last chest.
    _chestOpened = false;
    _setup = false;
    _boosted = false;
    _openRoutine.Stop();

    RefreshAdBoostButton();
    tapToOpenObject->SetActive(true);
    vipBoostContent->SetActive(false);
    adBoostContent->SetActive(false);
    afterBoostClaimObject->SetActive(false);

    switch (_reward.grandPrizeType) {
        case GrandPrizeType::Quests: titleLabel->SetText(Localize("questRewardTitle")); break;
        case GrandPrizeType::DailyActivities: titleLabel->SetText(Localize("dailyActivityRewardTitle")); break;
        case GrandPrizeType::SeasonPass: titleLabel->SetText(Localize("seasonReward")); break;
        case GrandPrizeType::Puzzle: titleLabel->SetText(Localize("puzzleRewardTitle")); break;
    }
    SetupCards();
    // Forgets the animator of the earlier preview, so a tap during loading cannot trigger it;
    // OnChestLoaded fills it in again.
    _previewAnimator = {};
    chestPreview->SetupPreview(ChestAddress, PREVIEW_OFFSET, Quat::IDENTITY, PREVIEW_SCALE,
                               {this, &GrandPrizeRewardPopUp::OnChestLoaded});

    PopUp::Open(onTop, orderInLayer);
    GameUI::I->ticketPanel->Show(true);
}

void GrandPrizeRewardPopUp::RefreshAdBoostButton() {
    _ticketsAvailable = SaveManager::I->Game()->RewardTickets() > 0;
    // The plain word stands until the icon's sprite has loaded, and the tagged text replaces it
    // then.
    adBoostLabel->SetText(Localize("boost"));
    const bool tickets = _ticketsAvailable;
    AssetManager::LoadSpriteAsset(
        tickets ? TICKET_SPRITE_ADDRESS : AD_SPRITE_ADDRESS,
        {this, [this, tickets](auto) {
             // Drops an answer that no longer fits. If the last ticket is spent while the ticket
             // icon loads, `tickets` is true but the field is now false, and the label is left to
             // the request for the advertisement icon.
             if (tickets != _ticketsAvailable) return;
             adBoostLabel->SetText(Labels::SpriteTag(tickets ? "TicketLarge" : "AdLarge") + " " + Localize("boost"));
         }});
}

// Builds the cards in the order prestige, home item, resources, leaving out what the reward lacks.
// BoostRoll uses the boosted index as a place in this list, so the order must agree with the
// controllers' numbering. With prestige, no home item and two resources, index 1 is the first
// resource.
void GrandPrizeRewardPopUp::SetupCards() {
    // OpenChest turns the groups off, so they are turned on again to arrange the places for this
    // number of cards.
    for (const Ref<LayoutGroup>& group : horizontalLayoutGroups) group->SetEnabled(true);
    // Close has already returned its cards; this covers an Open that follows another without a
    // Close between.
    for (const Ref<GrandPrizeCard>& card : _cards) PoolManager::Return(cardTemplate, card->GetObject());
    _cards.clear();

    const auto place = [this](Ref<GrandPrizeCard> card) {
        // The parent is set first because the anchored position is relative to it. A card waits at
        // the chest with zero scale, unseen until FlyCards starts it.
        card->GetTransform()->SetParent(GetTransform(), false);
        card->Rect()->SetAnchoredPosition(chestPoint->AnchoredPosition());
        card->Rect()->SetLocalScale({0, 0, 0});
        // The size before the push is this card's own index, so card and place share a number.
        if (_cards.size() < rewardPoints.size()) rewardPoints[_cards.size()]->SetActive(true);
        _cards.push_back(card);
    };
    if (_reward.HasPrestige()) {
        const Ref<GrandPrizeCard> card = PoolManager::Spawn(cardTemplate);
        card->SetupPrestigeReward(_reward.PrestigeAmount);
        place(card);
    }
    if (_reward.HasHomeItem()) {
        const Ref<GrandPrizeCard> card = PoolManager::Spawn(cardTemplate);
        card->SetupHomeItemReward(_reward.HomeItem.Value().first, _reward.HomeItem.Value().second);
        place(card);
    }
    for (const ResourceInfo& resource : _reward.Resources) {
        const Ref<GrandPrizeCard> card = PoolManager::Spawn(cardTemplate);
        card->SetupResourceInfo(resource);
        place(card);
    }
    // Hides the places left over: with 3 cards and 5 places, places 3 and 4 go. Cards beyond the
    // last place are not flown, but their rewards remain in `_reward`, from which WorldThrow
    // reads.
    for (std::size_t i = _cards.size(); i < rewardPoints.size(); ++i) rewardPoints[i]->SetActive(false);
    if (_cards.size() > rewardPoints.size()) Log::Warning("A chest has more rewards than its popup has places");
}

void GrandPrizeRewardPopUp::OnChestLoaded() {
    if (const Ref<PreviewObject> chest = chestPreview->CurrentPreviewObject(); chest && _rewardPool) {
        if (const auto changer = chest->GetComponentInChildren<Misc::ChestMeshChanger>()) {
            // The meshes are read at this moment, so the pool's LoadChestMesh should have finished
            // by then; meshes that arrive later are not picked up here.
            changer->SetMesh(_rewardPool->ChestBottomMesh(), _rewardPool->ChestTopMesh());
        }
    }
    _previewAnimator = chestPreview->GetPreviewAnimator();
    if (!_previewAnimator) return;
    // Lets the chest open while game time is stopped, in step with the unscaled waits of the
    // cards.
    _previewAnimator->SetUnscaledTime(true);
    // Catches up with a tap made before the preview was ready, when OpenChest had no animator to
    // trigger.
    if (_chestOpened) _previewAnimator->SetTrigger("Open");
}

void GrandPrizeRewardPopUp::OpenChest() {
    if (_chestOpened) return;
    for (const Ref<LayoutGroup>& group : horizontalLayoutGroups) group->SetEnabled(false);
    tapToOpenObject->SetActive(false);
    // The token is kept so that Close, or the next Open, can stop the flight before it touches
    // cards that were returned to the pool.
    _openRoutine = StartRoutine(FlyCards());
    _chestOpened = true;
    if (_previewAnimator) {
        SoundManager::I->RewardChestSequence();
        _previewAnimator->SetTrigger("Open");
    }
}

Routine GrandPrizeRewardPopUp::FlyCards() {
    co_yield Wait::UnscaledSeconds(CARDS_FLY_AFTER);
    for (std::size_t i = 0; i < _cards.size() && i < rewardPoints.size(); ++i) {
        const Ref<GrandPrizeCard> card = _cards[i];
        // Keeping the world position while changing the parent turns the card's anchored position
        // into its offset from the place. The flight then runs from that offset to zero, which is
        // the place itself.
        card->GetTransform()->SetParent(rewardPoints[i], true);
        card->CardFly(card->Rect()->AnchoredPosition(), {0, 0}, CARD_FLY_SPACING * static_cast<float>(i));
    }
    // With 4 cards this waits 0.2 seconds, so the boost buttons appear about 1 second after the
    // tap, counting the 0.8 before the flight.
    co_yield Wait::UnscaledSeconds(CARD_FLY_SPACING * static_cast<float>(_cards.size()));
    ShowBoostButtons();
}

void GrandPrizeRewardPopUp::ShowBoostButtons() {
    if (_boosted) return;
    // One of the two is shown and the other hidden. VipBought calls this again to exchange them
    // after a purchase.
    vipBoostContent->SetActive(Vip());
    adBoostContent->SetActive(!Vip());
}

void GrandPrizeRewardPopUp::ADBoostButton() {
    if (_boosted) return;
    if (!_ticketsAvailable) {
        Remotes::ShowRewarded(AdConfig::AD_REWARDED_QUESTS_REWARD_BOOST, {this, [this] {
                                                                              // The roll plays only after a successful grant, so a
                                                                              // kind without a controller shows no boost.
                                                                              if (BoostGrant()) BoostShow();
                                                                          }});
        return;
    }
    // The grant is handed to the ticket spending as a callback that reports success or failure;
    // the roll starts only when the spending as a whole succeeds.
    if (!Tickets::SpendInPlaceOfAd(1, BOOST_SPEND_PLACE, AdConfig::AD_REWARDED_QUESTS_REWARD_BOOST,
                                   {.grantFirst = [this] { return BoostGrant(); }}))
        return;
    BoostShow();
}

void GrandPrizeRewardPopUp::VipBoostButton() {
    if (_boosted) return;
    BoostShow();
}

void GrandPrizeRewardPopUp::VipBought() {
    // The purchase can happen at any time, so a closed popup and a chest whose boost was already
    // shown are left alone.
    if (!Opened() || _boosted) return;
    BoostGrant();
    ShowBoostButtons();
}

void GrandPrizeRewardPopUp::BuyVipButton() {
    _popUpManager->AddPopUpToSequence(PopUpType::VIPOffer, PopUpManager::DEFAULT_DELAY, {}, VIP_OFFER_ORDER);
}

// The controller chooses the line to boost, and its index is copied into the popup's own reward;
// without that, BoostShow would roll to an outdated card. The puzzle chest is given that reward
// directly instead. False tells the caller that nothing was granted.
bool GrandPrizeRewardPopUp::BoostGrant() {
    switch (_reward.grandPrizeType) {
        case GrandPrizeType::Quests:
            if (const auto controller = QuestController()) {
                controller->BoostReward();
                _reward.BoostRewardIndex = controller->CurrentReward().BoostRewardIndex;
                return true;
            }
            return false;
        case GrandPrizeType::DailyActivities:
            if (auto* controller = ::DailyActivities::DailyActivityManager::I->ActivityPrizeController()) {
                controller->BoostReward();
                _reward.BoostRewardIndex = controller->CurrentReward().BoostRewardIndex;
                return true;
            }
            return false;
        case GrandPrizeType::Puzzle: DailyPuzzle::PuzzleChest().Boost(_reward); return true;
        case GrandPrizeType::SeasonPass: return false;
    }
    return false;
}

void GrandPrizeRewardPopUp::BoostShow() {
    Analytics::AnalyticsQuest::TrackQuestGrandPrizeReceived();
    // Set before the roll starts, so further presses are ignored while it plays.
    _boosted = true;
    vipBoostContent->SetActive(false);
    adBoostContent->SetActive(false);
    // BoostRoll takes a remainder by the number of cards, which must not be zero; without cards
    // the claim is offered at once.
    if (_cards.empty()) {
        afterBoostClaimObject->SetActive(true);
        return;
    }
    SoundManager::I->Boost();
    const int boostIndex = _reward.BoostRewardIndex;
    // One full round plus the index makes the roll stop just before the boosted card. With 4 cards
    // and index 2 there are 6 pops, on cards 0, 1, 2, 3, 0 and 1, and then card 2 is highlighted.
    // The routine runs on the game UI, so it does not depend on the popup to go on.
    GameUI::I->StartRoutine(BoostRoll(boostIndex + std::ssize(_cards), boostIndex));
}

Routine GrandPrizeRewardPopUp::BoostRoll(int rollCount, int boostIndex) {
    // A copy, because Close empties `_cards` and the roll may still be running then.
    const std::vector<Ref<GrandPrizeCard>> cards = _cards;
    for (int i = 0; i < rollCount; ++i) {
        if (const Ref<GrandPrizeCard>& card = cards[i % cards.size()]) card->CardPop();
        SoundManager::I->BoostedTick();
        co_yield Wait::UnscaledSeconds(ROLL_STEP);
    }
    SoundManager::I->BoostedItem();
    // An index outside the list highlights nothing, and the claim button still appears afterwards.
    if (boostIndex >= 0 && boostIndex < std::ssize(cards) && cards[boostIndex])
        cards[boostIndex]->HighlightBoostedCard();
    co_yield Wait::UnscaledSeconds(ROLL_STEP);
    afterBoostClaimObject->SetActive(true);
}

void GrandPrizeRewardPopUp::ClaimButton() {
    Analytics::AnalyticsQuest::TrackQuestGrandPrizeReceived();
    const Ref<GameScreen> screen = GameUI::I->CurrentScreen();
    using ::UI::Screens::DailyActivityScreen::DailyActivityScreen;
    const auto dailyScreen = screen ? screen.As<DailyActivityScreen>() : nullptr;
    // Asked before the close, whose event already spends the points on the next chest.
    const bool anotherChest = dailyScreen && dailyScreen->EnoughPointsFormMoreChests();
    Close();
    if (dailyScreen) {
        // With points for another chest the screen stays, and opens that one.
        if (!anotherChest) {
            dailyScreen->CloseButton();
            WorldThrow();
        }
        return;
    }
    // Over any screen other than these two the popup only closes, without a throw.
    if (const auto questScreen = screen ? screen.As<Screens::QuestScreen::QuestScreen>() : nullptr) {
        questScreen->CloseButton();
        WorldThrow();
    }
}

void GrandPrizeRewardPopUp::Close() {
    _openRoutine.Stop();
    chestPreview->ReleasePreview();
    _previewAnimator = {};
    for (const Ref<GrandPrizeCard>& card : _cards) {
        if (card) PoolManager::Return(cardTemplate, card->GetObject());
    }
    _cards.clear();
    PopUp::Close();
    // Raised last, since a listener may open the next chest in this same popup; raised earlier,
    // the cleanup above would take away the new chest's cards and preview. `_reward` is not
    // cleared, because ClaimButton calls WorldThrow after closing.
    EventManager::UI.OnGrandPrizeRewardClose.Raise();
}

void GrandPrizeRewardPopUp::WorldThrow() {
    // The home item comes first here, unlike the cards.
    std::vector<ChestReward> rewards;
    // The stored address has no extension: "Items/Lamp" becomes "Items/Lamp.asset" here.
    if (_reward.HasHomeItem()) rewards.push_back({.itemAddress = _reward.HomeItem.Value().first + ".asset"});
    if (_reward.PrestigeAmount > 0) rewards.push_back({.sprite = prestigeSprite});
    for (const ResourceInfo& resource : _reward.Resources) rewards.push_back({.resource = resource});
    // Started on the game UI because the popup is already closed by now.
    GameUI::I->StartRoutine(ThrowFromChest({.chestTemplate = worldChestTemplate,
                                            .resourceRewardTemplate = resourceRewardTemplate,
                                            .genericRewardTemplate = genericRewardTemplate,
                                            .gibScaleCurve = gibScaleCurve,
                                            .leadSeconds = THROW_LEAD_SECONDS,
                                            .lingerSeconds = THROW_LINGER_SECONDS},
                                           std::move(rewards)));
}

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
