#pragma once

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/publisher/analytics.h"

namespace Platform {

class PreferenceStore;

/// Appends each report to a file as a line of JSON, unless the player has withdrawn consent.
class FileAnalytics final : public AnalyticsService {
public:
    /// A file that has grown large is moved aside, in place of the one moved aside before.
    FileAnalytics(const std::filesystem::path& file, const PreferenceStore& preferences);

    /// How many reports of a name this run has sent.
    int Count(std::string_view name) const;
    /// The latest of them as JSON, without the time: `{"event":"kill","int1":3,...}`. Empty when there is none.
    std::string Last(std::string_view name) const;

private:
    struct Tally {
        int count = 0;
        std::string last;
    };

    void Send(AnalyticsReport report) override;

    const PreferenceStore& _preferences;
    std::ofstream _stream;
    std::map<std::string, Tally, std::less<>> _tallies;
};

}  // namespace Platform
