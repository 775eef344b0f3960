/*
 * Handles the question whether to give up a challenge. SetUp stores the callback and shows the
 * challenge's picture; then either Close brings back the header panels, or Confirm reports the
 * failure, runs the callback and asks for an interstitial.
 */
#include "progression/challenges/confirm_pop_up.h"

#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "progression/challenges/challenge_level.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(ConfirmPopUp, PopUp);

void ConfirmPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("planetImage", planetImage);
    fields.Method("Confirm", &ConfirmPopUp::Confirm);
}

void ConfirmPopUp::SetUp(Action<> onConfirm) {
    if (const Ref<ChallengeLevel> challenge = ChallengeLevel::Current()) {
        planetImage->SetSprite(challenge->GetChallengeEntity().sprite);
    }
    _onConfirm = std::move(onConfirm);
}

void ConfirmPopUp::Close() {
    if (!Opened()) return;
    PopUp::Close();
    ToggleResourcePanel();
    ToggleTicketPanel();
    ToggleCharacterPanel();
}

void ConfirmPopUp::Confirm() {
    // Calls the base Close directly, because this class's own Close would toggle the header
    // panels.
    PopUp::Close();
    // Giving up leaves nothing to revive, so a queued revive offer is dropped.
    _popUpManager->RemovePopUpFromSequence(PopUpType::RespawnPopUp);
    // The level is read before the callback runs, so the report does not depend on what the
    // callback does to it.
    if (const Ref<ChallengeLevel> challenge = ChallengeLevel::Current()) {
        Analytics::AnalyticsChallenges::TrackChallengeFailed(challenge->GetChallengeEntity().title, challenge->Id());
    }
    _onConfirm();
    Remotes::ShowInterstitial(AdConfig::AD_INTERSTITIAL_CHALLENGE_CLOSE_EXIT, GameManager::NoAdsOffer());
}
