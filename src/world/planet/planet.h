#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "world/level/level_element.h"

class Construction;
class Portal;

/// The first element of every level, at the planet's centre. It turns the scenery in the sky and has the rocket to the
/// home planet, where that stands on this planet.
class Planet : public LevelElement, public IUpdate {
public:
    static constexpr char ZoriLevelSaveId[] = "Level1";

    /// The planet for which purchases and offers count: a dungeon's parent; from home or a challenge, the last
    /// unlocked.
    static std::string GetLevelId();

    int ExecutionOrder() const override { return -100; }
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;
    virtual Routine LoadPlanetAssets();

    std::string GetHomeRocketLevel() const;
    /// Whether the home rocket stands on this planet.
    bool GetHomeRocketStatus() const;
    void OverrideHomeRocket();
    /// Walks the player to his seat, and after the launch travels through the portal.
    void EnterRocket(Ref<Portal> portal);

    void Describe(Fields& fields) override;

protected:
    Ref<Transform> rocketBase;
    Ref<Construction> rocketConstruction;
    Ref<SceneObject> coreBase;

    std::string _homeRocketAppearLevelSaveId = ZoriLevelSaveId;

private:
    Routine EnterRocketSequence(Ref<Portal> portal);
    void TakePlayerAboard();

    Ref<Transform> orbitingContent;
    Ref<Transform> rotatingContent;
    Vector3 orbitingTorque;  ///< Degrees a second about the world's axes.
    Vector3 rotatingTorque;
    Ref<Transform> rocketPlayerHolder;
    float rocketLaunchDelay = 3;  ///< Seconds of game time.
    std::vector<Ref<Transform>> rocketWayPoints;
    Ref<SceneObject> homeRocketObject;
    std::vector<Ref<SceneObject>> unsupportedRocketObjects;  ///< Shown exactly when the rocket is not.
};
