#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/scene_entity.h"
#include "foundation/processes/process_handle.h"
#include "world/level/level_element.h"

class HomeDecorationData;
class HomeGroundTile;
class SoundData;

/// One look of a decoration standing on a home tile. It restores its authored pose, starts the level elements nested
/// in it, builds itself part by part and shrinks away when it goes.
class HomeDecoration : public LevelElement, public IUpdate {
public:
    static constexpr float UPDATING_ANIMATION_SPEED_MULTIPLIER = 2.0f;

    /// A part that appears on its own in the build animation.
    struct DecorationPart {
        void Describe(Fields& fields);

        float delay = 0;  ///< Seconds before the part grows in.
        Ref<Transform> transform;
    };

    using LevelElement::Initialize;
    void Initialize(Ref<HomeGroundTile> tile, Template<HomeDecoration> original, Asset<HomeDecorationData> data,
                    int decorationLevel, bool loading, Action<> onInitialized);
    void OnUpdate(float deltaTime, bool force) override;
    /// Faster when the look is only being replaced; `onBuilt` once every part stands at its full size.
    void BuildAnimation(bool updating, Action<> onBuilt = {});
    /// Shrinks and then returns to its pool; `animate` false returns at once.
    void DestroyAnimation(bool animate, Action<> callback);

    const Asset<HomeDecorationData>& Data() const { return _data; }
    Ref<HomeGroundTile> GetHomeGroundTile() const { return _tile; }
    int DecorationLevel() const { return _decorationLevel; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void RestorePose();
    Routine GrowPart(Ref<Transform> part, Vector3 scale, float delay, float speed);
    void ReturnToPool();

    Ref<Transform> content;
    Ref<Transform> billboard;
    std::vector<DecorationPart> parts;
    std::vector<Ref<LevelElement>> levelElements;
    Asset<SoundData> sound;
    std::vector<Vector3> contentChildScales;

    Template<HomeDecoration> _template;
    Asset<HomeDecorationData> _data;
    Ref<HomeGroundTile> _tile;
    int _decorationLevel = 0;
    ProcessHandle _buildAnimationProcess{"HomeDecoration/Build Animation"};
    ProcessHandle _destroyAnimationProcess{"HomeDecoration/Destroy Animation"};
};
