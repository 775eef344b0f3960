#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "season_events/season_event_reward_type.h"

/// The comma lists of skin, pet and building rewards. A skin candidate is the asset name "Character" + the skin's
/// key; any other candidate of a skin or pet list is a pet id.
namespace SeasonRewardCandidates {

std::vector<std::string> Split(const std::string& key);
/// The skin's key, for a skin candidate only.
std::optional<std::string> SkinName(const std::string& candidate);
bool SkinOwned(const std::string& candidate);
bool PetOwned(const std::string& candidate);
bool BuildingOwned(const std::string& candidate);

std::optional<std::string> FirstUnownedSkin(const std::vector<std::string>& candidates);
std::optional<std::string> FirstUnownedPet(const std::vector<std::string>& candidates);

/// What a card of a list reward shows, and false when it is a fallback of the other kind; empty when nothing is left.
std::pair<std::string, bool> Available(SeasonEventRewardType type, const std::string& key, bool taken);

}  // namespace SeasonRewardCandidates
