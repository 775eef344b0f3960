#pragma once

#include <string>

#include "world/level/level_element.h"

class HomeDecoration;
class HomeBaseFlagUI;
class MeshRenderer;
class SphereCollider;

/// A flag on a home decoration: it turns to the planet's wind, also after the player turns its tile.
class Flag : public LevelElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void UpdateRotation();
    void ToggleRotationUpdate(bool enable);

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void Teardown() override;

    Ref<HomeDecoration> decoration;
    Ref<Transform> pivot;
    bool globalDirection = true;
};

/// The player's base flag: its label shows the planet's name and, when he stands by it, the way to rename it.
class HomeBaseFlag : public Flag, public IUpdate {
public:
    static constexpr float EXIT_RADIUS_MULTIPLIER = 1.2f;

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override { Touched(other); }
    void OnTriggerStay(Ref<Collider> other) override { Touched(other); }
    void OnTriggerExit(Ref<Collider> other) override;
    void Touched(Ref<Collider> other);

    Ref<HomeBaseFlagUI> ui;
    Ref<Transform> billboard;
    Ref<SphereCollider> collider;
    bool _active = false;
};

/// A flag in a country's colours: the cloth is the country's own, named by the item after "HomeDecorationDataFlag".
class HomeCountryFlag : public Flag {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    /// Puts the cloth of this country on the flag.
    void UpdateFlagMesh(const std::string& flagName);
    /// The country that an item's name gives, as "France" for "HomeDecorationDataFlagFrance".
    static std::string CountryOf(const std::string& itemName);

    void Describe(Fields& fields) override;

private:
    Ref<MeshRenderer> flagMeshFilter;
    std::string currentFlagName;
};
