#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/math/vector.h"

class NPC;
class NPCBehaviourData;
class NPCData;
class Pawn;
class Transform;

/// One state of a non-player character. `NPC::SetBehaviour` initialises it, drives it and tears it down; a state
/// never ends itself, it hands over to the next. It is not reused after its teardown.
/// At most this many ray hits are looked at by a line of attack.
inline constexpr int LINE_OF_ATTACK_HITS_MAX = 20;

class NPCBehaviour : public Tracked, public std::enable_shared_from_this<NPCBehaviour> {
public:
    virtual ~NPCBehaviour() = default;

    /// The class name, with the namespace path joined by ".".
    virtual std::string_view Name() const = 0;
    virtual void Teardown() {}
    virtual void Initialize(Ref<NPC> npc);
    virtual void OnLateStep(float deltaTime) {}
    virtual void OnFixedStep(float deltaTime) {}
    /// The reaction to a hit: flee, chase, or nothing.
    virtual void OnDamaged(Ref<Pawn> attacker);

    float StartTime() const { return _startTime; }
    Ref<NPC> Npc() const { return _npc; }

protected:
    /// For a callback that must outlive the state's time as the current one.
    template <class T>
    Shared<T> Self() {
        return Shared<T>(std::static_pointer_cast<T>(shared_from_this()));
    }
    const NPCData& Data() const;
    const NPCBehaviourData& BehaviourData() const;
    /// The point in the character's own frame without its height, squared.
    float PlanarDistanceSqr(const Vector3& point) const;
    /// Walks towards a point, slower as it closes in, while the move speed ramps up.
    void WalkTowards(const Vector3& point, float deltaTime) const;
    /// The character's combat `OnDamaged` goes to `OnDamaged`.
    void ListenToDamage();
    void StopListeningToDamage();
    void ClearToolInterruption(bool interrupted) const;
    /// Farther from home than the kind's maximum, when it has one.
    bool BeyondHomeMaximum() const;
    /// Casts one reach along the skin's facing: true when the ray meets `target` first among the characters. A
    /// distractable kind takes up, on the way, a character of another gang than the target's.
    bool TargetInLineOfAttack(Ref<Pawn>& target) const;

    float _startTime = 0;  ///< Seconds of game time.
    Ref<NPC> _npc;
    Ref<Transform> _npcTransform;

private:
    void Damaged(Ref<Pawn> attacker) { OnDamaged(attacker); }
};

/// One walking-graph search, shared by a behaviour and the search's answer, so that an answer that comes after the
/// behaviour was replaced lands nowhere.
struct PathSearch : Tracked {
    /// From the closest visible node at `start` to the closest node at `end`.
    static Shared<PathSearch> Start(Ref<NPC> npc, const Vector3& end);

    std::vector<Vector3> path;
    bool found = false;
    bool dropped = false;
    std::atomic<bool> searching{true};
};
