#pragma once

namespace Platform {

class AchievementService;
class AdvertisementService;
class AnalyticsService;
class DeviceService;
class NotificationService;
class PreferenceStore;
class PublisherService;
class RuntimeEndpoint;
class ServicesCore;
class SignInService;
class StoreService;
class TextService;
class VibratorService;
struct BuildSettings;

/// A choice of one implementation for each service.
struct ServiceSet {
    const BuildSettings& settings;
    DeviceService& device;
    PreferenceStore& preferences;
    VibratorService& vibrator;
    ServicesCore& core;
    RuntimeEndpoint& runtime;
    TextService& texts;
    AnalyticsService& analytics;
    AdvertisementService& advertisements;
    PublisherService& publisher;
    SignInService& signIn;
    NotificationService& notifications;
    AchievementService& achievements;
    StoreService& store;
};

/// Makes a set the one that `Publisher()`, `Device()` and the others answer, for as long as it lives.
/// Without an installation they throw.
class ServiceInstallation {
public:
    explicit ServiceInstallation(const ServiceSet& services);
    ServiceInstallation(const ServiceInstallation&) = delete;
    ServiceInstallation& operator=(const ServiceInstallation&) = delete;
    ~ServiceInstallation();

private:
    ServiceSet _services;
    const ServiceSet* _previous;
};

}  // namespace Platform
