/*
 * Runs the chest wheel that pays out a season pass reward. Setup picks the chest's reward list and
 * decides whether anything can still be won, and Open shows the popup and pauses the game just
 * when there is. The strip asks for a random reward per card, and the card it stops on is the
 * prize; no result is drawn separately. Continue grants that prize, marks the pass reward as taken
 * and either sets the popup up again for the next overlevel or closes it. Setup must therefore
 * come before Open, and the reward pointers rely on the current event data staying alive.
 */
#include "season_events/popups/season_event_chest_spin_popup.h"

#include <algorithm>
#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "characters/config/character_data.h"
#include "characters/inventory/player_inventory.h"
#include "characters/pets/pet_records.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/random_choice.h"
#include "home/items/home_decoration_data.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "season_events/manager/season_reward_candidates.h"
#include "season_events/popups/season_reward_card.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(SeasonEventRewardChestSpinPopup, PopUp);

namespace {

using Data::Repositories::PetsRepository::PetRecord;
using Kind = SeasonEventChestRewardsType;
namespace Candidates = SeasonRewardCandidates;

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

/// Whether the reward can still give something: a skin or pet list with an unowned candidate, or any other kind.
bool Acceptable(const SeasonEventChestReward& reward) {
    const auto candidates = Candidates::Split(reward.key);
    if (reward.type == Kind::Skin) return Candidates::FirstUnownedSkin(candidates).has_value();
    if (reward.type == Kind::Pets) return Candidates::FirstUnownedPet(candidates).has_value();
    return true;
}

// The words are part of breadcrumb node names, so Setup and ChainNextOverlevel must both build
// their paths with this function.
std::string TrackName(bool premium) {
    return premium ? "True" : "False";
}

}  // namespace

void SeasonEventRewardChestSpinPopup::CardRarityTier::Describe(Fields& fields) {
    fields("color", color);
    fields("sprite", sprite);
}

void SeasonEventRewardChestSpinPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("strip", strip);
    fields("cards", cards);
    fields("hiddenCardSprite", hiddenCardSprite);
    fields("goldenToolSprite", goldenToolSprite);
    fields("ticketSprite", ticketSprite);
    fields("cardRarityTiers", cardRarityTiers);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("spinButton", spinButton);
    fields("skipButton", skipButton);
    fields("continueButton", continueButton);
    fields("closeButton", closeButton);
    fields("winGlow", winGlow);
    fields("grandPrizeObject", grandPrizeObject);
    fields("grandPrizeImage", grandPrizeImage);
    fields("breadCrumb", breadCrumb);
    fields("overlevelLine", overlevelLine);
    fields.Method("SpinButton", &SeasonEventRewardChestSpinPopup::SpinButton);
    fields.Method("SkipButton", &SeasonEventRewardChestSpinPopup::SkipButton);
    fields.Method("PanelButton", &SeasonEventRewardChestSpinPopup::PanelButton);
    fields.Method("Continue", &SeasonEventRewardChestSpinPopup::Continue);
    fields.Method("ContinueButton", &SeasonEventRewardChestSpinPopup::ContinueButton);
    fields.Inspect("rewardLevel", _rewardLevel);
}

void SeasonEventRewardChestSpinPopup::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    // The strip needs its owner before it can ask for card data or report the start of a spin.
    strip->SetOwner(this);
}

// A rarity without a tier falls back to the first one: with four tiers, 4 and -1 both give tier 0.
// With no tiers at all, a shared default is returned, so the reference stays valid after the call.
const SeasonEventRewardChestSpinPopup::CardRarityTier& SeasonEventRewardChestSpinPopup::GetCardRarityTier(
    int rarity) const {
    static const CardRarityTier NONE;
    if (cardRarityTiers.empty()) return NONE;
    const bool inRange = rarity >= 0 && rarity < std::ssize(cardRarityTiers);
    return cardRarityTiers[inRange ? static_cast<std::size_t>(rarity) : 0];
}

// Gives a pointer into the event data, not a copy, and null when there is no event or no chest of
// the type. If a type is listed twice, the first chest wins.
const std::vector<SeasonEventChestReward>* SeasonEventRewardChestSpinPopup::GetRewardEntities(
    int chestRewardType) const {
    const auto& event = Manager()->CurrentEventData();
    if (!event) return nullptr;
    for (const SeasonEventChests& chest : event->ChestRewards()) {
        if (chest.chestType == chestRewardType) return &chest.rewards;
    }
    return nullptr;
}

