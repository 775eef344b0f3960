#pragma once

#include "engine/math/curve.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class Canvas;

/// The base of every label that floats over something in a level. It shows only near the player and shrinks away with
/// distance. Distances are squared. Overrides call the base.
class WorldUI : public LevelElement, public IFixedStep, private TransformObserver {
public:
    /// Sizes the label by its distance from the player.
    class WorldUIBehaviour {
    public:
        virtual ~WorldUIBehaviour() = default;
        virtual void Initialize(WorldUI& worldUI) { _worldUI = &worldUI; }
        virtual void OnUpdate();

    protected:
        WorldUI* _worldUI = nullptr;  ///< The owner.
    };

    /// Sizes it by its distance from the camera.
    class WorldUIBehaviourCamera : public WorldUIBehaviour {
    public:
        void OnUpdate() override;
    };

    /// Keeps it hidden.
    class WorldUIBehaviourDisabled : public WorldUIBehaviour {
    public:
        void Initialize(WorldUI& worldUI) override;
        void OnUpdate() override {}
    };

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;
    void SetUpdateBehaviour(std::unique_ptr<WorldUIBehaviour> behaviour);
    virtual void RefreshUpdateBehaviour();

    Ref<Canvas> GetCanvas() const { return canvas; }
    /// The value of the label's last check.
    float SqrDistance() const { return _sqrDistance; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;
    virtual void InitializeFields();
    virtual void InitializeEvents();
    /// Follows the developer's switch for world labels.
    virtual void ToggleUI();
    virtual void OnEditModeChanged(bool editMode);
    /// Each time the label is sized while it shows, in the physics step.
    virtual void OnShown() {}

    Ref<Canvas> canvas;                        ///< Enabled while the label shows.
    Optional<float> minDistanceOverride{90};   ///< Where shrinking starts; without it, the remote value.
    Optional<float> maxDistanceOverride{100};  ///< Where the label has gone.
    bool supportEditMode = true;
    bool supportTutorial = true;
    float cameraModeMultiplier = 1;
    float defaultSize = 0;  ///< The full scale; 0 takes the authored one.

    float _minDistance = 90;
    float _maxDistance = 100;

private:
    void InitializeUIForDebug();
    void ShowAtDistance(float sqrDistance);
    void OnTransformChanged() override { Moved(); }
    void Moved();
    /// A hidden label far from the player stays hidden until the player has come the way between.
    void SleepWhileHidden(float sqrDistance);
    bool Asleep() const;

    float _sqrDistance = 0;
    Curve _distanceCurve;
    std::unique_ptr<WorldUIBehaviour> _behaviour;
    Ref<Transform> _observedTransform;
    bool _moved = true;        ///< Since the last check.
    double _wakingTravel = 0;  ///< Of the level's player, at which a sleeping label checks again.
};
