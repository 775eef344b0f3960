/*
 * Starts the download of an address's dependencies, keeps the operation in a shared static and
 * announces it through the event manager.
 */
#include "shell/assets/asset_pack_download.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(AssetPackLoadTrigger);

void AssetPackDownloadManager::StartDependecyDownload(const std::string& address) {
    // Replaces the earlier task, so readers of downloadTask see the newest one.
    downloadTask = Assets::DownloadDependencies(address);
}

void AssetPackLoadTrigger::Describe(Fields& fields) {
    fields("address", address);
    fields.Method("ActivateDownload", &AssetPackLoadTrigger::ActivateDownload);
}

void AssetPackLoadTrigger::ActivateDownload() {
    Log::Error("Activate Download");
    AssetPackDownloadManager::StartDependecyDownload(address);
    // Raised after the task is stored, because LoadingIndicator answers the event by reading
    // downloadTask.
    EventManager::Assets.OnDependencyDownloadStarted.Raise();
}
