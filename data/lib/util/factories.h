// Making map objects. Each goes on the layer "objects", and to the default position unless both x
// and y are given.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Position2 DEFAULT_POSITION{800, 600};

// A taken id gives that object, moved and shown.
Object createCharacter(Name data_object, Name id, std::optional<int> x = {},
                       std::optional<int> y = {});

// A taken id logs an error and gives that object as it is.
Object createInteractable(Name data_object, Name id, std::optional<int> x = {},
                          std::optional<int> y = {});

// A picture of two characters together, also left in `special`. A taken id gives none.
Object createSpecial(Name image, Name id, std::optional<int> x = {}, std::optional<int> y = {});

// The image is "<levelName>.<texName>/<itemName>".
struct PropRecord {
  std::optional<String> levelName;
  std::optional<String> itemName;
  std::optional<String> itemId;   // absent: itemName
  std::optional<String> texName;  // absent: levelName
};

// A plain picture. A taken id gives none. The record gets its defaults written into it.
Object createPropItem(PropRecord& record, std::optional<int> x = {}, std::optional<int> y = {});
Object createPropItem(PropRecord&& record, std::optional<int> x = {}, std::optional<int> y = {});

// A "Generic" map object with nothing set. A taken id gives none.
Object createGeneric(Name id);

}  // namespace kalira
