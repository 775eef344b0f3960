#pragma once

#include <string>
#include <string_view>

#include "engine/data/fields.h"

/// The JSON text of a record, in 7-bit ASCII.
std::string ToJson(RecordView record);

/// Lays a text over a record. Throws when it is no JSON object or holds a value of the wrong type.
void ReadJson(std::string_view text, RecordView record);