const SeasonEventChestReward* SeasonEventRewardChestSpinPopup::GetRandomData() const {
    if (!_cardData) return nullptr;
    // Filtering comes before the draw, so a reward with nothing left to give takes no part in the
    // weighting. Ownership is read afresh on each call, which matters when a prize from the last
    // spin has just emptied an entry.
    std::vector<const SeasonEventChestReward*> acceptable;
    for (const SeasonEventChestReward& reward : *_cardData) {
        if (Acceptable(reward)) acceptable.push_back(&reward);
    }
    if (acceptable.empty()) return nullptr;
    const int index = CollectionExt::GetRandomWeightedIndex(
        acceptable, [](const SeasonEventChestReward* reward) { return reward->weight; });
    // A rounding miss of the draw takes the last of them.
    return index < 0 ? acceptable.back() : acceptable[static_cast<std::size_t>(index)];
}

void SeasonEventRewardChestSpinPopup::Setup(int chestRewardType, int rewardLevel, const std::string& key,
                                            bool isPremium) {
    _chestRewardType = chestRewardType;
    _rewardLevel = rewardLevel;
    _rewardKey = key;
    _isPremium = isPremium;
    _cardData = GetRewardEntities(chestRewardType);
    // No chest of the type, or nothing in it left to win: no spin, and the pass reward stays untaken.
    _nothingToSpin = !GetRandomData();
    if (_nothingToSpin) {
        // Reached with the popup open when an overlevel chain finds an empty chest; before the
        // first Open there is nothing to close.
        if (Opened()) Close();
        return;
    }
    const int total = Manager()->CurrentEventData()->TotalMainLevelsAmount();
    // The last main level already counts as an overlevel: with 30 main levels, 29 hides the line
    // and 30 shows it. ChainNextOverlevel uses the same border.
    overlevelLine->SetActive(rewardLevel >= total);
    if (breadCrumb) {
        breadCrumb->SetNodeName("SeasonEvent.Pass.Overlevel." + TrackName(isPremium));
        breadCrumb->UpdateValue();
    }
    SoundManager::I->EnterCasino();
    winGlow->GetObject()->SetActive(false);
    // Each card learns its owner and index before the strip is laid out, as the strip addresses
    // cards by index.
    for (int index = 0; index < std::ssize(cards); ++index) cards[static_cast<std::size_t>(index)]->Setup(this, index);
    strip->Lay();
    skipButton->SetActive(false);
    continueButton->SetActive(false);
    spinButton->SetActive(true);
    closeButton->SetActive(true);
    // The popup is reused without being reopened when overlevels chain, so the buttons, the spin
    // flag and the won card all have to go back to their starting state here.
    _spinStarted = false;
    _rewardCard = nullptr;
    SetupGrandPrize();
}

void SeasonEventRewardChestSpinPopup::SetupGrandPrize() {
    const SeasonEventChestReward* prize = nullptr;
    std::optional<std::string> prizeKey;
    for (const SeasonEventChestReward& reward : *_cardData) {
        // Looks for the first top-rarity pet or skin entry that still has an unowned candidate,
        // and remembers that candidate, since the entry's key may be a whole list.
        if (reward.rarity != RewardRarity::Super || (reward.type != Kind::Pets && reward.type != Kind::Skin)) continue;
        const auto candidates = Candidates::Split(reward.key);
        prizeKey = reward.type == Kind::Pets ? Candidates::FirstUnownedPet(candidates)
                                             : Candidates::FirstUnownedSkin(candidates);
        if (prizeKey) {
            prize = &reward;
            break;
        }
    }
    // Without such an entry the last reward of the chest stands in, with its key unsplit. It is
    // displayed just when it is of the top rarity too; otherwise the whole grand prize object is
    // hidden.
    if (!prize && !_cardData->empty()) {
        prize = &_cardData->back();
        prizeKey = prize->key;
    }
    const bool shown = prize && prize->rarity == RewardRarity::Super;
    grandPrizeObject->SetActive(shown);
    if (!shown) return;
    // Hidden before the loads start, so that the previous chest's picture does not stay up while a
    // new asset is on its way or when it arrives as null.
    grandPrizeImage->GetObject()->SetActive(false);
    const auto show = [this](const Asset<Sprite>& sprite) { Icons::Show(grandPrizeImage, sprite); };
    switch (prize->type) {
        case Kind::Resource: Icons::LoadResource(prize->resourceType, ResourcePicture::Icon, this, {this, show}); break;
        case Kind::Tickets: show(ticketSprite); break;
        case Kind::Skin:
            // The candidate keeps its prefix in the path: "CharacterFox" loads
            // "Characters/CharacterFox.asset".
            AssetManager::LoadAsset<CharacterData>("Characters/" + *prizeKey + ".asset",
                                                   {this,
                                                    [show](Asset<CharacterData> c) {
                                                        if (c) show(c->characterSprite);
                                                    }},
                                                   false);
            break;
        case Kind::Pets:
            AssetManager::LoadAsset<PetRecord>("PetRecords/" + *prizeKey + ".asset",
                                               {this,
                                                [show](Asset<PetRecord> r) {
                                                    if (r) show(r->sprite);
                                                }},
                                               false);
            break;
        case Kind::Building:
            AssetManager::LoadAsset<HomeDecorationData>("Decorations/" + *prizeKey + ".asset",
                                                        {this,
                                                         [show](Asset<HomeDecorationData> decoration) {
                                                             if (decoration) show(decoration->GetSprite());
                                                         }},
                                                        true);
            break;
        case Kind::GoldenTools: show(goldenToolSprite); break;
        default: break;
    }
}

