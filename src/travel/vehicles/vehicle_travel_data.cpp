/*
 * Registers the fare asset and exposes its cost as a field.
 */
#include "travel/vehicles/vehicle_travel_data.h"

#include "engine/data/fields.h"

REGISTER_ASSET(VehicleTravelData);

void VehicleTravelData::Describe(Fields& fields) {
    fields("travelCost", travelCost);
}
