/*
 * Keeps the quest chest's points and cool-down in the quest save and decides when the chest can be
 * claimed. The shared chest logic reaches that save through the callbacks given to its
 * constructor, while added points are saved first and then announced by events.
 */
#include "progression/quests/grand_prize_controller.h"

#include "persistence/records/game_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace Qivra::QuestSystem {

namespace {

QuestSave& Save() {
    return *SaveManager::I->Quests();
}

// Gives 0 without a game manager, which Claimable rejects as a time.
std::int64_t ServerTime() {
    return GameManager::I ? GameManager::I->ServerEpochTime() : 0;
}

}  // namespace

GrandPrizeController::GrandPrizeController(Asset<Data::Quests::GrandPrizeRewardCollection> rewardCollection)
    : PrizeChestController(std::move(rewardCollection),
                           {.prizeType = GrandPrizeType::Quests,
                            .name = "The quest chest",
                            .analyticsSource = "GrandPrizeReward",
                            .homeGrantsNeedActiveHome = true},
                           {.claimedEpoch = [] { return Save().GrandPrizeClaimedEpoch(); },
                            .poolIndex = [] { return Save().GrandRewardIndex(); },
                            .setPoolIndex =
                                [](int index) {
                                    Save().SetGrandRewardIndex(index);
                                    Save().Save(true);
                                },
                            .markClaimed = [this](const GrandReward& claimed) { MarkClaimed(claimed); }}) {
    // Starts equal to the saved points, so no gain is pending before the first AddPoints.
    _previousPointCount = Save().GrandPrizePoints();
}

bool GrandPrizeController::GrandPrizeAvailable() const {
    return TimeLeft() <= 0;
}

std::int64_t GrandPrizeController::TimeLeft() const {
    // Claimed at 1000 with a cool-down of 600, this gives 150 at time 1450 and 0 at 1600, when the
    // chest becomes available. Later it turns negative.
    return static_cast<std::int64_t>(Save().GrandPrizeClaimedEpoch()) + Remotes::Config().grandPrizeCooldown -
           ServerTime();
}

bool GrandPrizeController::Claimable() const {
    return GameManager::I && GameManager::I->InternetIsOn() && ServerTime() > 0 && GrandPrizeAvailable() &&
           Save().GrandPrizePoints() >= GeneratedReward().PointRequirement;
}

void GrandPrizeController::AddPoints(int amount) {
    // Kept before the change so listeners can count up the gain: 8 points plus 5 leave 8 here and
    // 13 in the save. Saving precedes the events because their handlers read the new total.
    _previousPointCount = Save().GrandPrizePoints();
    Save().SetGrandPrizePoints(_previousPointCount + amount);
    Save().Save(true);
    EventManager::Events.OnGrandPrizePointsAdded.Raise();
    CheckConditionsMet();
}

void GrandPrizeController::CheckConditionsMet() {
    // Raised on each call while the points suffice, not only when they first cross the
    // requirement, and without regard to cool-down or connection.
    if (Save().GrandPrizePoints() >= GeneratedReward().PointRequirement)
        EventManager::Events.OnGrandPrizeReached.Raise();
}

void GrandPrizeController::MarkClaimed(const GrandReward& claimed) {
    QuestSave& save = Save();
    save.SetGrandPrizeClaimedEpoch(ServerTime());
    // Surplus points carry over: 130 points less a requirement of 100 leave 30 for the next chest.
    save.SetGrandPrizePoints(save.GrandPrizePoints() - claimed.PointRequirement);
    save.Save(true);
    _previousPointCount = save.GrandPrizePoints();
}

void RunGrandPrizeClaimSequence(GrandPrizeController& controller) {
    controller.ClaimReward();
    if (SaveManager::I->Game()->VipActivated()) controller.BoostReward();
    // The popup is given the claimed chest before the next one is drawn, so this call has to stay
    // ahead of GenerateNewReward.
    GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeRewardPopUp, controller.CurrentRewardPool(),
                                                    controller.CurrentReward());
    controller.GenerateNewReward(false);
}

}  // namespace Qivra::QuestSystem
