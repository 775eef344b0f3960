/*
 * Does arithmetic on time spans and calendar moments as counts of 100 ns ticks, and supplies the
 * current time. Calendar questions turn a moment into days since 1970 and leave the rules for
 * years and months to std::chrono. The current time and the zone offset come from one shared clock
 * state, the system's or a simulated one, so conversions to and from local time follow a
 * simulation too.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/math/scalar.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

std::chrono::year_month_day CalendarDate(DateTime moment) {
    // The difference is a whole number of days, so the truncation in Days() loses nothing before
    // 1970 either: 31 December 1969 gives -1.
    return std::chrono::sys_days(std::chrono::days((moment.Date() - DateTime::UNIX_EPOCH).Days()));
}

TimeSpan Saturated(bool negative) {
    return TimeSpan(Math::ToLong(negative ? -Math::INFINITE : Math::INFINITE));
}

struct ClockState {
    bool simulated = false;
    DateTime simulatedNow;
    TimeSpan simulatedOffset;
    TimeSpan shift;
};

ClockState deviceClock;

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    std::int64_t ticks = 0;
    // Rounding comes before scaling: 1.5 becomes 2, which is 20,000 ticks. The checked product
    // catches lengths that fit as milliseconds but not as ticks.
    const bool overflow = __builtin_mul_overflow(Math::ToLong(std::round(milliseconds)), TICKS_PER_MILLISECOND, &ticks);
    return overflow ? Saturated(milliseconds < 0) : TimeSpan(ticks);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(seconds * 1000);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromSeconds(minutes * 60);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromMinutes(hours * 60);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromHours(days * 24);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both sides have the same sign, so the left one tells which limit
    // to take.
    return __builtin_add_overflow(_ticks, other._ticks, &sum) ? Saturated(_ticks < 0) : TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(_ticks, other._ticks, &difference) ? Saturated(_ticks < 0) : TimeSpan(difference);
}

TimeSpan TimeSpan::operator*(double factor) const {
    return TimeSpan(Math::ToLong(std::round(static_cast<double>(_ticks) * factor)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto moment = FromParts(year, month, day, hour, minute, second);
    if (!moment) throw std::out_of_range("No such date or time");
    *this = *moment;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The day is checked last because DaysInMonth needs a valid month. 29 February passes for 2024
    // and fails for 2023.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)))
        return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return UNIX_EPOCH + TimeSpan(static_cast<int>(date.time_since_epoch().count()), hour, minute, second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UNIX_EPOCH.AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UNIX_EPOCH.AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::UtcNow() {
    return DeviceClock::UtcNow();
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarDate(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDate(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDate(*this).day()));
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// The calendar starts on a Monday.
DayOfWeek DateTime::GetDayOfWeek() const {
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Ticks are never negative, so each division rounds down: half a second before 1970 gives -1,
    // and ToUnixMilliseconds adds 500 to -1000 for -500.
    return _ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH._ticks / TimeSpan::TICKS_PER_SECOND;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnixSeconds() * 1000 + Millisecond();
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0 with January as 0, in 64 bits so that no count overflows. 31
    // January 2023 plus one month is 24,277, which splits into year 2023 and month 2, and the day
    // is cut to 28.
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
    if (months < 12) return MIN;
    if (months >= 10'000 * 12) return MAX;
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, Math::Min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    // 10,000 years already pass either end of the calendar, so the clamp changes no result and
    // keeps the product within int.
    return AddMonths(Math::Clamp(count, -10'000, 10'000) * 12);
}
DateTime DateTime::ToLocalTime() const {
    return *this + DeviceClock::UtcOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset is looked up by UTC, which is not known yet, so the local time serves as a first
    // guess. Where clocks go from +1 to +2 hours at 01:00 UTC, local 01:30 first gets +2, the
    // estimate 23:30 then gets +1, and the result is 00:30.
    const DateTime estimate = *this - DeviceClock::UtcOffset(*this);
    return *this - DeviceClock::UtcOffset(estimate);
}

namespace DeviceClock {

DateTime UtcNow() {
    if (deviceClock.simulated) return deviceClock.simulatedNow + deviceClock.shift;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UNIX_EPOCH + TimeSpan(sinceEpoch.count()) + deviceClock.shift;
}

TimeSpan UtcOffset(DateTime utc) {
    if (deviceClock.simulated) return deviceClock.simulatedOffset;
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND) : TimeSpan();
}

void Simulate(DateTime utcNow, TimeSpan utcOffset) {
    // The empty last member drops the shift of earlier Advance calls, so the clock starts exactly
    // at utcNow.
    deviceClock = {true, utcNow, utcOffset, {}};
}
void Advance(TimeSpan span) {
    deviceClock.shift += span;
}
bool Simulated() {
    return deviceClock.simulated;
}
void UseSystemClock() {
    deviceClock = {};
}

}  // namespace DeviceClock