void SeasonEventRewardChestSpinPopup::Open(bool onTop, int orderInLayer) {
    // A chest with nothing to spin is never shown, so the game is not paused for it.
    if (_nothingToSpin || Opened()) return;
    // Paired with the Unpause in FinishClose. The Opened() test above keeps a repeated Open from
    // pausing twice for a single close.
    GameManager::I->Pause();
    _closing = false;
    PopUp::Open(onTop, orderInLayer);
}

void SeasonEventRewardChestSpinPopup::ShowDrawnCard(int index) {
    // Each call is an independent draw, so several cards may show the same reward. An index
    // outside the cards throws from at().
    cards.at(static_cast<std::size_t>(index))->SetData(GetRandomData());
}

bool SeasonEventRewardChestSpinPopup::CardHoldsReward(int index) const {
    return cards.at(static_cast<std::size_t>(index))->Data() != nullptr;
}

void SeasonEventRewardChestSpinPopup::OnStripSpinStarted() {
    skipButton->SetActive(true);
    // From here the popup cannot be dismissed by its close button; after a win the way out is
    // Continue, and a chained Setup brings the button back.
    closeButton->SetActive(false);
    continueButton->SetActive(false);
}

void SeasonEventRewardChestSpinPopup::SpinButton() {
    // Keeps a second press from starting the process again during a spin, and covers a chest for
    // which Setup found nothing.
    if (_spinStarted || _nothingToSpin) return;
    SoundManager::I->AdBreakSpinButton(1);
    spinButton->SetActive(false);
    _spinStarted = true;
    winGlow->GetObject()->SetActive(false);
    _spinProcess.Run(strip->Spin(), {this, &SeasonEventRewardChestSpinPopup::OnSpinEnded});
}

void SeasonEventRewardChestSpinPopup::SkipButton() {
    // The sound depends on the strip accepting the skip, so repeated taps that change nothing stay
    // silent.
    if (strip->Skip()) SoundManager::I->AdBreakSpinButton(0);
}

void SeasonEventRewardChestSpinPopup::PanelButton() {
    if (strip->Spinning()) SkipButton();
}

void SeasonEventRewardChestSpinPopup::OnSpinEnded() {
    const std::optional<int> stop = strip->StoppedCard();
    // Must be cleared before the retry below, because SpinButton returns at once while the flag is
    // set. A spin that ends without a stopped card is simply run again, and no prize is given for
    // it.
    _spinStarted = false;
    if (!stop) return SpinButton();
    const Ref<SeasonRewardCard> card = cards.at(static_cast<std::size_t>(*stop));
    skipButton->SetActive(false);
    const int rarity = static_cast<int>(card->Data()->rarity);
    SoundManager::I->AdBreakRewardPop(std::clamp(rarity, 0, 3));
    const CardRarityTier& tier = GetCardRarityTier(rarity);
    winGlow->GetObject()->SetActive(true);
    // The glow starts fully transparent in the tier's colour; the same colour goes to the card's
    // win routine.
    winGlow->SetColor(tier.color.WithAlpha(0));
    _rewardBarProcess.Run(card->Win(winGlow, tier.color));
    // Remembering the card is what arms Continue; until then a call to it closes the popup without
    // granting anything.
    _rewardCard = card;
    continueButton->SetActive(true);
    spinButton->SetActive(false);
}

