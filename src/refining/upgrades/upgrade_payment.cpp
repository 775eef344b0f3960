/*
 * Checks and takes the price of an upgrade step, with resources and tickets treated as one price.
 * Pay asks Missing before it touches anything, so no partial payment is left behind.
 */
#include "refining/upgrades/upgrade_payment.h"

#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery_stock.h"

namespace UpgradePayment {

bool Missing(const Qivra::Data::UpgradeRequirement& requirement) {
    return !RefineryStock::Covers(requirement.resourceRequirements.resources) ||
           SaveManager::I->Game()->RewardTickets() < requirement.ticketRequirement;
}

bool Pay(const Qivra::Data::UpgradeRequirement& requirement) {
    if (Missing(requirement)) return false;
    const Shared<ResourceSave> resources = SaveManager::I->Resources();
    for (const ResourceInfo& cost : requirement.resourceRequirements.resources) {
        resources->AddResource(cost.resourceType, -cost.amount, {.refresh = true});
    }
    // Saved once, after the whole list of costs has been deducted.
    resources->Save(true);
    // A step that asks for 0 tickets leaves the ticket count alone.
    if (requirement.ticketRequirement > 0) SaveManager::I->Game()->RemoveTickets(requirement.ticketRequirement);
    return true;
}

}  // namespace UpgradePayment
