// The engine's additions to lists and texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/variables.h"

namespace table {

bool has(const osprel::StringArray& list, std::string_view value);
// The value's place, counted from 1.
std::optional<int> keyOf(const osprel::StringArray& list, std::string_view value);
// The list as a text for the log.
std::string inspect(const osprel::StringArray& list);

}  // namespace table

namespace string {

// The empty text gives one empty piece.
osprel::StringArray split(std::string_view text, char separator);

}  // namespace string
