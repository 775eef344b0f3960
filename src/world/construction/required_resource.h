/*
 * Counts one resource's delivery in two steps: Add books what is sent and Confirm what has
 * arrived, each clamped to what is still open.
 */
#pragma once

#include <algorithm>

#include "shell/config/resource_type.h"

/// How far the delivery of one kind of resource has come.
struct RequiredResource {
    RequiredResource() = default;
    RequiredResource(ResourceType kind, int total, int current)
        : resourceData(kind), totalAmount(total), currentAmount(current), confirmedAmount(current) {}

    // Moves both counts together, so nothing is left in the air.
    void Set(int amount) { currentAmount = confirmedAmount = std::min(totalAmount, amount); }
    // With 8 of 10 sent, Add(5) books only 2.
    void Add(int amount) { currentAmount += std::min(amount, RemainingAmountCurrent()); }
    // Cannot run ahead of what was sent: with 10 sent and 8 arrived, Confirm(5) adds 2.
    void Confirm(int amount) { confirmedAmount += std::min(amount, currentAmount - confirmedAmount); }

    bool Completed() const { return currentAmount >= totalAmount; }
    bool Confirmed() const { return confirmedAmount >= totalAmount; }
    int RemainingAmountCurrent() const { return totalAmount - currentAmount; }
    int RemainingAmountConfirmed() const { return totalAmount - confirmedAmount; }

    ResourceType resourceData = ResourceType::None;
    int totalAmount = 0;
    int currentAmount = 0;    ///< Sent, with what is still in the air.
    int confirmedAmount = 0;  ///< Arrived.
};
