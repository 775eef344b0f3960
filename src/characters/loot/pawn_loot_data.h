#pragma once

#include <string>
#include <vector>

class Fields;

/// The remote loot of one character kind.
struct PawnLootData {
    void Describe(Fields& fields);

    std::string pawnName;
    std::vector<std::string> lootDrops;  ///< One option each: "key,amount;key,amount".
};
