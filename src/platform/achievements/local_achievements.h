#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/achievements/achievements.h"

namespace Platform {

class AchievementListing;
class DeviceService;

/// The achievements of the machine user's local platform accounts (those of `SignIn()`), in one JSON file in the
/// user's folder beside the accounts, outside any game's data folder. The first report of 100 for an id shows a banner
/// over the game.
class LocalAchievements final : public AchievementService, public Tracked {
public:
    static constexpr char FILE_NAME[] = "platform-achievements.json";

    /// The user folder comes from the device service when first needed.
    explicit LocalAchievements(const DeviceService& device) : _device(device) {}

    bool IsConnected() const override;
    void ReportProgress(const std::string& id, double percent, Action<bool> onReported) override;
    void LoadAchievements(Action<std::vector<PlatformAchievement>> onLoaded) override;
    void ShowAchievements() override;

    /// The progress held for the signed-in account; none while signed out or never reported.
    std::optional<double> Progress(const std::string& id) const;
    /// Banners shown in this run.
    int BannersShown() const { return _bannersShown; }

private:
    using Account = std::map<std::string, PlatformAchievement>;

    std::optional<std::string> SignedInUser() const;
    /// Answers whether the report was taken.
    bool Record(const std::string& id, double percent);
    /// As the file holds them now: another device of the user may have written it.
    std::map<std::string, Account> Read() const;
    void Write(const std::map<std::string, Account>& accounts) const;
    void ShowBanner(const std::string& id);
    const AchievementListing& Listing() const;

    std::filesystem::path File() const;

    const DeviceService& _device;
    /// A damaged file is logged once.
    mutable bool _damageLogged = false;
    int _bannersShown = 0;
};

}  // namespace Platform
