#pragma once

#include "shell/config/resource_type.h"

class Fields;

/// The saved amount of one kind of resource.
struct ResourceSaveData {
    ResourceType type{};  ///< "t"
    int oldAmount = 0;    ///< "a": where formats before 5.0.0 kept the amount
    int amount = 0;       ///< "a2"
    int total = 0;        ///< "c": gathered over all time
    int obtained = 0;     ///< "o": 1 once any was added or spent

    void Describe(Fields& fields);
};
