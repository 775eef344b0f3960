/*
 * Shows frame time, draw and triangle counts and memory use in a text overlay that is rewritten on
 * each frame while it is active.
 */
#include "debug/benchmark_ui.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "platform/device/device.h"

REGISTER_COMPONENT(BenchmarkUI);

namespace {

constexpr float MILLISECONDS = 1000;

}  // namespace

void BenchmarkUI::Describe(Fields& fields) {
    fields("overlay", overlay);
    fields("statsText", statsText);
}

void BenchmarkUI::OnCreated() {
    // The first instance stays. A later one destroys its own object and returns before
    // `initialized` is set, so its OnFrame does nothing.
    if (I && I != this) {
        DestroyObject();
        return;
    }
    I = this;
    initialized = true;
}

void BenchmarkUI::Teardown() {
    if (I == this) I = nullptr;
}

bool BenchmarkUI::OverlayVisible() const {
    return overlay && overlay->IsActive();
}

void BenchmarkUI::SetOverlayVisible(bool visible) {
    if (overlay) overlay->SetActive(visible);
}

void BenchmarkUI::OnFrame() {
    if (!initialized || !OverlayVisible()) return;
    const RenderStats stats = LastFrameStats();
    // The delta is in seconds: 0.0167 shows as "16.7 ms".
    statsText->SetText(Format("{0:F1} ms<br>{1} draws<br>{2} triangles<br>{3:F0} MB",
                              Time::UnscaledDelta() * MILLISECONDS, stats.draws, stats.triangles,
                              Platform::Device().UsedMemoryMegabytes()));
}
