#pragma once

#include <string_view>

namespace Playtest {

/// Compares what a probe found with what a script expects: as numbers or as truth values when both are such, else as
/// texts. Fails for an unknown operator.
bool Holds(std::string_view found, std::string_view operation, std::string_view expected);

}  // namespace Playtest
