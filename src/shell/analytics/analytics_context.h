#pragma once

#include <string>

#include "engine/core/action.h"
#include "platform/publisher/analytics.h"

namespace Analytics {

/// The snapshot of the player's progress that accompanies most events. It is delivered once the player's equipment
/// has been looked up, which may take some frames.
class AnalyticsContext {
public:
    using TextCallback = Action<const std::string&>;

    static void ShortContext(TextCallback onReady);
    /// The short context without its home-planet members.
    static void ShortContextDictionary(Action<const Platform::AnalyticsDictionary&> onReady);
    /// The short context with every resource held.
    static void FullContext(TextCallback onReady);

    /// Sends an event with these parameters and the short context after them.
    template <class... Parameters>
    static void TrackWithShortContext(const char* name, Parameters... parameters) {
        ShortContext(TextCallback::Unowned(
            [=](const std::string& context) { Platform::Analytics().TrackEvent(name, parameters..., context); }));
    }
    template <class... Parameters>
    static void TrackWithFullContext(const char* name, Parameters... parameters) {
        FullContext(TextCallback::Unowned(
            [=](const std::string& context) { Platform::Analytics().TrackEvent(name, parameters..., context); }));
    }
};

}  // namespace Analytics
