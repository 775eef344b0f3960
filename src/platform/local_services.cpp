/*
 * Members are built in the order the header declares them, whatever the order of this list: device
 * comes early because the others take their folders from it, and _installation last because it
 * takes all the services. Destruction runs in reverse, so the installation ends before any service
 * does.
 */
#include "platform/local_services.h"

#include "engine/assets/content_folders.h"
#include "engine/core/random.h"

namespace Platform {

namespace {

constexpr const char* DEVICE_IDENTIFIER = "device.identifier";

}  // namespace

LocalServices::LocalServices(const std::filesystem::path& dataFolder, const std::filesystem::path& userFolder,
                             DeviceFacts facts)
    : device(dataFolder, userFolder, std::move(facts)),
      settings(BuildSettings::Load(ContentFolders::Project() / "settings.yaml", device.DataFolder())),
      preferences(device.DataFolder() / "preferences.json"),
      runtime(settings.runtimeAddress, settings.runtimeToken),
      analytics(device.DataFolder() / "analytics.jsonl", preferences),
      signIn(device, settings.applicationIdentifier),
      notifications(device.DataFolder() / "reminders.json"),
      achievements(device),
      store(device.UserFolder() / "store.json", settings.storeDeferredSeconds),
      _installation({settings, device, preferences, vibrator, core, runtime, texts, analytics, advertisements,
                     publisher, signIn, notifications, achievements, store}) {
    // The identifier is made once and kept in preferences; a run that finds it there reuses it,
    // whatever uniqueIdentifier the passed facts held.
    if (!preferences.HasKey(DEVICE_IDENTIFIER)) preferences.SetString(DEVICE_IDENTIFIER, Guid::New().ToString());
    device.EditFacts().uniqueIdentifier = preferences.GetString(DEVICE_IDENTIFIER);
}

LocalServices::~LocalServices() = default;

}  // namespace Platform
