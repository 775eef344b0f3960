#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

/// Writes its hooks into a shared journal, and runs what a test hangs on them.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;

    /// The journal so far, joined by blanks; it starts anew.
    static std::string TakeJournal();

    void Describe(Fields& fields) override;
    void Note(std::string word);
    void Count(int amount) { total += amount; }

    Ref<Probe> other;
    Template<Probe> spawn;
    Asset<class ProbeData> data;
    SceneEvent<int> onPing;
    int total = 0;
    bool single = false;
    Action<> whenActivated;
    Action<> whenDeactivated;
    Action<> whenTornDown;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override { Note("started"); }
    void OnDeactivated() override;
    void Teardown() override {
        Note("teardown");
        whenTornDown();
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnApplicationQuit() override { Note("quit"); }

    static inline Ref<Probe> instance;
};

class ProbeData : public AssetObject {
public:
    void Describe(Fields& fields) override;
    /// Draws `rolls` of the game's random numbers, as an asset whose making depends on them does.
    void OnFieldsChanged() override;

    int size = 0;
    int rolls = 0;
    Asset<ProbeData> next;
};
