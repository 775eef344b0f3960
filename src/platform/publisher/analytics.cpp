/*
 * Turns each kind of game event into an AnalyticsReport, a fixed event name with named values, and
 * hands it to the virtual Send that a derived service implements. Nothing is stored, checked or
 * filtered here, so such rules belong in Send. The reports for items, currency and tagged levels
 * are built by three shared helpers, which keeps the value names alike within each family. Event
 * and value names are part of the transported data: renaming one changes what a reader of the
 * reports finds.
 */
#include "platform/publisher/analytics.h"

namespace Platform {

namespace {

using std::string;

// The context stays one nested dictionary under "context", so its keys cannot collide with "item",
// "owned" or "source".
AnalyticsReport ItemReport(string name, std::string_view item, int owned, ItemSource source,
                           AnalyticsDictionary context) {
    // The source travels as its enum number, from Free as 1 to InAppPurchase as 5; SoftCurrency,
    // for instance, is sent as 3. Reordering ItemSource would change the meaning of the numbers
    // sent.
    return {std::move(name),
            {{"item", string(item)},
             {"owned", owned},
             {"source", static_cast<int>(source)},
             {"context", std::move(context)}}};
}

// Amounts are passed on as given. The direction is told by the event name alone, so an outcome of
// 50 is reported as 50 unless the caller negates it.
AnalyticsReport CurrencyReport(string name, int amount, int total, std::string_view place) {
    return {std::move(name), {{"amount", amount}, {"total", total}, {"place", string(place)}}};
}

// Used by the tagged forms of level start and completion, so both carry the same six values.
AnalyticsReport LevelReport(string name, std::string_view tag, int level, int score, std::string_view extra, int number,
                            std::string_view extra2) {
    return {std::move(name),
            {{"tag", string(tag)},
             {"level", level},
             {"score", score},
             {"extra", string(extra)},
             {"number", number},
             {"extra2", string(extra2)}}};
}

}  // namespace

// Text is only a view of the caller's characters. Here and below, string(...) makes the copy that
// the report owns, so an implementation of Send may keep it after the call.
void AnalyticsService::TrackEvent(Text name) {
    Send({string(name), {}});
}

// A lone text is sent as "text1". Parameters that an overload lacks are left out of the report,
// while an empty text that was passed is still sent.
void AnalyticsService::TrackEvent(Text name, Text text) {
    Send({string(name), {{"text1", string(text)}}});
}

void AnalyticsService::TrackEvent(Text name, Text text1, Text text2) {
    Send({string(name), {{"text1", string(text1)}, {"text2", string(text2)}}});
}

// The argument types choose the overload: ("kill", 3, 7, "bow") comes here and yields int1=3,
// int2=7, text1="bow".
void AnalyticsService::TrackEvent(Text name, int number1, int number2, Text text) {
    Send({string(name), {{"int1", number1}, {"int2", number2}, {"text1", string(text)}}});
}

// With one number and two texts, ("kill", 3, "bow", "cave") yields int1=3, text1="bow",
// text2="cave" and no "int2".
void AnalyticsService::TrackEvent(Text name, int number, Text text1, Text text2) {
    Send({string(name), {{"int1", number}, {"text1", string(text1)}, {"text2", string(text2)}}});
}

void AnalyticsService::TrackEvent(Text name, int number1, int number2, Text text1, Text text2) {
    Send({string(name), {{"int1", number1}, {"int2", number2}, {"text1", string(text1)}, {"text2", string(text2)}}});
}

// Has a name of its own because of the leading tag, which is sent under "tag" ahead of the usual
// four parameters.
void AnalyticsService::TrackTagEvent(Text name, Text tag, int number1, int number2, Text text1, Text text2) {
    Send({string(name),
          {{"tag", string(tag)},
           {"int1", number1},
           {"int2", number2},
           {"text1", string(text1)},
           {"text2", string(text2)}}});
}

void AnalyticsService::TrackApplicationLoaded() {
    Send({"application_loaded", {}});
}

void AnalyticsService::TrackException(Text message) {
    Send({"exception", {{"message", string(message)}}});
}

// "extra" is present even when the caller relies on its default, and is then an empty text.
void AnalyticsService::TrackRewardedOffer(Text placement, Text extra) {
    Send({"rewarded_offer", {{"placement", string(placement)}, {"extra", string(extra)}}});
}

void AnalyticsService::TrackPurchase(Text productId, Text receipt) {
    Send({"purchase", {{"product", string(productId)}, {"receipt", string(receipt)}}});
}

void AnalyticsService::TrackItem(Text item, int owned, ItemSource source, AnalyticsDictionary context) {
    Send(ItemReport("item", item, owned, source, std::move(context)));
}

// Differs from TrackItem in the event name only; the values have the same names and order.
void AnalyticsService::TrackItemLoss(Text item, int owned, ItemSource source, AnalyticsDictionary context) {
    Send(ItemReport("item_loss", item, owned, source, std::move(context)));
}

void AnalyticsService::TrackSoftIncome(int amount, int total, Text place) {
    Send(CurrencyReport("soft_income", amount, total, place));
}

void AnalyticsService::TrackSoftOutcome(int amount, int total, Text place) {
    Send(CurrencyReport("soft_outcome", amount, total, place));
}

void AnalyticsService::TrackHardIncome(int amount, int total, Text place) {
    Send(CurrencyReport("hard_income", amount, total, place));
}

void AnalyticsService::TrackHardOutcome(int amount, int total, Text place) {
    Send(CurrencyReport("hard_outcome", amount, total, place));
}

void AnalyticsService::TrackLevelStarted(int level) {
    Send({"level_started", {{"level", level}}});
}

// Shares the event name "level_started" with the short form above, which sends "level" alone.
// Whoever reads the reports must therefore accept both shapes.
void AnalyticsService::TrackLevelStarted(Text tag, int level, int score, Text extra, int number, Text extra2) {
    Send(LevelReport("level_started", tag, level, score, extra, number, extra2));
}

void AnalyticsService::TrackLevelFailed(int level, int score) {
    Send({"level_failed", {{"level", level}, {"score", score}}});
}

void AnalyticsService::TrackLevelCompleted(int level, int score) {
    Send({"level_completed", {{"level", level}, {"score", score}}});
}

// As with the start, "level_completed" comes in two shapes: level and score alone, or all six
// values of LevelReport.
void AnalyticsService::TrackLevelCompleted(Text tag, int level, int score, Text extra, int number, Text extra2) {
    Send(LevelReport("level_completed", tag, level, score, extra, number, extra2));
}

void AnalyticsService::TrackStageStarted(int stage) {
    Send({"stage_started", {{"stage", stage}}});
}

void AnalyticsService::TrackStageFailed(int stage, int score) {
    Send({"stage_failed", {{"stage", stage}, {"score", score}}});
}

void AnalyticsService::TrackStageCompleted(int stage, int score) {
    Send({"stage_completed", {{"stage", stage}, {"score", score}}});
}

void AnalyticsService::TrackChunkStarted(Text chunk, int sequenceNumber) {
    Send({"chunk_started", {{"chunk", string(chunk)}, {"sequence", sequenceNumber}}});
}

// Neither this report nor the one for completion names the chunk; only "chunk_started" carries the
// chunk and its sequence number.
void AnalyticsService::TrackChunkFailed() {
    Send({"chunk_failed", {}});
}

void AnalyticsService::TrackChunkCompleted() {
    Send({"chunk_completed", {}});
}

}  // namespace Platform
