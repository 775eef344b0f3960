#include "characters/workers/slave_data.h"

#include "engine/data/fields.h"

REGISTER_ASSET(SlaveData, NPCData);

void SlaveData::Describe(Fields& fields) {
    NPCData::Describe(fields);
    fields("slaveType", slaveType);
    fields("bagTemplateAddress", bagTemplateAddress);
}
