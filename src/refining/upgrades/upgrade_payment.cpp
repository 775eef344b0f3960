#include "refining/upgrades/upgrade_payment.h"

#include <algorithm>

#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"

namespace UpgradePayment {

bool Missing(const Qivra::Data::UpgradeRequirement& requirement) {
    const Shared<ResourceSave> resources = SaveManager::I->Resources();
    const bool resourcesMissing = std::ranges::any_of(
        requirement.resourceRequirements.resources,
        [&](const ResourceInfo& cost) { return resources->GetResourceAmount(cost.resourceType) < cost.amount; });
    return resourcesMissing || SaveManager::I->Game()->RewardTickets() < requirement.ticketRequirement;
}

bool Pay(const Qivra::Data::UpgradeRequirement& requirement) {
    if (Missing(requirement)) return false;
    const Shared<ResourceSave> resources = SaveManager::I->Resources();
    for (const ResourceInfo& cost : requirement.resourceRequirements.resources) {
        resources->AddResource(cost.resourceType, -cost.amount, false, true, false);
    }
    resources->Save(true);
    if (requirement.ticketRequirement > 0) SaveManager::I->Game()->RemoveTickets(requirement.ticketRequirement);
    return true;
}

}  // namespace UpgradePayment
