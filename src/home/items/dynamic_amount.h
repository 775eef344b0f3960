#pragma once

#include <algorithm>

/// An amount counted so far, and the part of it already written to the save. Holders drop an entry once it is empty.
struct DynamicAmount {
    DynamicAmount() = default;
    explicit DynamicAmount(int amount) : current(amount), saved(amount) {}
    DynamicAmount(int current, int saved) : current(current), saved(saved) {}

    int Current() const { return current; }
    int Saved() const { return saved; }
    bool Empty() const { return current == 0 && saved == 0; }
    void Add(int amount) { current += amount; }
    void Save(int amount) { saved += amount; }
    /// Neither goes below 0.
    void Remove(int amount) {
        current = std::max(0, current - amount);
        saved = std::max(0, saved - amount);
    }

    int current = 0;
    int saved = 0;
};
