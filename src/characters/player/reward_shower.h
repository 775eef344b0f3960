#pragma once

#include <string>
#include <vector>

#include "characters/player/reward_options.h"
#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/scene/transform.h"

class PickupObject;
class Player;
class ResourceData;

/// One reward: pieces burst out above the player and home in on it, under a text of the amounts.
class RewardShower : public Tracked {
public:
    static constexpr int MAX_GIBS = 30;

    /// The pieces of one entry: its share of the budget, but at least one.
    static int GibCount(int amount, int resourceAmountTotal, float multiplier);

    RewardShower(Ref<Player> player, std::vector<ResourceInfo> resources, RewardOptions options);
    /// Grants the reward inside the first step, and ends when the last piece has arrived.
    Routine Run();

private:
    void Grant() const;
    void LoadLooks(int amount, const Asset<ResourceData>& resource);
    void Aim();
    void ThrowGib(Template<PickupObject> original);
    void HomeIn(Ref<PickupObject> gib);

    Ref<Player> _player;
    std::vector<ResourceInfo> _resources;
    RewardOptions _options;
    int _pendingLoads = 0;
    std::string _text;
    std::vector<Template<PickupObject>> _gibs;
    Ref<Transform> _target;
    Quaternion _spawnRotation;
    std::size_t _gibsArrived = 0;
};
