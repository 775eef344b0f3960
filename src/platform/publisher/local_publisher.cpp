/*
 * Serves remote parameters from a shipped JSON document with overrides laid on top, and answers
 * rating, support and consent requests on the device itself. Initialize loads the shipped values,
 * while Override may be called several times and adds up. What the player was asked or has
 * withdrawn is kept in the preferences, so it outlasts the run.
 */
#include "platform/publisher/local_publisher.h"

#include "engine/assets/content.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/publisher/publisher_preferences.h"
#include "platform/publisher/service_card.h"
#include "platform/settings.h"

namespace Platform {

namespace {

constexpr const char* REMOTE_CONFIGURATION = "remote_config.json";

// Nothing reads the value; the constant exists so that ReserveFolder is called during static
// initialisation.
[[maybe_unused]] const bool RESERVED = Content::ReserveFolder(REMOTE_CONFIGURATION);

}  // namespace

// Both checks come before the first change, so a rejected text leaves earlier overrides as they
// were. With {"a":1,"b":2} shipped, {"b":3} changes b only. An object given as a value replaces
// the shipped one whole, without merging.
void LocalPublisher::Override(std::string_view json) {
    const Parsed<DataNode> parameters = ParseJson(json);
    if (!parameters) throw std::runtime_error("the remote configuration is not JSON: " + parameters.error);
    if (!parameters->IsMap()) throw std::runtime_error("the remote configuration is not a JSON object");
    for (const auto& [key, value] : parameters->Entries()) _overrides.Set(key, value);
}

void LocalPublisher::Initialize(std::string_view applicationKey) {
    std::vector<DataNode> documents = Content::ParseFile(REMOTE_CONFIGURATION);
    // Only the first document counts. Without one the shipped values stay as they were, and the
    // service is still initialised.
    if (!documents.empty()) _shipped = std::move(documents.front());
    _initialized = true;
}

std::optional<std::string> LocalPublisher::RemoteValue(std::string_view key) const {
    const DataNode& value = _overrides.Has(key) ? _overrides[key] : _shipped[key];
    if (value.IsNull()) return std::nullopt;
    // Switches need their own case, as JSON would spell them "true" and "false". Texts are
    // returned without the quotes that JSON would add; a 5 becomes "5".
    if (value.IsBool()) return value.Bool() ? "1" : "0";
    return value.IsString() ? value.Text() : WriteJson(value);
}

void LocalPublisher::ShowRateDialog(int rating) {
    // Counted before the tests, so three calls with cards on give a count of 3 and at most one
    // card.
    ++_rateDialogRequests;
    if (!_showsCards || Preferences().HasKey(PublisherPreferences::ASKED_FOR_RATING)) return;
    // Marked before the player answers, so a dismissed card is not shown again either.
    Preferences().SetInt(PublisherPreferences::ASKED_FOR_RATING, 1);
    ServiceCard::Show("platform/rate_card", Action<bool>::Unowned([](bool accepted) {
                          if (accepted) Device().OpenLink(Settings().Link("store"));
                      }));
}

void LocalPublisher::OpenSupportPage(std::string_view topic) {
    // The topic becomes the link's fragment: "billing" appends "#billing", and an empty topic
    // appends nothing.
    Device().OpenLink(Settings().Link("support") + (topic.empty() ? "" : "#" + std::string(topic)));
}

std::optional<bool> LocalPublisher::ConsentRequired() const {
    // Nothing here knows where the player lives, so the rules apply to everybody.
    return _initialized ? std::optional(true) : std::nullopt;
}

void LocalPublisher::WithdrawConsent() {
    // This is the key that FileAnalytics looks for before each report. It is saved right away
    // instead of waiting for a later save.
    Preferences().SetInt(PublisherPreferences::CONSENT_WITHDRAWN, 1);
    Preferences().Save();
    // A phone's own consent dialog answers the player; without it the button would seem to do nothing.
    if (_showsCards) ServiceCard::Show("platform/consent_card", {});
}

}  // namespace Platform
