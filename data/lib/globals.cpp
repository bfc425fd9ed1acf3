/*
 * Sets the globals for a map; bindMapGlobals() must run before bindCast(), which looks its ids up
 * through MAP.
 */
#include "data/lib/globals.h"

namespace kalira {

void bindMapGlobals() {
  MAP = gameState().map;
  PLAYER = MAP->player;
  LAYER_OBJECTS = MAP->getMapLayer("objects");
  LAYER_HOME = MAP->getMapLayer("home");
}

void bindCast(std::initializer_list<CastEntry> cast) {
  for (const CastEntry& entry : cast) entry.role = MAP->getMapObject(entry.id);
}

}  // namespace kalira
