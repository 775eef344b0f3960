/*
 * Shows the offline bonus line by line and claims it. OfflineBonusPopUp fills its
 * OfflineResourceItem lines from the manager's set in Initialize; Open pauses the game, switches
 * the music and starts the timer that reveals the free claim. Claim grants through
 * OfflineResourceManager straight away, then either closes or plays ShowMultiplied, which raises
 * the shown amounts before closing. Open and Close must stay paired, because Close undoes the
 * pause and the music switch.
 */
#include "daily/bonus/offline_bonus_pop_up.h"

#include "audio_input/music/music_system.h"
#include "audio_input/sound/sound_manager.h"
#include "daily/bonus/offline_resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(OfflineResourceItem);
REGISTER_COMPONENT(OfflineBonusPopUp, PopUp);

namespace {

constexpr float LINE_POP_INTERVAL = 0.15f;

}  // namespace

void OfflineResourceItem::Describe(Fields& fields) {
    fields("card", card);
    fields("animator", animator);
    fields("image", image);
    fields("amountLabel", amountLabel);
}

// _spriteName must be set before SetAmount, which builds the asset path and the inline tag from
// it. The picture arrives through its own callback.
void OfflineResourceItem::Setup(const Asset<ResourceData>& resourceData, int amount) {
    resourceData->LoadOfferSprite({this, [this](Asset<Sprite> sprite) { image->SetSprite(sprite); }});
    _spriteName = resourceData->spriteAsset;
    SetAmount(amount);
}

// The number shows first without an icon and is written again with the sprite tag when the asset
// has loaded.
void OfflineResourceItem::SetAmount(int amount) {
    amountLabel->SetText(MathExt::FormatNumber(amount, RoundingType::Down));
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/LevelResources/" + _spriteName + ".asset",
        {this, [this, amount](Asset<SpriteAsset>) {
             amountLabel->SetText(MathExt::FormatNumber(amount, RoundingType::Down) + Labels::SpriteTag(_spriteName));
         }});
}

void OfflineResourceItem::Pop() {
    animator->SetTrigger("Pop");
}

void OfflineBonusPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("watchAdLabel", watchAdLabel);
    fields("ticketLabel", ticketLabel);
    fields("claimButtonObject", claimButtonObject);
    fields("adDescriptionLabel", adDescriptionLabel);
    fields("offlineResourceItems", offlineResourceItems);
    fields.Method("WatchAdButton", &OfflineBonusPopUp::WatchAdButton);
    fields.Method("ClaimButton", &OfflineBonusPopUp::ClaimButton);
}

void OfflineBonusPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    _manager = OfflineResourceManager::I;
    const auto& set = _manager->CurrentResource();
    const std::size_t lines = set ? set->resourcesInfo.size() : 0;
    for (std::size_t index = 0; index < offlineResourceItems.size(); ++index) {
        const Ref<OfflineResourceItem>& item = offlineResourceItems[index];
        // Lines beyond the set are hidden. The others copy their entry below, as the data may load
        // after the loop has ended.
        item->GetObject()->SetActive(index < lines);
        if (index >= lines) continue;
        const ResourceInfo line = set->resourcesInfo[index];
        AssetManager::Assets().LoadResourceData(line.resourceType, {item, [item, line](Asset<ResourceData> data) {
                                                                        if (data) item->Setup(data, line.amount);
                                                                    }});
    }
}

void OfflineBonusPopUp::Open(bool onTop, int orderInLayer) {
    GameManager::I->Pause();
    MusicSystem::I->PopUpAudioSwitch(true);
    claimButtonObject->SetActive(false);
    PopUp::Open(onTop, orderInLayer);
    SetButtonsEnabled(true);
    adDescriptionLabel->SetText(Localize("valuex2", Format("{0}", Remotes::Config().offlineBonusAdMultiplier)));
    RefreshTickets();
    if (!_ticketsAvailable) Remotes::TrackRewardedOffer(AdConfig::AD_REWARDED_IDLE_RESOURCE_MULTIPLIER);
    _reveal.Run(RevealClaimButton());
}

void OfflineBonusPopUp::RefreshTickets() {
    _ticketsAvailable = SaveManager::I->Game()->RewardTickets() > 0;
    watchAdLabel->SetActive(!_ticketsAvailable);
    ticketLabel->SetActive(_ticketsAvailable);
}

// Started by Open and killed by Claim and Close, so the button does not appear once a choice has
// been made. The wait is unscaled because the game is paused.
Routine OfflineBonusPopUp::RevealClaimButton() {
    co_yield Wait::UnscaledSeconds(FREE_CLAIM_DELAY);
    claimButtonObject->SetActive(true);
}

void OfflineBonusPopUp::WatchAdButton() {
    if (!ButtonsEnabled()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    // The ticket path claims in this same call; the advertisement path claims when ShowRewarded
    // runs its callback.
    if (_ticketsAvailable) {
        Tickets::SpendInPlaceOfAd(1, "Offline bonus claim", AdConfig::AD_REWARDED_IDLE_RESOURCE_MULTIPLIER,
                                  {.placementReport = Tickets::Moment::Never});
        Claim(true);
        return;
    }
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_IDLE_RESOURCE_MULTIPLIER, {this, [this] { Claim(true); }});
}

void OfflineBonusPopUp::ClaimButton() {
    if (!ButtonsEnabled()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    Claim(false);
}

// Disabling the buttons before the grant makes later presses return at their ButtonsEnabled check.
// A free claim has no amounts to raise and closes at once.
void OfflineBonusPopUp::Claim(bool forAd) {
    _reveal.Kill();
    SetButtonsEnabled(false);
    // Granted now, in the frame that took the ticket; only the show waits.
    _manager->ClaimOfflineBonusRewards(forAd);
    if (!forAd) {
        Close();
        return;
    }
    _claim.Run(ShowMultiplied());
}

// Raises the lines one after another to the amounts already granted, with the same factor and
// rounding. The smaller of the two sizes is the limit, so neither list is indexed past its end.
Routine OfflineBonusPopUp::ShowMultiplied() {
    const float factor = Remotes::Config().offlineBonusAdMultiplier;
    const auto& set = _manager->CurrentResource();
    const std::size_t lines = set ? std::min(set->resourcesInfo.size(), offlineResourceItems.size()) : 0;
    float waited = 0;
    for (std::size_t index = 0; index < lines; ++index) {
        const float at = (index + 1) * LINE_POP_INTERVAL;
        co_yield Wait::UnscaledSeconds(at - waited);
        waited = at;
        offlineResourceItems[index]->SetAmount(
            OfflineResourceManager::MultipliedAmount(set->resourcesInfo[index].amount, factor));
        offlineResourceItems[index]->Pop();
    }
    if (AD_CLAIM_DURATION > waited) co_yield Wait::UnscaledSeconds(AD_CLAIM_DURATION - waited);
    Close();
}

// Does nothing when the popup is not open, so the pause and the music switch are not undone twice.
// _claim is not killed here, since ShowMultiplied calls this method itself.
void OfflineBonusPopUp::Close() {
    if (!Opened()) return;
    _reveal.Kill();
    MusicSystem::I->PopUpAudioSwitch(false);
    GameManager::I->Unpause();
    PopUp::Close();
}

void OfflineBonusPopUp::OnDeactivated() {
    _reveal.Kill();
    _claim.Kill();
    PopUp::OnDeactivated();
}
