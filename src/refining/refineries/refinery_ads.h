#pragma once

#include "engine/core/action.h"

class CountdownLabel;
class Tracked;

/// The advertisement cool-down that all refineries share, on the device's local clock, and paying with tickets instead.
namespace RefineryAds {

/// Seconds, never negative; 0 while the remote configuration switches the cool-down off.
double RemainingCooldown();
/// Counts the cool-down down on `countdown` ("00 : 59" of 59.5 seconds left; the style is the label's), holding
/// "00 : 00" until it is over, while `owner` lives; then `onEnded` runs.
void FollowCooldown(CountdownLabel& countdown, const Tracked* owner, Action<> onEnded);
/// Counts a watched advertisement and marks the save. True when that began a cool-down, which is then announced.
bool CountWatched();

/// Where tickets paid in place of a refinery's advertisement are tracked.
inline constexpr char TICKET_SPEND_PLACE[] = "Refinery Ad";

}  // namespace RefineryAds
