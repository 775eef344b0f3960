/*
 * Keeps one pointer to the service set in force and answers every global accessor from it. A
 * `ServiceInstallation` puts its own set there and restores the earlier one when it ends, so
 * installations nest. Both steps also renew the interface's translator, which depends on whether a
 * set is installed.
 */
#include "platform/services.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/text/translator.h"
#include "platform/achievements/achievements.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/device/vibrator.h"
#include "platform/notifications/notifications.h"
#include "platform/publisher/advertisements.h"
#include "platform/publisher/analytics.h"
#include "platform/publisher/publisher.h"
#include "platform/runtime/runtime_endpoint.h"
#include "platform/services_core.h"
#include "platform/settings.h"
#include "platform/signin/sign_in.h"
#include "platform/store/store.h"
#include "platform/texts/texts.h"

namespace Platform {

namespace {

// Points into a living `ServiceInstallation`; null outside of any.
const ServiceSet* installed = nullptr;

const ServiceSet& Installed() {
    if (!installed) throw std::logic_error("No platform services are installed");
    return *installed;
}

/// Lets the interface's own texts follow the installed text service.
void InstallTranslator() {
    // With nothing installed the translator keeps its default state, because `Texts()` would throw
    // if it were called then.
    Translator translator;
    if (installed) {
        translator.translate = [](std::string_view key) { return Localize(key); };
        translator.knows = [](std::string_view key) { return Texts().Has(key); };
    }
    Translator::Install(std::move(translator));
}

}  // namespace

// `_services` is declared before `_previous`, so the copy is complete before its address is
// installed. The copy holds references only: the services themselves must outlive the
// installation.
ServiceInstallation::ServiceInstallation(const ServiceSet& services)
    : _services(services), _previous(std::exchange(installed, &_services)) {
    InstallTranslator();
}

ServiceInstallation::~ServiceInstallation() {
    // Installations have to end in reverse order. With A and then B installed, ending B brings
    // back A, and ending A brings back null.
    installed = _previous;
    InstallTranslator();
}

const BuildSettings& Settings() {
    return Installed().settings;
}

AchievementService& Achievements() {
    return Installed().achievements;
}

DeviceService& Device() {
    return Installed().device;
}

PreferenceStore& Preferences() {
    return Installed().preferences;
}

VibratorService& Vibrator() {
    return Installed().vibrator;
}

ServicesCore& Core() {
    return Installed().core;
}

RuntimeEndpoint& Runtime() {
    return Installed().runtime;
}

TextService& Texts() {
    return Installed().texts;
}

AnalyticsService& Analytics() {
    return Installed().analytics;
}

AdvertisementService& Advertisements() {
    return Installed().advertisements;
}

PublisherService& Publisher() {
    return Installed().publisher;
}

SignInService& SignIn() {
    return Installed().signIn;
}

NotificationService& Notifications() {
    return Installed().notifications;
}

StoreService& Store() {
    return Installed().store;
}

}  // namespace Platform
