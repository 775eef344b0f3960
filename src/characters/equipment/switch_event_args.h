#pragma once

#include "engine/core/ref.h"

class Armor;
class Tool;

namespace Pawns {

/// The tool in hand before and after a switch; either may be absent.
struct ToolSwitchEventArgs {
    Ref<Tool> Old;
    Ref<Tool> New;
};

/// The armor piece of one type before and after a switch.
struct ArmorSwitchEventArgs {
    Ref<Armor> Old;
    Ref<Armor> New;
};

}  // namespace Pawns
