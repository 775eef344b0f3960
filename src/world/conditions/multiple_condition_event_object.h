#pragma once

#include <vector>

#include "engine/core/ref.h"

class MultipleConditionEvent;

/// A world object that makes itself a condition of every `MultipleConditionEvent` that is wired to its events.
class IMultipleConditionEventObject {
public:
    virtual ~IMultipleConditionEventObject() = default;
    virtual void RegisterMultipleConditionEventObject() = 0;
    /// One entry for each wired listener.
    virtual std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const = 0;
};
