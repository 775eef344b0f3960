/*
 * Shows one reward of one track and starts its claim. `Initialize` fills in the picture, amount
 * and dot and subscribes to the purchase of its track; `UpdateState` then derives lock, shine and
 * check mark from the save and the completed tiles, and keeps no copy of that state. A purchase
 * runs `AnimateLock`, whose clip raises "Unlock" and so leads back to `UpdateState`. `Claim` hands
 * the work to the manager and listens only while that claim runs, to let the reward fly from this
 * item.
 */
#include "progression/tile_pass/tile_pass_reward_item.h"

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_events.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "progression/tile_pass/tile_pass_reward_amount.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/rewards/fly_animators.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace Qivra::TilePass {

REGISTER_COMPONENT(TilePassRewardItem);

namespace {

// The lock's clip raises it as the lock falls away.
constexpr const char* UNLOCK_EVENT = "Unlock";
/// A single collected reward flies at most this many particles.
constexpr int MAX_PARTICLES = 10;

}  // namespace

void TilePassRewardItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("shineAnimator", shineAnimator);
    fields("amount", amount);
    fields("title", title);
    fields("icon", icon);
    fields("characteIcon", characteIcon);
    fields("background", background);
    fields("amountBackground", amountBackground);
    fields("lockAnimatorEvents", lockAnimatorEvents);
    fields("lockAnimator", lockAnimator);
    fields("lockObject", lockObject);
    fields("unlockEffect", unlockEffect);
    fields("resourceAmount", resourceAmount);
    fields("characterTitle", characterTitle);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields("infoPopup", infoPopup);
    fields("claimButton", claimButton);
    fields("checkMark", checkMark);
    fields("claimable", claimable);
    fields("claimedOverlay", claimedOverlay);
    fields("legendary", legendary);
    fields("super", super);
    fields("tilePassItemType", tilePassItemType);
    fields("collectedOpacity", collectedOpacity).Within(0, 1);
    fields.Method("Claim", &TilePassRewardItem::Claim);
}

void TilePassRewardItem::Validate(std::vector<std::string>& problems) {
    Component::Validate(problems);
    // `UpdateState` hangs on this event after a purchase. A clip without it would play the opening
    // and leave the lock object and the unlock effect as they were, so its absence is reported as
    // a problem.
    if (lockAnimator) lockAnimator->RequireEvents({UNLOCK_EVENT}, problems);
}

// The manager may already be gone, so its events are touched only while `I` is set; the helper
// called first makes that check itself.
void TilePassRewardItem::Teardown() {
    RemoveSingleResourceCollectEvent();
    if (TilePassManager::I) {
        TilePassManager::I->OnPremiumBought.RemoveOwner(this);
        TilePassManager::I->OnLegendaryBought.RemoveOwner(this);
    }
    Component::Teardown();
}

// Switches the item to its amount layout, undoing what an earlier `ShowCharacter` left behind.
// Without a card sprite the present background stays.
void TilePassRewardItem::ShowAmount(Asset<Sprite> card, const std::string& sheet, int value) {
    resourceAmount->SetActive(true);
    characterTitle->SetActive(false);
    icon->GetObject()->SetActive(true);
    characteIcon->GetObject()->SetActive(false);
    if (card) background->SetSprite(card);
    // Passes the member `_serial` itself, not a copy, so the next `Initialize` is seen by a sheet
    // that is still loading.
    ShowRewardAmount(this, amount, _serial, sheet, value);
}

// Switches the item to its name layout. `picture` has to be `icon` or `characteIcon`: the
// comparisons below turn on the one that was passed and turn off the other.
void TilePassRewardItem::ShowCharacter(Asset<Sprite> card, const std::string& name, Ref<Image> picture,
                                       Asset<Sprite> sprite) {
    resourceAmount->SetActive(false);
    characterTitle->SetActive(true);
    background->SetSprite(card);
    title->SetText(name);
    icon->GetObject()->SetActive(picture == icon);
    characteIcon->GetObject()->SetActive(picture == characteIcon);
    if (sprite) picture->SetSprite(sprite);
}

