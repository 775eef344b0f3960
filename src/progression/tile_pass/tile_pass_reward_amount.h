#pragma once

#include <string>

#include "engine/core/ref.h"

class Text;
class Tracked;

namespace Qivra::TilePass {

/// Writes a reward's amount into `label` at once, and the inline icon of its sheet ("Ticket", or a resource's) before
/// it once the sheet has loaded: "<sprite> 25". `current` is the caller's count of the rewards it has shown, raised
/// before each: a sheet that arrives once it has moved on, or that `owner` does not outlive, writes nothing.
void ShowRewardAmount(Tracked* owner, const Ref<Text>& label, const int& current, const std::string& sheet, int value);

}  // namespace Qivra::TilePass
