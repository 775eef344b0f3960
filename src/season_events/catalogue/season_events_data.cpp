/*
 * Finds the season event that is about to start, running or just over, and answers questions about
 * its dates. Setup takes its candidates from the remote text, or from the built-in list when that
 * text yields no entries, and keeps the first whose window around the server time is not Disabled.
 * The status and the timers share WindowAround, which turns a date without a year into two
 * moments. GetEventByKey relies on the text stored by Setup, so Setup has to run first for remote
 * events to be found.
 */
#include "season_events/catalogue/season_events_data.h"
#include "persistence/stored_values.h"

#include "engine/core/date_time.h"
#include "engine/data/fields.h"
#include "season_events/catalogue/season_events_remote.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

REGISTER_ASSET(SeasonEventsData);

namespace {

std::int64_t MidnightOf(int year, int month, int day) {
    // A day beyond the month's length is the month's last day.
    const int lastDay = DateTime::DaysInMonth(year, month);
    // A day below 1 becomes the 1st; 31 February 2025 becomes 28 February.
    return DateTime(year, month, std::clamp(day, 1, lastDay)).ToUnixSeconds();
}

std::int64_t ServerTime() {
    // Without a game manager the time is 0, the start of 1970.
    return GameManager::I ? GameManager::I->ServerEpochTime() : 0;
}

int PostEvent() {
    return Remotes::Config().seasonEventEpochPostEvent;
}

}  // namespace

std::pair<bool, bool> SeasonEventsData::CheckForYear(int serverMonth, const SeasonPassEventDate& date) {
    // Take an event from November to February. In December its end lies in the next year; in
    // January its start lies in the last one. In June neither holds, so the window's start is the
    // coming November and its end the past February.
    const bool wrap = date.endMonth < date.startMonth;
    const bool endNextYear = wrap && serverMonth >= date.startMonth;
    const bool startLastYear = wrap && serverMonth < date.startMonth && serverMonth <= date.endMonth;
    return {endNextYear, startLastYear};
}

SeasonEventWindow SeasonEventsData::WindowAround(std::int64_t serverTime, const SeasonPassEventDate& date) {
    const DateTime now = DateTime::FromUnixSeconds(serverTime);
    const auto [endNextYear, startLastYear] = CheckForYear(now.Month(), date);
    const int year = now.Year();
    return {.start = MidnightOf(startLastYear ? year - 1 : year, date.startMonth, date.startDay),
            .end = MidnightOf(endNextYear ? year + 1 : year, date.endMonth, date.endDay)};
}

SeasonEventStatusType SeasonEventsData::StatusAt(std::int64_t now, const SeasonPassEventDate& date, int preEvent,
                                                 int postEvent) {
    const SeasonEventWindow window = WindowAround(now, date);
    // The start belongs to the event and the end does not, while both outer periods include their
    // last second. The tests also work between two runs of an event over New Year, when the
    // window's end lies before its start: the time is then compared with the coming start and the
    // past end.
    if (now < window.start && window.start - now <= preEvent) return SeasonEventStatusType::Preevent;
    if (window.start <= now && now < window.end) return SeasonEventStatusType::Active;
    if (window.end <= now && now - window.end <= postEvent) return SeasonEventStatusType::Postevent;
    return SeasonEventStatusType::Disabled;
}

int SeasonEventsData::GetTimeTillEvent(std::int64_t serverTime, const SeasonPassEventDate& date) {
    return Saturate(WindowAround(serverTime, date).start - serverTime);
}

int SeasonEventsData::GetTimeTillEventEnd(std::int64_t serverTime, const SeasonPassEventDate& date) {
    return Saturate(WindowAround(serverTime, date).end - serverTime);
}

int SeasonEventsData::GetClaimPeriodTimeLeft(std::int64_t serverTime, const SeasonPassEventDate& date) {
    // Uses the same period as the Postevent status. With 100 seconds to the end and a period of
    // 3600, 3700 are left.
    return SaturatingSum(GetTimeTillEventEnd(serverTime, date), PostEvent());
}

