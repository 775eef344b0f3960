#pragma once

#include <string>
#include <vector>

/// The faults of `content/texts/`: malformed and repeated keys, texts that a language lacks or has in excess,
/// translations with other arguments than the English text, and keys that the sources name but no text defines.
std::vector<std::string> CheckTexts();