// Can be called again to show another reward, so listeners are replaced rather than added. It
// leaves lock object, check mark and claim button alone; those follow with `UpdateState`.
void TilePassRewardItem::Initialize(const TilePassTileRewards& step, const TilePassReward& reward) {
    // Raised before anything is requested: a sheet asked for at 7 finds 8 after the next call and
    // writes nothing.
    ++_serial;
    // Keeps the opening clip from playing until `AnimateLock` switches it on; an enabled animator
    // would also raise "Unlock" without a purchase.
    lockAnimator->SetEnabled(false);
    _tilePassReward = reward;
    _tileAmount = step.tileAmount;
    infoPopup->Clear();
    unlockEffect->SetActive(false);
    const auto& config = Remotes::Config();
    const AssetData& assets = AssetManager::Assets();
    switch (reward.rewardType) {
        case TilePassRewardType::Resource: {
            if (const auto ui = assets.GetResourceUIData(reward.resourceType)) {
                ShowAmount(assets.GetRarityCardSprite(reward.resourceType), ui->spriteAsset, reward.amount);
            }
            Icons::LoadResource(reward.resourceType, ResourcePicture::Offer, this, _serial,
                                {this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
            break;
        }
        case TilePassRewardType::Skin:
            if (reward.characterData && SaveManager::I->Skins()->CharacterUnlocked(reward.characterData->key)) {
                // An owned skin is paid in what the claim pays instead.
                if (tilePassItemType == TilePassItemType::Basic) {
                    ShowAmount(super, "Token", config.tilePassBaseSkinTokenPrice);
                    icon->SetSprite(assets.tokenSprite);
                } else {
                    // Both paid tracks turn an owned skin into tickets, each at its own price. The
                    // price comes from the remote config, not from `reward.amount`, and the track
                    // is that of this item.
                    ShowAmount(super, "Ticket",
                               tilePassItemType == TilePassItemType::Premium ? config.tilePassPremiumSkinTicketPrice
                                                                             : config.tilePassLegendarySkinTicketPrice);
                    icon->SetSprite(assets.ticketSprite);
                }
            } else if (reward.characterData) {
                // Skins are drawn in `characteIcon`, while pets further down share `icon` with
                // resources and tickets.
                ShowCharacter(legendary, Localize(reward.characterData->title), characteIcon,
                              reward.characterData->characterSprite);
            }
            break;
        case TilePassRewardType::Pet:
            // A pet's name is looked up by the record's id, whereas a character brings a title key
            // of its own.
            if (reward.petRecord)
                ShowCharacter(legendary, Localize(reward.petRecord->Id()), icon, reward.petRecord->sprite);
            break;
        case TilePassRewardType::Ticket:
            ShowAmount(super, "Ticket", reward.amount);
            icon->SetSprite(assets.ticketSprite);
            break;
        case TilePassRewardType::None: ShowCharacter(super, "", icon, nullptr); break;
    }
    const char* dot = tilePassItemType == TilePassItemType::Basic     ? TilePassManager::BASIC_PATH
                      : tilePassItemType == TilePassItemType::Premium ? TilePassManager::PREMIUM_PATH
                                                                      : TilePassManager::LEGENDARY_PATH;
    // The step's tile count completes the node name: the premium reward at 25 tiles gets
    // "TilePass.Premium25".
    breadCrumbActivator->SetNodeName(dot + std::to_string(_tileAmount));
    // Both are removed whatever the track is, so a repeated `Initialize` cannot leave two
    // subscriptions that would start the lock twice for one purchase.
    TilePassManager::I->OnPremiumBought.RemoveOwner(this);
    TilePassManager::I->OnLegendaryBought.RemoveOwner(this);
    if (tilePassItemType == TilePassItemType::Premium)
        TilePassManager::I->OnPremiumBought.Add(this, &TilePassRewardItem::AnimateLock);
    if (tilePassItemType == TilePassItemType::Legendary) {
        TilePassManager::I->OnLegendaryBought.Add(this, &TilePassRewardItem::AnimateLock);
    }
    // Drops the handler of an earlier `Initialize`; otherwise each further call would add one more
    // `UpdateState` to the same clip event.
    lockAnimatorEvents->Remove(UNLOCK_EVENT);
    lockAnimatorEvents->Add(UNLOCK_EVENT, {this, &TilePassRewardItem::UpdateState});
}

// The save identifies a claim by level, track and tile count. Two steps of a level with the same
// tile count would therefore share their claimed state.
bool TilePassRewardItem::Claimed() const {
    const TilePassSave& save = *SaveManager::I->GetTilePassSave();
    const std::string& level = TilePassManager::I->CurrentLevelRewards().LevelId;
    switch (tilePassItemType) {
        case TilePassItemType::Basic: return save.FreeClaimed(level, _tileAmount);
        case TilePassItemType::Premium: return save.PremiumClaimed(level, _tileAmount);
        case TilePassItemType::Legendary: return save.LegendaryClaimed(level, _tileAmount);
    }
    return false;
}

// The bound is inclusive: a step at 25 tiles is reached with 25 completed, not with 24.
bool TilePassRewardItem::StepReached() const {
    return TilePassManager::I->CompletedTiles() >= _tileAmount;
}

// Tiles come first, for a bought track does not open its later steps early. With 30 completed
// tiles, a premium step at 25 depends on the purchase alone, and one at 40 is closed either way.
// Basic rewards need only the tiles.
bool TilePassRewardItem::Reachable() const {
    if (!StepReached()) return false;
    const TilePassSave& save = *SaveManager::I->GetTilePassSave();
    const std::string& level = TilePassManager::I->CurrentLevelRewards().LevelId;
    if (tilePassItemType == TilePassItemType::Premium) return save.HasPremium(level);
    if (tilePassItemType == TilePassItemType::Legendary) return save.HasLegendary(level);
    return true;
}

// Recomputes everything from the save and the manager, so it can be called at any time and any
// number of times. Before `Initialize` the tile count is -1 and nothing happens, since there is no
// step to ask about.
void TilePassRewardItem::UpdateState() {
    if (_tileAmount < 0) return;
    // This also runs as the clip's "Unlock" handler, where it ends the effect that `AnimateLock`
    // started.
    unlockEffect->SetActive(false);
    claimButton->Enable(false);
    shineAnimator->Rebind();
    const bool reachable = Reachable();
    const bool claimed = Claimed();
    // Only a claimed reward loses its button. A locked one keeps it, because a tap there is what
    // brings up the explanation in `Claim`.
    if (claimed) claimButton->Disable(false);
    SetCollectedVisuals(claimed);
    lockObject->SetActive(!reachable);
    // Shine and `claimable` need both conditions: at 30 tiles an unclaimed basic step at 25 shows
    // them, and once claimed it trades them for check mark and overlay.
    shineAnimator->GetObject()->SetActive(reachable && !claimed);
    claimable->SetActive(reachable && !claimed);
    checkMark->SetActive(claimed);
    claimedOverlay->SetActive(claimed);
    breadCrumbActivator->UpdateValue();
    UpdateInfoPopUpText();
}

void TilePassRewardItem::SetCollectedVisuals(bool collected) {
    // Full alpha is written back as well, so an item that showed a collected reward does not stay
    // faded when it is given an open one.
    const float alpha = collected ? collectedOpacity : 1.f;
    for (const Ref<Graphic>& graphic :
         {Ref<Graphic>(amountBackground), Ref<Graphic>(amount), Ref<Graphic>(icon), Ref<Graphic>(characteIcon)}) {
        graphic->SetAlpha(alpha);
    }
}

void TilePassRewardItem::UpdateInfoPopUpText() {
    // Shown with a tap on a reward that cannot be claimed; a free reward only ever waits for tiles.
    if (!StepReached()) {
        infoPopup->Show(Localize("unlockTiles"));
    } else if (tilePassItemType == TilePassItemType::Premium) {
        infoPopup->Show(Localize("unlockPremium"));
    } else if (tilePassItemType == TilePassItemType::Legendary) {
        infoPopup->Show(Localize("unlockLegendary"));
    }
    infoPopup->Clear();
}

// Answers the purchase event of the item's own track. A step whose tiles are still missing keeps
// its closed lock, as the animator stays off and no "Unlock" follows. For a reached step
// `claimable` appears at once, ahead of the full update at the end of the chain.
void TilePassRewardItem::AnimateLock() {
    if (_tileAmount < 0) return;
    const bool reached = StepReached();
    unlockEffect->SetActive(reached);
    // Afresh from the closed lock each time it is switched on.
    lockAnimator->Rebind();
    lockAnimator->SetEnabled(reached);
    claimable->SetActive(reached);
}

void TilePassRewardItem::Claim() {
    if (_tileAmount < 0) return;
    if (!Reachable()) {
        UpdateInfoPopUpText();
        infoPopup->Show();
        return;
    }
    // Stops a tap on a collected reward before it subscribes to anything.
    if (Claimed()) return;
    // Both subscriptions must stand before `CollectRewards`, which would otherwise raise its
    // events unheard. Only the tapped item subscribes here, though the claim covers every due
    // reward.
    TilePassManager::I->OnSingleResourceCollected.Add(this, &TilePassRewardItem::OnSingleResourceCollected);
    TilePassManager::I->OnCollectedRewards.Add(this, &TilePassRewardItem::RemoveSingleResourceCollectEvent);
    TilePassManager::I->CollectRewards();
}

void TilePassRewardItem::OnSingleResourceCollected() {
    const Vector3 from = GetTransform()->Position();
    if (_tilePassReward.rewardType == TilePassRewardType::Resource) {
        ResourceFlyAnimator::Fly(_tilePassReward.resourceType, _tilePassReward.amount, from, {}, MAX_PARTICLES);
    } else {
        TicketFlyAnimation::Fly(_tilePassReward.amount, from, {}, MAX_PARTICLES);
    }
}

// Ends both subscriptions of a claim, as the handler of `OnCollectedRewards` and again from
// `Teardown` in case the item goes first. The second removal finds nothing left to do.
void TilePassRewardItem::RemoveSingleResourceCollectEvent() {
    if (!TilePassManager::I) return;
    TilePassManager::I->OnSingleResourceCollected.RemoveOwner(this);
    TilePassManager::I->OnCollectedRewards.RemoveOwner(this);
}

}  // namespace Qivra::TilePass
