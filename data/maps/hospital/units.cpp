// Richard's hospital room. It is only a stage for cutscenes, whose cast comes and goes through a
// pair of sliding doors.
#include "data/lib/area/doors.h"

namespace kalira {
namespace {

// It binds these globals, in this order, and no others.
void prepare() {
  MAP = gameState().map;
  PLAYER = MAP->player;
  bindCast({
      {KALIRA, "kalira"},
      {STEVE, "steve"},
      {TOPSY, "topsy"},
      {RICHARD, "richard_hospital"},
      {MOREY, "morey"},
      {ALLISON, "allison"},
  });
  LAYER_OBJECTS = MAP->getMapLayer("objects");
}

}  // namespace

osprel::Area hospitalArea() {
  const Units scripts = {
      {"scripts/default", prepare},
      {"scripts/init", storeDoorPositions},
  };
  return {"hospital", {scripts}};
}

}  // namespace kalira
