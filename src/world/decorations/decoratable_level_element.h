#pragma once

#include "foundation/animation/orientation.h"
#include "world/level/level_element.h"

class Decoration;
class DecorationData;

/// A place whose decoration follows the player's prestige level.
class DecoratableLevelElement : public LevelElement, public ISetup {
public:
    void Setup() override { SpawnDecoration(decorationData, decorationOrientation); }

    /// Loads and places the look for the present prestige level, if there is one.
    void SpawnDecoration(const Asset<DecorationData>& data, const Orientation& orientation,
                         Action<> onInitialized = {});
    Ref<Decoration> SpawnDecoration(Template<Decoration> original, const Asset<DecorationData>& data,
                                    const Orientation& orientation, Action<> onInitialized = {});
    /// Places the first look, to stand there until another is spawned.
    void SpawnStartDecoration();
    void DespawnCurrentDecoration();

    const Asset<DecorationData>& GetDecorationData() const { return decorationData; }
    const Orientation& DecorationOrientation() const { return decorationOrientation; }

    void Describe(Fields& fields) override;

private:
    void Load(const std::string& address, Asset<DecorationData> data, Orientation orientation, Action<> onInitialized);

    Ref<Transform> content;
    Ref<Decoration> startDecoration;
    Asset<DecorationData> decorationData;
    Orientation decorationOrientation;

    Ref<Decoration> _currentDecoration;
};
