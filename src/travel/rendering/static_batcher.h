#pragma once

#include <span>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

class SceneObject;

/// Joins the still meshes under a root into one mesh for each look, which is then culled and posed as one.
class StaticBatcher : public Component {
public:
    NESTED_ENUM(BatchOnType, Creation = 0, FirstFrame = 1, Enable = 2, Manual = 3);

    /// Under `batchRoot`, or under its own object without one. Meshes that move later leave their batch behind.
    void Batch();
    /// Joins the still meshes under `objects` into batches under `root`.
    static void Combine(std::span<const Ref<SceneObject>> objects, SceneObject& root);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;

    BatchOnType batchOn = BatchOnType::Creation;
    Ref<SceneObject> batchRoot;
};
