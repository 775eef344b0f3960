/*
 * Shows download progress from a routine that runs once a frame until the operation is done. The
 * start event or a direct call to DownloadStarted begins it, and the visuals are enabled just for
 * its duration.
 */
#include "shell/assets/loading_indicator.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "shell/assets/asset_pack_download.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(LoadingIndicator);

void LoadingIndicator::Describe(Fields& fields) {
    fields("fillImage", fillImage);
    fields("percentText", percentText);
}

void LoadingIndicator::OnCreated() {
    if (!ClaimInstance(I)) return;
    GetObject()->KeepAcrossScenes();
    // The event carries no operation, so the routine falls back to downloadTask.
    EventManager::Assets.OnDependencyDownloadStarted.Add(this, [this] { DownloadStarted(); });
    Toggle(false);
}

void LoadingIndicator::DownloadStarted(Shared<Operation> operation) {
    StartRoutine(DownloadRoutine(std::move(operation)));
}

Routine LoadingIndicator::DownloadRoutine(Shared<Operation> operation) {
    Toggle(true);
    while (true) {
        // Chosen anew each frame: a given operation is followed to its end, while without one a
        // newer download takes over as soon as it is stored.
        const Shared<Operation> followed = operation ? operation : AssetPackDownloadManager::downloadTask;
        // With no download at all the loop ends at once and the visuals are hidden again.
        if (!followed || followed->Done()) break;
        SetVisual(followed->Progress());
        co_yield Wait::NextFrame();
    }
    Toggle(false);
}

void LoadingIndicator::SetVisual(float percent) {
    fillImage->SetFillAmount(percent);
    // A progress of 0.426 shows as 43, without a percent sign.
    percentText->SetText(std::to_string(Math::RoundToInt(percent * 100)));
}

void LoadingIndicator::Toggle(bool enabled) {
    fillImage->SetEnabled(enabled);
    percentText->SetEnabled(enabled);
}
