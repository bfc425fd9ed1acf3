// What the profile remembers of each map: the secrets found, and the stations already seen.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// Both hold entries "<map>|<object id>".
inline constexpr Name PROFILE_LEVELS_SECRETS_FOUND = "LevelsSecretsFound";
inline constexpr Name PROFILE_MAPS_NEW_MAP_ITEMS = "MapsNewMapItems";
inline constexpr Name SECRET_SCORE_CONTEXT = "secret";

// Records the secret, the first time it is found.
void activateSecret(const Object& map_object);

// Highlights, one after the other, the stations that the player has not seen on this map before.
void updateMapsNewMapItems();

}  // namespace kalira