int SeasonEventsData::GetEventDurationInDays(std::int64_t serverTime, const SeasonPassEventDate& date) {
    const int year = DateTime::FromUnixSeconds(serverTime).Year();
    const std::int64_t start = MidnightOf(year, date.startMonth, date.startDay);
    // Counts from a start in the current year instead of using WindowAround, whose end can precede
    // its start. From 20 December to 10 January this gives 21 days.
    const std::int64_t end = MidnightOf(date.endMonth < date.startMonth ? year + 1 : year, date.endMonth, date.endDay);
    return static_cast<int>((end - start) / 86400);
}

std::vector<Shared<SeasonEventData>> SeasonEventsData::ParseRemote(const std::string& text) {
    std::vector<Shared<SeasonEventData>> events;
    for (const SeasonEventRemoteData& remote : ReadRemoteSeasonEvents(text)) {
        // Entries that cannot be read are left out, so the result can be shorter than the remote
        // list.
        if (auto event = ReadRemoteEvent(remote)) events.push_back(std::move(*event));
    }
    return events;
}

void SeasonEventsData::Setup() {
    // A filled debugJSON replaces the remote configuration.
    const std::string& text = debugJSON.empty() ? Remotes::Config().seasonEventsData : debugJSON;
    const std::vector<SeasonEventRemoteData> remote = ReadRemoteSeasonEvents(text);
    // Stored only if it held entries; an empty value sends GetEventByKey to the built-in list.
    _remoteSeasonEvents = remote.empty() ? "" : text;
    _activeEvent = nullptr;
    _eventStatus = SeasonEventStatusType::Disabled;

    const std::int64_t now = ServerTime();
    const int pre = Remotes::Config().seasonEventEpochPreEvent;
    const auto choose = [&](const SeasonPassEventDate& date) {
        // Each call overwrites the status, so after a search without a match it is Disabled from
        // the last date tried.
        _eventStatus = StatusAt(now, date, pre, PostEvent());
        return _eventStatus != SeasonEventStatusType::Disabled;
    };
    if (remote.empty()) {
        // List order decides: an earlier event in its Postevent period is taken before a later one
        // that is Active.
        for (const Shared<SeasonEventData>& event : seasonEvents) {
            if (event && choose(event->eventDate)) {
                _activeEvent = event;
                break;
            }
        }
    } else {
        for (const SeasonEventRemoteData& entry : remote) {
            const std::optional<SeasonPassEventDate> date = ReadRemoteEventDate(entry);
            // The date is read first, so the full record is built only for an entry whose time has
            // come.
            if (!date || !choose(*date)) continue;
            if (auto event = ReadRemoteEvent(entry)) {
                _activeEvent = std::move(*event);
                break;
            }
            // The date matched but the record could not be read. Without this reset the status
            // would report an event while _activeEvent is null.
            _eventStatus = SeasonEventStatusType::Disabled;
        }
    }
    if (_activeEvent) _activeEvent->SetupKeys();
}

Shared<SeasonEventData> SeasonEventsData::GetEventByKey(const std::string& key) const {
    if (!_remoteSeasonEvents.empty()) {
        const std::vector<SeasonEventRemoteData> remote = ReadRemoteSeasonEvents(_remoteSeasonEvents);
        // Searches from the end, so the last of several entries with the same key wins. If that
        // one cannot be read the result is null, and earlier duplicates are not tried.
        for (auto entry = remote.rbegin(); entry != remote.rend(); ++entry) {
            if (entry->k != key) continue;
            auto event = ReadRemoteEvent(*entry);
            return event ? *event : nullptr;
        }
        // While remote events are in use, an unknown key is not looked up in the built-in list.
        return nullptr;
    }
    for (const Shared<SeasonEventData>& event : seasonEvents) {
        if (event && event->key == key) return event;
    }
    return nullptr;
}

void SeasonEventsData::Describe(Fields& fields) {
    fields("seasonEvents", seasonEvents);
    fields.Optional("debugJSON", debugJSON);
}
