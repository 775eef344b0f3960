#pragma once

#include "engine/math/color.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class CutsceneHandler;
class MeshRenderer;
class SequencePlayer;

/// The root of a cutscene's template.
class Cutscene : public LevelElement {
public:
    /// Dresses the player's doubles and starts the sequence, whose end finishes the handler.
    void Play(Ref<CutsceneHandler> cutsceneHandler);
    /// Shows the sky colours, which the sequence animates.
    void UpdateColors() const;
    void RestoreColors() const;

    /// Carries the player during the sequence.
    const Optional<Ref<Transform>>& PlayerHolder() const { return playerHolder; }
    /// Where the player and the world camera are left afterwards.
    const Optional<Ref<Transform>>& PlayerPosition() const { return playerPosition; }
    const Optional<Ref<Transform>>& FinishGameCameraPoint() const { return finishGameCameraPoint; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<SequencePlayer> sequencePlayer;
    Optional<Ref<Transform>> playerHolder;
    Optional<Ref<Transform>> playerPosition;
    Optional<Ref<Transform>> finishGameCameraPoint;
    Color skyboxOverlayStart;
    Color skyboxOverlayEnd;
    std::vector<Ref<MeshRenderer>> playerSkinnedMeshRenders;

    Color _startColor;
    Color _endColor;
};
