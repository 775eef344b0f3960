#include <algorithm>

#include "engine/core/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"

namespace {

constexpr const char* EVENT_DECORATIONS[] = {
    "HomeDecorationDataSpookySkeltonTorch", "HomeDecorationDataSpookyPumpkinDecor", "HomeDecorationDataXmasLights",
    "HomeDecorationDataXmasBallDecor",      "HomeDecorationDataXmasTree",
};

constexpr const char* GHOST_OWNER_DECORATIONS[] = {
    "HomeDecorationDataSpookySkeletonDecor",
    "HomeDecorationDataSpookyTree",
    "HomeDecorationDataSpookyWitchPot",
    "HomeDecorationDataSpookyWitchHut",
    "HomeDecorationDataSpookyGhostBig",
    "HomeDecorationDataSpookyEyeBall",
    "HomeDecorationDataXmasLantern",
    "HomeDecorationDataXmasCandyCane",
    "HomeDecorationDataXmasGiftDecor",
    "HomeDecorationDataXmasSnowBall",
    "HomeDecorationDataXmasSnowflakeDecor",
    "HomeDecorationDataXmasSnowMan",
    "HomeDecorationDataXmasIglu",
    "HomeDecorationDataXmasBellTower",
    "HomeDecorationDataXmasCandyHut",
};

bool IsEventDecoration(const std::string& item) {
    return std::ranges::count(EVENT_DECORATIONS, item) + std::ranges::count(GHOST_OWNER_DECORATIONS, item) > 0;
}

/// Resource nodes were once named by their address.
bool IsAddress(const std::string& item) {
    return ContainsText(item, "LevelResources/");
}

}  // namespace

// Unlike the other records, this one takes a single step.
void HomeSave::Migrate(std::string_view) {
    // 5.0.0 exactly: the event decorations of "i" that this version lost are granted again.
    if (SavedVersion() == "5.0.0") {
        GrantEventDecorations();
    } else if (SavedBefore("5.0.0")) {
        // Before 5.0.0: the home planet starts afresh; only the event decorations of "i" stay.
        RestartKeepingEventDecorations();
    } else if (SavedBefore("5.2.0")) {
        // 5.2.0: addresses are no longer shop items: they leave "i", "r" and the supplies of "f".
        RemoveAddressedResources();
    } else if (SavedBefore("5.3.0") && _activated) {
        // 5.3.0: an activated home, "a", unlocks the home level in the game save.
        Hub().Game()->UnlockLevel(LEVEL_HOME_KEY);
    }
}

void HomeSave::GrantEventDecorations() {
    for (const char* item : EVENT_DECORATIONS) AddOwnedItem(item, true);
    if (!Hub().Skins()->CharacterUnlocked("HalloweenGhost")) return;
    for (const char* item : GHOST_OWNER_DECORATIONS) AddOwnedItem(item, true);
}

void HomeSave::RestartKeepingEventDecorations() {
    std::erase_if(_ownedHomeShopItems, std::not_fn(IsEventDecoration));
    _activated = false;
    _planetName = DEFAULT_PLANET_NAME;
    _tutorialStage = TUTORIAL_STAGE_INITIAL;
    _prestigeTiles = _additionalTiles = _offerTiles = _currentQuestIndex = 0;
    _selectedDecorations = _selectedResources = _selectedSlaves = _selectedRefineries = {};
    _builtHomeShopItems.Clear();
    _itemsAdditionalSupply.Clear();
    _tileContents.Clear();
    _quests.Clear();
}

void HomeSave::RemoveAddressedResources() {
    for (const std::string& item : _ownedHomeShopItems) {
        if (IsAddress(item)) RemoveFirst(_selectedResources, item);
    }
    std::erase_if(_ownedHomeShopItems, IsAddress);

    auto& supplies = _itemsAdditionalSupply.Stored();
    for (const auto& supply : supplies) {
        if (!IsAddress(supply->key)) continue;
        const std::string name = supply->key.substr(supply->key.find('/') + 1);
        const auto heir = std::ranges::find_if(supplies, [&](const auto& other) { return other->key == name; });
        if (heir != supplies.end()) Increase((*heir)->amount, supply->amount);
    }
    std::erase_if(supplies, [](const auto& supply) { return IsAddress(supply->key); });
}
