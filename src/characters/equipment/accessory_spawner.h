#pragma once

#include "engine/scene/component.h"

class Level;
class PawnSkin;

/// Shows a copy of the player's current character at a point of another skin.
class AccessorySpawner : public Component {
public:
    void Initialize(Ref<Level> level);
    void Clear();
    void Sleep();
    void WakeUp();

    void Describe(Fields& fields) override;

private:
    void ShowCopy(Template<PawnSkin> skinTemplate);
    void Pose(bool asleep);

    bool spawnPlayerPawnSkin = false;
    bool playSitingAnimation = false;
    Ref<Transform> playerPawnSkinPoint;

    Ref<Level> _level;  ///< Absent once cleared, so that a late template shows nothing.
    Template<PawnSkin> _playerPawnSkinTemplate;
    Ref<PawnSkin> _playerPawnSkinInstance;
};
