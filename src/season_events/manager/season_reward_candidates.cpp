/*
 * Reads the candidate lists of season rewards and tells, against the skin, pet and home saves,
 * which candidate is next or was won last. Split cuts the key into names, and the prefix decides
 * whether a name is looked up as a skin or as a pet. For an untaken reward, Available picks the
 * first unowned candidate; for a taken one it works back from what is owned. Nothing here is
 * cached or written, so an answer holds until one of the saves changes.
 */
#include "season_events/manager/season_reward_candidates.h"

#include <algorithm>

#include "persistence/records/home_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"

namespace SeasonRewardCandidates {

namespace {

constexpr std::string_view SKIN_PREFIX = "Character";

// The prefix must stand at the very start; a name that merely contains it further on is treated as
// a pet.
bool IsSkin(const std::string& candidate) {
    return candidate.starts_with(SKIN_PREFIX);
}

/// Where the save lists an owned candidate; later is more recent.
std::optional<std::size_t> SkinPosition(const std::string& candidate) {
    const auto name = SkinName(candidate);
    if (!name) return std::nullopt;
    const auto& unlocked = SaveManager::I->Skins()->CharactersUnlocked();
    const auto found = std::ranges::find(unlocked, *name);
    if (found == unlocked.end()) return std::nullopt;
    return static_cast<std::size_t>(found - unlocked.begin());
}

// Returns the index in the pet records, which serves as the unlock order. Skins are turned away
// first, so a skin name is not looked up among the pets.
std::optional<std::size_t> PetPosition(const std::string& candidate) {
    if (IsSkin(candidate)) return std::nullopt;
    const auto& pets = SaveManager::I->GetPetSave()->UnlockedPetRecords();
    const auto found = std::ranges::find(pets, candidate, &PetSaveRecord::id);
    if (found == pets.end()) return std::nullopt;
    return static_cast<std::size_t>(found - pets.begin());
}

using Position = std::optional<std::size_t> (*)(const std::string&);

/// The most recently unlocked owned candidate of a kind before the first unowned one of that kind.
std::optional<std::string> LatestOwnedBefore(const std::vector<std::string>& candidates,
                                             bool (*isKind)(const std::string&), Position position) {
    std::optional<std::string> latest;
    std::size_t latestPosition = 0;
    // Candidates of the other kind are skipped, but the first unowned one of this kind ends the
    // search, since later ones were not reached through this list. With A at position 4, B at
    // position 2 and C unowned, the result is A, although B comes later in the list.
    for (const std::string& candidate : candidates) {
        if (!isKind(candidate)) continue;
        const auto at = position(candidate);
        if (!at) break;
        if (!latest || *at >= latestPosition) {
            latest = candidate;
            latestPosition = *at;
        }
    }
    return latest;
}

bool IsPet(const std::string& candidate) {
    return !IsSkin(candidate);
}

// The flag is false just for the fallback. When both are missing, the empty name comes with true,
// so callers must test the name to learn that nothing is left.
std::pair<std::string, bool> Shown(const std::optional<std::string>& own, const std::optional<std::string>& other) {
    if (own) return {*own, true};
    if (other) return {*other, false};
    return {"", true};
}

}  // namespace

std::vector<std::string> Split(const std::string& key) {
    std::vector<std::string> candidates;
    std::size_t start = 0;
    // The bound includes key.size() so that the text after the last comma is read too; the end is
    // then passed by one and the loop stops. Spaces are removed everywhere in a name, and empty
    // names are dropped: "A, ,B C," gives "A" and "BC", and an empty key gives an empty list.
    while (start <= key.size()) {
        const std::size_t comma = std::min(key.find(',', start), key.size());
        std::string candidate = key.substr(start, comma - start);
        std::erase_if(candidate, [](char c) { return c == ' '; });
        if (!candidate.empty()) candidates.push_back(std::move(candidate));
        start = comma + 1;
    }
    return candidates;
}

std::optional<std::string> SkinName(const std::string& candidate) {
    if (!IsSkin(candidate)) return std::nullopt;
    return candidate.substr(SKIN_PREFIX.size());
}

bool SkinOwned(const std::string& candidate) {
    const auto name = SkinName(candidate);
    return name && SaveManager::I->Skins()->CharacterUnlocked(*name);
}

bool PetOwned(const std::string& candidate) {
    return SaveManager::I->GetPetSave()->IsPetUnlocked(candidate);
}

bool BuildingOwned(const std::string& candidate) {
    return SaveManager::I->Home()->GetOwnedItem(candidate);
}

// Returns the whole candidate, prefix included; use SkinName to get the name the skin save
// expects.
std::optional<std::string> FirstUnownedSkin(const std::vector<std::string>& candidates) {
    const auto found = std::ranges::find_if(candidates, [](const auto& c) { return IsSkin(c) && !SkinOwned(c); });
    return found == candidates.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> FirstUnownedPet(const std::vector<std::string>& candidates) {
    const auto found = std::ranges::find_if(candidates, [](const auto& c) { return IsPet(c) && !PetOwned(c); });
    return found == candidates.end() ? std::nullopt : std::optional(*found);
}

std::pair<std::string, bool> Available(SeasonEventRewardType type, const std::string& key, bool taken) {
    const std::vector<std::string> candidates = Split(key);
    // Wrapped in lambdas so that the saves are searched for owned candidates just when a taken
    // skin or pet reward is asked for.
    const auto latestSkin = [&] { return LatestOwnedBefore(candidates, IsSkin, SkinPosition); };
    const auto latestPet = [&] { return LatestOwnedBefore(candidates, IsPet, PetPosition); };
    switch (type) {
        case SeasonEventRewardType::Skin:
            return taken ? Shown(latestSkin(), latestPet())
                         : Shown(FirstUnownedSkin(candidates), FirstUnownedPet(candidates));
        case SeasonEventRewardType::Pets:
            return taken ? Shown(latestPet(), latestSkin())
                         : Shown(FirstUnownedPet(candidates), FirstUnownedSkin(candidates));
        case SeasonEventRewardType::Building: {
            if (!taken) {
                const auto found = std::ranges::find_if(candidates, [](const auto& c) { return !BuildingOwned(c); });
                return {found == candidates.end() ? "" : *found, true};
            }
            // Keeps the last of the owned buildings at the head of the list: with X and Y owned
            // and Z not, it gives Y. If the first is unowned, the name stays empty.
            std::string last;
            for (const std::string& candidate : candidates) {
                if (!BuildingOwned(candidate)) break;
                last = candidate;
            }
            return {last, true};
        }
        default: return {"", true};
    }
}

}  // namespace SeasonRewardCandidates
