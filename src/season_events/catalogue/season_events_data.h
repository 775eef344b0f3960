#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "season_events/catalogue/season_event_data.h"

/// The start and end of an event's window placed around a moment, in server epoch seconds.
struct SeasonEventWindow {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

/// Every season event the game can run, and the one that matters now. Events come from `debugJSON`, else from the
/// remote `seasonEventsData`, else, when that list is empty, from the built-in `seasonEvents`.
class SeasonEventsData : public AssetObject {
public:
    /// Chooses the event of the moment and builds its item keys.
    void Setup();
    const Shared<SeasonEventData>& ActiveEvent() const { return _activeEvent; }
    SeasonEventStatusType EventStatus() const { return _eventStatus; }
    /// A fresh copy of the remote event of that key (the last one), or the first built-in one; none when missing.
    Shared<SeasonEventData> GetEventByKey(const std::string& key) const;

    static int GetTimeTillEvent(std::int64_t serverTime, const SeasonPassEventDate& date);
    static int GetTimeTillEventEnd(std::int64_t serverTime, const SeasonPassEventDate& date);
    /// To the end of the window plus the post-event days.
    static int GetClaimPeriodTimeLeft(std::int64_t serverTime, const SeasonPassEventDate& date);
    static int GetEventDurationInDays(std::int64_t serverTime, const SeasonPassEventDate& date);
    /// Whether the end falls in the next year, and whether the start fell in the last one, by months only.
    static std::pair<bool, bool> CheckForYear(int serverMonth, const SeasonPassEventDate& date);
    static SeasonEventWindow WindowAround(std::int64_t serverTime, const SeasonPassEventDate& date);
    /// The status of a window at a moment; `Disabled` when the moment lies outside it and its margins.
    static SeasonEventStatusType StatusAt(std::int64_t serverTime, const SeasonPassEventDate& date, int preEvent,
                                          int postEvent);
    /// The remote text's events, each in full; an event that does not read is logged and left out.
    static std::vector<Shared<SeasonEventData>> ParseRemote(const std::string& text);

    void Describe(Fields& fields) override;

    std::vector<Shared<SeasonEventData>> seasonEvents;
    std::string debugJSON;  ///< Used in place of the remote key when not empty.

private:
    std::string _remoteSeasonEvents;  ///< The remote text, kept when it held events.
    Shared<SeasonEventData> _activeEvent;
    SeasonEventStatusType _eventStatus = SeasonEventStatusType::Disabled;
};
