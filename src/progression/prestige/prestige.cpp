/*
 * Computes the experience width of a prestige level from a logistic curve and checks unlocks
 * against the saved prestige level.
 */
#include "progression/prestige/prestige.h"

#include <cmath>

#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"

int Prestige::GetPrestigeLevelExperience(int level) {
    // The steps keep their mixed precision: saved levels were reached with exactly these widths.
    float shifted = static_cast<float>(level) + -12.0f;
    shifted = shifted * -0.29f;
    // Level 12 is the midpoint: the exponent is 0, falloff is 1, tens is 50 and the result 500.
    // Level 0 gives 30, and high levels approach 1000.
    const double falloff = std::pow(2.718281828459045, static_cast<double>(shifted));
    const double tens = 1000.0 / (falloff + 1.0) * 0.1;
    return static_cast<int>(std::ceil(tens)) * 10;
}

int Prestige::HubRoomUnlockLevel(HubType room) {
    switch (room) {
        case HubType::Armory: return 4;
        case HubType::Refineries: return 3;
        case HubType::Mounts: return 20;
        // Tavern lands here.
        default: return 0;
    }
}

bool Prestige::HubRoomUnlocked(HubType room) {
    return SaveManager::I->Prestige()->PrestigeLevel() >= HubRoomUnlockLevel(room);
}

bool Prestige::DynamicPortalUnlocked() {
    return SaveManager::I->Prestige()->MaxPrestigeLevelReached() > 2;
}
