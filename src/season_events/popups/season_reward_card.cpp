// A card of the event chest's reel: its back, or a reward's rarity, picture, name and amount.

#include "season_events/popups/season_reward_card.h"

#include <algorithm>
#include <cmath>

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "home/items/home_decoration_data.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_reward_candidates.h"
#include "season_events/popups/season_event_chest_spin_popup.h"
#include "season_events/ui/season_buff.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_data.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonRewardCard, ChestSpinCard);

namespace {

using Data::Repositories::PetsRepository::PetRecord;
using Kind = SeasonEventChestRewardsType;
namespace Candidates = SeasonRewardCandidates;

}  // namespace

// Splits the reward's key into candidates and searches them from the back, since the helpers
// return the first one not owned. With candidates A, B and C where C is owned, C is passed over
// and B is returned. Every type other than Skin takes the pet lookup, so callers ask only for skin
// and pet rewards. The result may be empty, and callers must test it before reading it.
std::optional<std::string> SeasonRewardCard::GrantedCandidate(const SeasonEventChestReward& reward) {
    auto candidates = Candidates::Split(reward.key);
    std::ranges::reverse(candidates);
    return reward.type == Kind::Skin ? Candidates::FirstUnownedSkin(candidates)
                                     : Candidates::FirstUnownedPet(candidates);
}

// Binds the card to its popup and puts it at its place in the reel, back side up. It has to run
// before the first SetData, which takes its sprites from the popup stored here.
void SeasonRewardCard::Setup(Ref<SeasonEventRewardChestSpinPopup> chestSpinPopup, int index) {
    _chestSpinPopup = chestSpinPopup;
    // Forgetting the reward matters: SetData compares pointers, so a reward shown earlier would
    // otherwise be skipped and the card would stay on its back.
    _data = nullptr;
    Place(index);
    ShowBack(_chestSpinPopup->HiddenCardSprite());
}

void SeasonRewardCard::SetData(const SeasonEventChestReward* data) {
    // Only the very same reward is left as it is: two rewards may share a key, or have none.
    if (data == _data) return;
    // The pointer is stored without a copy, so the reward must outlive its time on the card. It is
    // set before the two steps below because both read the reward through it.
    _data = data;
    // Null turns the card back over through Setup, with the popup and index it already has.
    if (!_data) return Setup(_chestSpinPopup, Index());
    SetBackground();
    SetIconAndLabels();
}

void SeasonRewardCard::SetBackground() {
    // Rarities 0 to 3 select one of the popup's tiers. Any other value, such as 4 or -1, falls
    // back to the back's sprite instead of asking for a tier outside that range.
    const auto rarity = static_cast<int>(_data->rarity);
    backgroundImage->SetSprite(rarity >= 0 && rarity <= 3 ? _chestSpinPopup->GetCardRarityTier(rarity).sprite
                                                          : _chestSpinPopup->HiddenCardSprite());
}

void SeasonRewardCard::SetIconAndLabels() {
    const SeasonEventChestReward& reward = *_data;
    // The fraction is dropped toward zero, so 2.9 reads as 2.
    const int amount = static_cast<int>(std::trunc(reward.amountOrBonusTime));
    // A golden-tools time reads as the minutes and seconds within its hour: 90 seconds "1:30", an hour "0:00".
    infoText->SetText(reward.type == Kind::GoldenTools ? TimeParser::MinutesText(amount % 3600) : ToText(amount));
    // Tickets and golden tools take their picture straight from the popup. The other kinds load an
    // asset and fill in the picture and name from callbacks tied to this card, so those can appear
    // later than the background and amount.
    switch (reward.type) {
        case Kind::Resource:
            // Picture and name come through two separate callbacks, and neither may rely on the
            // other having run.
            Icons::LoadResource(
                reward.resourceType, ResourcePicture::Icon, this,
                {this, [this](Asset<Sprite> sprite) { ShowIcon(sprite, DefaultIconWidthHeight); }},
                {this, [this](const Asset<ResourceData>& data) { titleText->SetText(Localize(data->title)); }});
            break;
        case Kind::Tickets:
            ShowIcon(_chestSpinPopup->TicketSprite(), DefaultIconWidthHeight);
            titleText->SetText(Localize("Bucks"));
            break;
        case Kind::Skin:
            // The candidate that Continue would grant.
            if (const auto skin = GrantedCandidate(reward)) {
                AssetManager::LoadAsset<CharacterData>("Characters/" + *skin + ".asset",
                                                       {this,
                                                        [this](Asset<CharacterData> character) {
                                                            if (!character) return;
                                                            // Skins are drawn at their own size of 115 instead
                                                            // of the default one that the other kinds use.
                                                            ShowIcon(character->characterSprite, SkinIconWidthHeight);
                                                            titleText->SetText(Localize(character->title));
                                                        }},
                                                       false);
            }
            break;
        case Kind::Pets:
            if (const auto pet = GrantedCandidate(reward)) {
                AssetManager::LoadAsset<PetRecord>("PetRecords/" + *pet + ".asset",
                                                   {this,
                                                    [this](Asset<PetRecord> record) {
                                                        if (!record) return;
                                                        ShowIcon(record->sprite, DefaultIconWidthHeight);
                                                        // The record's id doubles as the localisation key of
                                                        // the pet's name.
                                                        titleText->SetText(Localize(record->Id()));
                                                    }},
                                                   false);
            }
            break;
        case Kind::Building:
            // The key is a single asset name here, not a list of candidates: a key "Oak" loads
            // "Decorations/Oak.asset".
            AssetManager::LoadAsset<HomeDecorationData>("Decorations/" + reward.key + ".asset",
                                                        {this,
                                                         [this](Asset<HomeDecorationData> decoration) {
                                                             if (!decoration) return;
                                                             ShowIcon(decoration->GetSprite(), DefaultIconWidthHeight);
                                                             // The title is shown as the decoration gives it,
                                                             // without the Localize call that the other names go
                                                             // through.
                                                             titleText->SetText(decoration->Title());
                                                         }},
                                                        true);
            break;
        case Kind::GoldenTools:
            ShowIcon(_chestSpinPopup->GoldenToolSprite(), DefaultIconWidthHeight);
            titleText->SetText(Localize("goldenTools"));
            break;
        // A buff reads as its modifier's picture and name, where it would keep those of the reward shown before.
        case Kind::Attribute:
        case Kind::Effect:
            // The flag tells which of the two values counts: the modifier for an attribute, the
            // effect otherwise.
            ShowBuff(SeasonBuffRecordName(reward.type == Kind::Attribute, reward.attributeModifier, reward.effect));
            break;
    }
}

// Clears the picture and title before anything is loaded, so the card shows neither while the
// record is on its way, nor when there is no record to show.
void SeasonRewardCard::ShowBuff(const std::string& recordName) {
    HideIcon();
    titleText->SetText("");
    // An effect reward without an effect yields an empty name, and there is then no address to
    // load from.
    if (recordName.empty()) return;
    AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(recordName),
                                                      {this,
                                                       [this](Asset<Data::ModifierInfoRecord> record) {
                                                           if (!record) return;
                                                           ShowIcon(record->icon, DefaultIconWidthHeight);
                                                           titleText->SetText(Localize(record->title));
                                                       }},
                                                      false);
}
