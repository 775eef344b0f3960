#pragma once

#include "engine/math/vector.h"
#include "engine/scene/scene_entity.h"
#include "foundation/processes/process_handle.h"

class GroundTile;
class Level;
class LevelElement;

/// The portal to the hub that the player calls to the tile he stands on. A level has at most one.
class DynamicPortal : public Tracked {
public:
    explicit DynamicPortal(Level& level) : _level(level) {}

    /// Loads it at the first call, and moves it at later ones.
    void Spawn();
    /// Only shrinks it; it grows again when it is called to another tile.
    void Despawn();
    /// Makes its place the point that the player returns to.
    void SavePosition() const;
    void StopAnimation() { _dynamicPortalAnimationProcess.Kill(); }

private:
    void OnLoaded(Template<LevelElement> portalTemplate);
    void SetDynamicPortalPositions();
    void Scale(Vector3 from, Vector3 to);

    Level& _level;
    bool _loading = false;
    Ref<LevelElement> _portal;
    Ref<GroundTile> _portalTile;
    ProcessHandle _dynamicPortalAnimationProcess{"Level/Dynamic Portal Animation"};
};
