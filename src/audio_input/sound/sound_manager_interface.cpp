/*
 * Maps interface events in menus, the shop, quests, the event pass and the home editor to clips
 * and the output they play on. Most methods are a single request; the others pick a clip by index
 * or state, or pass through a cooldown so that fast counters and particle bursts do not pile up.
 * Those interface cooldowns run on unscaled time, so they keep working when game time is slowed or
 * paused. Some cooldowns are shared between methods, so one sound can hold back another.
 */
#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "home/editor/home_editor_tab_type.h"

using Sound::PlaySound;

namespace {

// Shortest time in seconds between two particle sounds of one kind, which allows about 14 a second
// (1 / 0.07).
constexpr float PARTICLE_GAP = 0.07f;
constexpr float PARTICLE_DEVIATION = 0.25f;

}  // namespace

void SoundManager::ButtonClick(ButtonType type) {
    // Suspend is the one button type that is silent by design of this check; other types without a
    // clip of their own fall back to clip 0.
    if (type == ButtonType::Suspend) return;
    PlaySound(settings.buttonsOut, sounds.buttons, {.clipOrFirst = SelectButtonSound(type)});
}

void SoundManager::PopUpHide() {
    PlaySound(sounds.hide);
}

void SoundManager::SpecialOfferPop(int id) {
    // The id is used directly as a clip index, so the order of clips in the asset must follow the
    // callers' ids.
    PlaySound(sounds.offerScreen, {.clip = id});
}

void SoundManager::PopUp() {
    PlaySound(sounds.adPop);
}

void SoundManager::ShutterTransition(bool show) {
    // The shutter asset holds both directions: clip 0 for showing, clip 1 for hiding.
    PlaySound(sounds.shutter, {.clip = show ? 0 : 1});
}

void SoundManager::BackpackOpen(bool open) {
    PlaySound(open ? sounds.inventoryOpen : sounds.inventoryClose, VARIED);
}

void SoundManager::BackpackPage(int id) {
    // VARIED carries no page index, so its pitch deviation is copied into new options beside the
    // clip.
    PlaySound(sounds.inventoryPage, {.pitchDeviation = VARIED.pitchDeviation, .clip = id});
}

void SoundManager::PanelExpand(bool open) {
    PlaySound(open ? sounds.panelExpand : sounds.panelCollapse, VARIED);
}

// Closing sounds the same for all types, and max matters just for equipment crafters. Opening Axe
// at max plays adPop and below max refineryPop, while opening a Trader plays popDefault either
// way.
void SoundManager::RefineryPopUp(RefineryType type, bool max, bool open) {
    if (!open) {
        PlaySound(sounds.hide);
    } else if (EquipmentCrafter(type)) {
        PlaySound(max ? sounds.adPop : sounds.refineryPop);
    } else {
        PlaySound(sounds.popDefault);
    }
}

void SoundManager::DailyPop() {
    PlaySound(sounds.dailyPop);
}

void SoundManager::DailyCardFlip() {
    PlaySound(sounds.flipCard);
}

void SoundManager::GoldenTools() {
    PlaySound(sounds.goldenTools);
}

void SoundManager::GoldenToolsActivate() {
    PlaySound(sounds.goldenToolsActivate);
}

void SoundManager::UseTicket() {
    PlaySound(sounds.useTicket, VARIED);
}

void SoundManager::EventPassScreen() {
    PlaySound(sounds.eventPassScreen);
}

void SoundManager::ThrowTickets() {
    if (cooldowns.ticketThrow.TryStart()) PlaySound(settings.counter2Out, sounds.throwTicket, VARIED);
}

void SoundManager::ParticleSpawn() {
    // Shares its cooldown with ThrowTickets, so tickets and particles thrown together can silence
    // one another.
    if (!cooldowns.ticketThrow.TryStart(Time::Unscaled(), PARTICLE_GAP)) return;
    Sound::ForcePlay(settings.counterOut, shopModules.spriteCounter, PARTICLE_DEVIATION);
}

void SoundManager::ParticleLand() {
    // Uses a different cooldown from ParticleSpawn, so a landing is not blocked by a spawn. It is
    // the one GibCollected uses, so the two can hold each other back.
    if (!cooldowns.gibCollected.TryStart(Time::Unscaled(), PARTICLE_GAP)) return;
    Sound::ForcePlay(settings.counterOut, shopModules.spriteLandCounter, PARTICLE_DEVIATION);
}

void SoundManager::ThrowResource(bool throwMax) {
    PlaySound(throwMax ? sounds.throwGibsMax : sounds.throwGibs);
}

