/*
 * Records, per level, which reward tracks were claimed and which passes were bought. Claims are
 * nested, a list of levels that each hold a list of rewards, while purchases are a flat list by
 * level. Entries are made on the first write, and the queries never add one. A claim or purchase
 * sets one flag and marks the record for writing and cloud update. The claim methods do not
 * consult the purchases, so that check belongs to the caller.
 */
#include "persistence/records/tile_pass_save.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "persistence/first_level_ids.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"

namespace {

// Searches linearly, so the first match wins. A new entry is made as Entry{key}, which fills the
// first declared member: the key must stay first in each struct used here. The reference holds
// only until the same vector grows again.
template <typename Entry, typename Key>
Entry& FindOrAppend(std::vector<Entry>& entries, Key Entry::* member, const Key& key) {
    const auto found = std::ranges::find(entries, key, member);
    return found != entries.end() ? *found : entries.emplace_back(Entry{key});
}

}  // namespace

void TilePassSave::TilePassItemSave::Describe(Fields& fields) {
    fields("i", rewardIndex).AtLeast(0);
    fields("b", baseReward);
    fields("p", premiumReward);
    fields("l", legendaryReward);
}

void TilePassSave::TilePassProgress::Describe(Fields& fields) {
    fields("ld", levelId);
    fields("tp", items);
}

void TilePassSave::IapPurchases::Describe(Fields& fields) {
    fields("ld", levelId);
    fields("p", premium);
    fields("l", legendary);
}

void TilePassSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("p", _progress);
    fields("ip", _iaps);
}

// Runs before the base class stamps the new version, so SavedBefore still compares the stored one.
void TilePassSave::Migrate(std::string_view) {
    // 1.0.1: the pet Cloudy, owed to buyers of the first legendary pass, is unlocked in the pet save.
    if (SavedBefore("1.0.1") && CloudyIsOwed()) Hub().GetPetSave()->UnlockPet(PetSave::CLOUDY_ID, false);
}

// Goes by position, not by search. Both lists need two entries although only the first of each is
// examined, and the size checks come before the indexing they protect.
bool TilePassSave::CloudyIsOwed() const {
    if (_iaps.size() < 2 || !_iaps[0].legendary || _progress.size() < 2) return false;
    const TilePassProgress& first = _progress[0];
    return first.levelId == LEVEL1_KEY && first.items.size() >= 2 && first.items[0].legendaryReward;
}

// Returns a copy, with all flags false for an unknown level or reward.
TilePassSave::TilePassItemSave TilePassSave::ClaimsOf(const std::string& levelId, int rewardIndex) const {
    for (const TilePassProgress& level : _progress) {
        if (level.levelId != levelId) continue;
        const auto item = std::ranges::find(level.items, rewardIndex, &TilePassItemSave::rewardIndex);
        if (item != level.items.end()) return *item;
    }
    return {};
}

bool TilePassSave::FreeClaimed(const std::string& levelId, int rewardIndex) const {
    return ClaimsOf(levelId, rewardIndex).baseReward;
}

bool TilePassSave::PremiumClaimed(const std::string& levelId, int rewardIndex) const {
    return ClaimsOf(levelId, rewardIndex).premiumReward;
}

bool TilePassSave::LegendaryClaimed(const std::string& levelId, int rewardIndex) const {
    return ClaimsOf(levelId, rewardIndex).legendaryReward;
}

bool TilePassSave::HasPremium(const std::string& levelId) const {
    const auto purchases = std::ranges::find(_iaps, levelId, &IapPurchases::levelId);
    return purchases != _iaps.end() && purchases->premium;
}

bool TilePassSave::HasLegendary(const std::string& levelId) const {
    const auto purchases = std::ranges::find(_iaps, levelId, &IapPurchases::levelId);
    return purchases != _iaps.end() && purchases->legendary;
}

// With no progress yet, level "a" and reward 25 give one level holding one item with index 25 and
// no flags; a second call finds that same item.
TilePassSave::TilePassItemSave& TilePassSave::AddProgress(const std::string& levelId, int rewardIndex) {
    TilePassProgress& level = FindOrAppend(_progress, &TilePassProgress::levelId, levelId);
    return FindOrAppend(level.items, &TilePassItemSave::rewardIndex, rewardIndex);
}

void TilePassSave::ClaimFree(const std::string& levelId, int rewardIndex) {
    AddProgress(levelId, rewardIndex).baseReward = true;
    Save(true);
}

void TilePassSave::ClaimPremium(const std::string& levelId, int rewardIndex) {
    AddProgress(levelId, rewardIndex).premiumReward = true;
    Save(true);
}

void TilePassSave::ClaimLegendary(const std::string& levelId, int rewardIndex) {
    AddProgress(levelId, rewardIndex).legendaryReward = true;
    Save(true);
}

// Sets the premium flag alone, so the answer of HasLegendary does not change.
void TilePassSave::PremiumPurchased(const std::string& levelId) {
    FindOrAppend(_iaps, &IapPurchases::levelId, levelId).premium = true;
    Save(true);
}

void TilePassSave::LegendaryPurchased(const std::string& levelId) {
    FindOrAppend(_iaps, &IapPurchases::levelId, levelId).legendary = true;
    Save(true);
}
