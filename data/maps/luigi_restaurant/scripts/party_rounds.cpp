// What Luigi and Morey do in the background of the party that opens day 9.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

StepList untilDorotheaHasSpoken() {
  return holdWhile([] { return DOROTHEA->getVariable<Bool>(DOROTHEA_SPEAKING)->value; });
}

StepList playTheHost(double seconds) {
  return {
      pose(LUIGI, "gesturing", "ecstatic"),
      poseLoop(LUIGI,
               {
                   {"gesturing", "ecstatic", "ecstatic"},
                   {"positive", "happy", "happy"},
                   {"welcoming", "ecstatic", "ecstatic"},
               },
               {0.5, 2}),
      pauseFor(seconds),
  };
}

StepList moveOn(const Route& route) {
  return {cutTrack(LUIGI), halt(LUIGI), face(LUIGI, "happy"), walkAndWait(LUIGI, route)};
}

StepList serveGlass(Name id, Position2 at) {
  return {pauseFor(0.5), putDown(id, "champagne_glass", at)};
}

// From the aisle between the tables.
StepList backToHisPost() {
  return {
      walkAndWait(MOREY, {{702, OWN_Y}, {702, 883}, {1434, 883}, {1434, 843}}),
      animate(MOREY, "MoreyWorkingU"),
  };
}

}  // namespace

// Loaded to loop, and on a director object: each pose loop clears Luigi's own interpreter.
StepList luigiMingle() {
  return {
      playTheHost(5),
      moveOn({{1143, 575}, {1143, 460}, {879, 460}}),
      playTheHost(3),
      untilDorotheaHasSpoken(),
      moveOn({{879, 535}}),
      playTheHost(5),
      moveOn({{1163, 535}, {1163, 575}, {1305, 575}}),
  };
}

// Two glasses to one table, and later a third to the other.
StepList moreyServingChampagne() {
  return {
      pose(MOREY, "waiter_serving_U", "neutral"),
      gait(MOREY, "MoreyWalkWaiterChampagne"),
      walkAndWait(MOREY, {{1434, 883}, {702, 883}, {702, 657}, {852, 657}}),
      serveGlass("champagne01", {900, 551}),
      walkAndWait(MOREY, {{812, 657}}),
      serveGlass("champagne02", {860, 551}),
      backToHisPost(),

      untilDorotheaHasSpoken(),
      pauseFor(0.5),
      walkAndWait(MOREY, {{1434, 883}, {702, 883}, {702, 459}, {737, 459}}),
      serveGlass("champagne03", {785, 353}),
      backToHisPost(),
  };
}

}  // namespace kalira::luigi_restaurant