void SoundManager::ResourceStream() {
    PlaySound(settings.counter2Out, sounds.resourceCount, VARIED);
}

void SoundManager::ResourceStreamSlave(const Vector3& coords) {
    // Worker drops are kept apart from worker construction ticks, which have their own cooldown
    // with the same gap.
    if (cooldowns.slaveDropp.TryStart(Time::Now(), WORKER_GAP)) PlaySound(sounds.resourceCountSlave, coords, VARIED);
}

void SoundManager::GibCollect() {
    PlaySound(settings.gibsOut, sounds.collectGib, VARIED);
}

void SoundManager::GibStack() {
    PlaySound(settings.gibsOut, sounds.stackGib, VARIED);
}

void SoundManager::EnterShop() {
    PlaySound(shopModules.openShop);
    // Keeps item ticks quiet while the opening sound plays and the shop fills in.
    StartRoutine(BlockShopSounds());
}

Routine SoundManager::BlockShopSounds() {
    _shopSoundBlocker = true;
    // Waits in unscaled time, so a paused or slowed game does not lengthen the block.
    co_yield Wait::UnscaledSeconds(1);
    _shopSoundBlocker = false;
}

void SoundManager::ShopModuleItem() {
    // The blocker is tested first, so a blocked call leaves the cooldown untouched. The cooldown
    // is shared with purchase confirmation and the ad break arrow.
    if (_shopSoundBlocker || !_generalPurposeCooldown.TryRepeat(Time::Unscaled(), 0.02f)) return;
    PlaySound(settings.counterOut, shopModules.shopModuleitem, {.pitchDeviation = 0.5f});
}

void SoundManager::ShopModuleReroll() {
    PlaySound(shopModules.reroll);
}

void SoundManager::ConfirmedPurchace() {
    if (_generalPurposeCooldown.TryStart(Time::Unscaled(), 0.05f)) PlaySound(shopModules.confirmPurchase);
}

void SoundManager::ClaimShopItem() {
    PlaySound(shopModules.claimShopItem);
}

void SoundManager::ComboOffer() {
    Log::Error("Combo Offer Call");
    PlaySound(shopModules.comboOffer);
}

void SoundManager::OfferClaim(int rewardType) {
    // The reward type doubles as the clip index, so renumbering reward types means reordering the
    // clips as well.
    PlaySound(sounds.chestsOpen, {.clip = rewardType});
}

void SoundManager::OnResourcesGathered() {
    PlaySound(eventPass.onResourcesGathered);
}

void SoundManager::ClaimAchievement() {
    PlaySound(eventPass.claimAchievemnet);
}

void SoundManager::ClaimActivity() {
    PlaySound(eventPass.claimActivity);
}

void SoundManager::ActivityPointsBuy() {
    PlaySound(eventPass.activityPointsBuy);
}

void SoundManager::ActivityPoints() {
    PlaySound(eventPass.activityPoints);
}

void SoundManager::ShowChestReward() {
    PlaySound(eventPass.chestAppear);
}

void SoundManager::RewardChestSequence() {
    PlaySound(eventPass.chestOpenSeq);
}

void SoundManager::EventPassProgressStart(bool start) {
    // Set for both start and stop, though only a start is heard. EventPassProgressTick also clears
    // it near the end of the fill.
    eventPass.inMotion = start;
    if (start) PlaySound(eventPass.eventPassStartFill);
}

void SoundManager::EventPassProgressTick(float ease) {
    // Ends the motion just before the bar is full, so no tick lands on the finish. An ease of 0.97
    // clears the flag and stays silent; 0.9 still ticks.
    if (ease > 0.96f) {
        eventPass.inMotion = false;
        return;
    }
    // The gap moves from tickSpeedRange.x at the start to y at the end; at ease 0.5 it is halfway
    // between them. A y below x makes the ticks speed up as the bar fills.
    const float gap = Math::Lerp(eventPass.tickSpeedRange.x, eventPass.tickSpeedRange.y, ease);
    if (!_eventPassUICooldown.TryRepeat(Time::Unscaled(), gap)) return;
    PlaySound(settings.buttonsOut, eventPass.eventPassProgressTick, {.pitchDeviation = 0.02f});
}

void SoundManager::EventPassProgressTickOver() {
    // Runs on the same cooldown as EventPassProgressTick, so both kinds of tick are spaced as one
    // stream, here with a fixed gap of 0.05 seconds.
    if (!_eventPassUICooldown.TryRepeat(Time::Unscaled(), 0.05f)) return;
    PlaySound(settings.buttonsOut, eventPass.eventPassProgressTickOver, {.pitchDeviation = 0.02f});
}