void SeasonEventRewardChestSpinPopup::Continue() {
    // Forgotten as it is granted, so that a second tap while the popup closes grants nothing.
    const Ref<SeasonRewardCard> won = std::exchange(_rewardCard, nullptr);
    if (!won || !won->Data()) {
        Close();
        return;
    }
    // Grant comes first because the next Setup draws from what is still unowned. The pass reward
    // is marked next, while the key and level still belong to this spin: chaining overwrites both
    // and lays the cards anew.
    Grant(*won->Data());
    Manager()->PassManager().TakePassReward(_rewardKey, _isPremium, _rewardLevel);
    // If chaining fails because the next chest is empty, Setup has already begun to close, and the
    // Close below returns without effect.
    if (ChainNextOverlevel()) return;
    Close();
}

void SeasonEventRewardChestSpinPopup::Grant(const SeasonEventChestReward& reward) {
    SaveManager& saves = *SaveManager::I;
    // Truncated for the counted rewards, so 2.9 becomes 2; golden tools receive the original value
    // with its fraction.
    const int amount = static_cast<int>(std::trunc(reward.amountOrBonusTime));
    switch (reward.type) {
        case Kind::Resource:
            saves.Resources()->AddResource(reward.resourceType, amount, {.save = true, .refresh = true});
            if (GameUI::I->resourcePanel) GameUI::I->resourcePanel->Refresh(reward.resourceType);
            break;
        case Kind::Tickets: saves.Game()->AddTickets(amount, false); break;
        case Kind::Skin:
            // The card class resolves which candidate of the list is given; without one, nothing
            // is unlocked.
            if (const auto skin = SeasonRewardCard::GrantedCandidate(reward))
                saves.Skins()->UnlockCharacter(*Candidates::SkinName(*skin), false, true);
            break;
        case Kind::Building: saves.Home()->AddItemAdditionalSupply(reward.key, amount); break;
        case Kind::Pets:
            if (const auto pet = SeasonRewardCard::GrantedCandidate(reward)) saves.GetPetSave()->UnlockPet(*pet, false);
            break;
        case Kind::GoldenTools:
            if (LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetPlayer()) {
                LevelManager::CurrentLevel->GetPlayer()->GetPlayerInventory()->EnableGoldenTools(
                    reward.amountOrBonusTime, true);
            }
            break;
        case Kind::Attribute:
        case Kind::Effect: break;
    }
}

// Returns true when the popup now stands ready for another spin. Levels below the last main one
// end here at once.
bool SeasonEventRewardChestSpinPopup::ChainNextOverlevel() {
    const Ref<SeasonEventManager> manager = Manager();
    if (_rewardLevel < manager->CurrentEventData()->TotalMainLevelsAmount()) return false;
    BreadcrumbManager& dots = *BreadcrumbManager::I;
    const std::string track = TrackName(_isPremium);
    // The finished reward's own node is lowered first, because the track's total read next decides
    // whether another overlevel is waiting.
    dots.Decrement(Format("SeasonEvent.Pass.Overlevel.{0}.{1}", track, _rewardKey));
    if (dots.GetBreadcrumbSystem().GetValue("SeasonEvent.Pass.Overlevel." + track) <= 0) return false;
    const EventReward* next = manager->PassManager().GetPassReward(_isPremium, _rewardLevel + 1);
    if (!next) return false;
    Setup(_chestRewardType, _rewardLevel + 1, next->ItemKey(), _isPremium);
    // Setup may find the next chest empty, in which case there is no spin to stay open for.
    return !_nothingToSpin;
}

// Just starts the closing animation; the popup is really closed in FinishClose. The flag makes
// further taps during the animation harmless, so the closing event is registered once, and Open
// clears it again.
void SeasonEventRewardChestSpinPopup::Close() {
    if (!Opened() || _closing) return;
    _closing = true;
    animator->SetTrigger(AnimHash::CLOSE);
    // Drops handlers left from earlier before adding the new one, so that FinishClose does not run
    // more than once for a close.
    animatorEventHandler->ResetEvents();
    animatorEventHandler->AddStateEvent(AnimHash::CLOSE, {this, &SeasonEventRewardChestSpinPopup::FinishClose}, 1, 0);
}

void SeasonEventRewardChestSpinPopup::FinishClose() {
    GameManager::I->Unpause();
    _rewardCard = nullptr;
    PopUp::Close();
}

void SeasonEventRewardChestSpinPopup::OnDeactivated() {
    // Both processes work on this popup's cards and buttons, so they are stopped before the base
    // class finishes deactivating; a spin cut short this way must not go on to report a win.
    _spinProcess.Kill();
    _rewardBarProcess.Kill();
    PopUp::OnDeactivated();
}
