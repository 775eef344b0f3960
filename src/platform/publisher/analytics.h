#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

enum class ItemSource { Free = 1, Advertisement, SoftCurrency, HardCurrency, InAppPurchase };

/// Named facts about the player that accompany an item report: texts, and numbers as integers.
using AnalyticsDictionary = std::vector<std::pair<std::string, std::variant<std::int64_t, std::string>>>;

/// One report as it is transported: a name and named values.
struct AnalyticsReport {
    using Value = std::variant<std::int64_t, std::string, AnalyticsDictionary>;

    std::string name;
    std::vector<std::pair<std::string, Value>> values;
};

/// Reports to the publisher's analytics. Fire and forget, main thread only.
class AnalyticsService {
public:
    using Text = std::string_view;

    virtual ~AnalyticsService() = default;

    /// An event's parameters are transported as "int1", "int2", "text1" and "text2".
    void TrackEvent(Text name);
    void TrackEvent(Text name, Text text);
    void TrackEvent(Text name, Text text1, Text text2);
    void TrackEvent(Text name, int number1, int number2, Text text);
    void TrackEvent(Text name, int number, Text text1, Text text2);
    void TrackEvent(Text name, int number1, int number2, Text text1, Text text2);
    void TrackTagEvent(Text name, Text tag, int number1, int number2, Text text1, Text text2);

    void TrackApplicationLoaded();
    void TrackException(Text message);
    void TrackRewardedOffer(Text placement, Text extra = {});
    /// A store purchase that the game granted, with the store's receipt of the payment.
    void TrackPurchase(Text productId, Text receipt);

    void TrackItem(Text item, int owned, ItemSource source, AnalyticsDictionary context);
    void TrackItemLoss(Text item, int owned, ItemSource source, AnalyticsDictionary context);

    void TrackSoftIncome(int amount, int total, Text place);
    void TrackSoftOutcome(int amount, int total, Text place);
    void TrackHardIncome(int amount, int total, Text place);
    void TrackHardOutcome(int amount, int total, Text place);

    void TrackLevelStarted(int level);
    void TrackLevelStarted(Text tag, int level, int score, Text extra, int number, Text extra2);
    void TrackLevelFailed(int level, int score);
    void TrackLevelCompleted(int level, int score);
    void TrackLevelCompleted(Text tag, int level, int score, Text extra, int number, Text extra2);
    void TrackStageStarted(int stage);
    void TrackStageFailed(int stage, int score);
    void TrackStageCompleted(int stage, int score);
    void TrackChunkStarted(Text chunk, int sequenceNumber);
    void TrackChunkFailed();
    void TrackChunkCompleted();

protected:
    virtual void Send(AnalyticsReport report) = 0;
};

AnalyticsService& Analytics();

}  // namespace Platform
