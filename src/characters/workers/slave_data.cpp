/*
 * Lists the worker's trade and bag address as data fields after the base ones, and builds the bag
 * prefab's load path from that address.
 */
#include "characters/workers/slave_data.h"

#include "characters/workers/slave_bag.h"
#include "engine/data/fields.h"
#include "shell/assets/asset_manager.h"

REGISTER_ASSET(SlaveData, NPCData);

void SlaveData::Describe(Fields& fields) {
    NPCData::Describe(fields);
    fields("slaveType", slaveType);
    fields("bagTemplateAddress", bagTemplateAddress);
}

void SlaveData::GetBagTemplate(Action<Template<SlaveBag>> callback) const {
    AssetManager::LoadTemplate<SlaveBag>("SlaveBags/" + bagTemplateAddress + ".prefab", callback, true);
}