void SoundManager::BoostedTick() {
    PlaySound(settings.buttonsOut, eventPass.eventPassLevel);
}

void SoundManager::BoostedItem() {
    // The list must hold at least two entries: this method reads the first and Boost reads the
    // second, with no size check in either.
    PlaySound(settings.buttonsOut, eventPass.eventPassProgressItem[0], {.clip = 0});
}

void SoundManager::Boost() {
    PlaySound(eventPass.eventPassProgressItem[1]);
}

void SoundManager::ChallengeCompleteStar(int index) {
    PlaySound(sounds.challengeStar, {.clip = index});
}

void SoundManager::QuestCardClick() {
    PlaySound(sounds.questCard);
}

void SoundManager::AcceptQuest() {
    PlaySound(sounds.questAccept);
}

void SoundManager::QuestComplete() {
    PlaySound(sounds.questComplete);
}

void SoundManager::QuestClaim() {
    PlaySound(sounds.claimQuest);
}

void SoundManager::ObjectiveComplete(int index) {
    PlaySound(sounds.objectiveComplete, {.clip = index});
}

void SoundManager::EnterCasino() {
    PlaySound(sounds.enterCasino);
}

void SoundManager::AdBreakSpinButton(int index) {
    PlaySound(sounds.adBreakSpinButton, {.clip = index});
}

void SoundManager::AdBreakProgressBarPop() {
    PlaySound(sounds.adBreakProgressBar);
}

void SoundManager::AdBreakRewardPop(int index) {
    PlaySound(sounds.adBreakRewardPop, {.clip = index});
}

void SoundManager::AdBreakArrowHit() {
    PlaySound(settings.buttonsOut, sounds.adBreakArowFlip, {.pitchDeviation = 0.5f});
    // The flip above is heard on each call, but the hit at most about ten times a second, however
    // fast the arrow moves.
    if (_generalPurposeCooldown.TryRepeat(Time::Unscaled(), 0.1f))
        PlaySound(settings.counter2Out, sounds.adBreakArowHit);
}

void SoundManager::PrestigeUp() {
    // ForcePlay is used here, as for the particle sounds, instead of the PlaySound route taken by
    // the other editor sounds.
    Sound::ForcePlay(settings.counterOut, homePlanetSounds.prestigePop);
}

void SoundManager::ClaimPrestigeReward() {
    PlaySound(homePlanetSounds.rewardClaim);
}

// Groups tabs by kind: the two top tabs, the lists for adding things, and everything else as an
// upgrade tab. A new tab type gets the upgrade sound until it is given a case. The overload
// without arguments serves selection and needs no type.
void SoundManager::TabNavigate(HomeEditorTabType tabType) {
    using enum HomeEditorTabType;
    switch (tabType) {
        case Main:
        case Build: return PlaySound(homePlanetSounds.defaultTab);
        case Category:
        case DecorationAdd:
        case ResourceAdd:
        case SlaveAdd:
        case RefineryAdd: return PlaySound(homePlanetSounds.tabRefresh);
        default: return PlaySound(homePlanetSounds.upgradeTab);
    }
}

void SoundManager::TabNavigate() {
    PlaySound(homePlanetSounds.selectionTab);
}

void SoundManager::EditModeToggle(bool enter) {
    PlaySound(enter ? homePlanetSounds.enterBuildMode : homePlanetSounds.exitBuildMode);
}

void SoundManager::DemolishMode() {
    PlaySound(homePlanetSounds.demolishMode);
}

void SoundManager::BuildDecoration(bool build) {
    PlaySound(build ? homePlanetSounds.addDecoration : homePlanetSounds.removeDecoration);
}

void SoundManager::BuildResource(bool build) {
    PlaySound(build ? homePlanetSounds.addResource : homePlanetSounds.removeResource);
}

void SoundManager::BuildWorker(bool build) {
    PlaySound(build ? homePlanetSounds.addWorker : homePlanetSounds.removeWorker);
}

void SoundManager::PlaceTile() {
    PlaySound(homePlanetSounds.placeTile);
}

void SoundManager::DemolishTile() {
    PlaySound(homePlanetSounds.destroyTile);
}

void SoundManager::TileHeight(bool raise) {
    PlaySound(raise ? homePlanetSounds.raiseTile : homePlanetSounds.lowerTile);
}
