#pragma once

#include "engine/scene/component.h"

class Text;

/// Holds the performance overlay: frame time, draws, triangles and memory of the frame drawn last.
class BenchmarkUI : public Component {
public:
    /// Absent once the panel's scene is gone.
    static inline Ref<BenchmarkUI> I;

    /// Whether there is an overlay to show.
    bool HasOverlay() const { return static_cast<bool>(overlay); }
    bool OverlayVisible() const;
    void SetOverlayVisible(bool visible);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Teardown() override;

    Ref<SceneObject> overlay;
    Ref<Text> statsText;

    bool initialized = false;
};
