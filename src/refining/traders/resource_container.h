#pragma once

#include "shell/config/resource_type.h"

class Fields;

/// A resource amount as trade offers store it.
struct ResourceContainer {
    void Describe(Fields& fields);

    ResourceType resourceType = ResourceType::None;
    int resourceValue = 0;
};
