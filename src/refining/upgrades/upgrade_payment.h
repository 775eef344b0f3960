#pragma once

#include "refining/upgrades/refinery_upgrade_data.h"

/// What buying an upgrade step costs the player.
namespace UpgradePayment {

/// Whether the player holds less than some resource or the tickets of the step.
bool Missing(const Qivra::Data::UpgradeRequirement& requirement);
/// Takes the step's resources and tickets, and marks both records. False, taking nothing, while anything is missing.
bool Pay(const Qivra::Data::UpgradeRequirement& requirement);

}  // namespace UpgradePayment
