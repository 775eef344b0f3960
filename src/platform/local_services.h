#pragma once

#include <filesystem>

#include "platform/achievements/local_achievements.h"
#include "platform/device/desktop_device.h"
#include "platform/device/file_preferences.h"
#include "platform/device/local_vibrator.h"
#include "platform/local_services_core.h"
#include "platform/notifications/local_notifications.h"
#include "platform/publisher/file_analytics.h"
#include "platform/publisher/local_advertisements.h"
#include "platform/publisher/local_publisher.h"
#include "platform/runtime/http_runtime_endpoint.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/signin/local_sign_in.h"
#include "platform/store/local_store.h"
#include "platform/texts/local_texts.h"

namespace Platform {

/// The local implementation of every service, installed for as long as this object lives.
class LocalServices {
public:
    /// Throws when a folder cannot be made or the settings are bad.
    LocalServices(const std::filesystem::path& dataFolder, const std::filesystem::path& userFolder, DeviceFacts facts);
    ~LocalServices();

    DesktopDevice device;
    BuildSettings settings;
    FilePreferences preferences;
    LocalVibrator vibrator;
    LocalServicesCore core;
    HttpRuntimeEndpoint runtime;
    LocalTexts texts;
    FileAnalytics analytics;
    LocalAdvertisements advertisements;
    LocalPublisher publisher;
    LocalSignIn signIn;
    LocalNotifications notifications;
    LocalAchievements achievements;
    LocalStore store;

private:
    ServiceInstallation _installation;
};

}  // namespace Platform
