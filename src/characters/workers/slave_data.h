#pragma once

#include "characters/npc/npc_data.h"

class SlaveBag;

/// The trade of a home-planet worker.
ENUM(SlaveType, Lumberjack, Miner, Warrior);

/// A kind of home-planet worker.
class SlaveData : public NPCData {
public:
    /// Loads "SlaveBags/" + `bagTemplateAddress` + ".prefab".
    void GetBagTemplate(Action<Template<SlaveBag>> callback) const;

    void Describe(Fields& fields) override;

    SlaveType slaveType = SlaveType::Lumberjack;
    std::string bagTemplateAddress;  ///< Under "SlaveBags/", with ".prefab".
};
