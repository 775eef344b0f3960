#pragma once

#include "characters/npc/npc_data.h"

/// The trade of a home-planet worker.
ENUM(SlaveType, Lumberjack, Miner, Warrior);

/// A kind of home-planet worker.
class SlaveData : public NPCData {
public:
    void Describe(Fields& fields) override;

    SlaveType slaveType = SlaveType::Lumberjack;
    std::string bagTemplateAddress;  ///< Under "SlaveBags/", with ".prefab".
};
