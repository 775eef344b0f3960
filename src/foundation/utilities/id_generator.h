#pragma once

#include <string>

namespace IdGenerator {

/// A random identifier of letters and digits.
std::string Generate(int length);

}  // namespace IdGenerator
