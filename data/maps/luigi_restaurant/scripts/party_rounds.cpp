// What Luigi and Morey do in the background of the party that opens day 9.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

StepList untilDorotheaHasSpoken() {
  return holdWhile([] { return DOROTHEA->getVariable<Bool>(DOROTHEA_SPEAKING)->value; });
}

StepList playTheHost() {
  return together({
      pose(LUIGI, "gesturing", "ecstatic"),
      poseLoop(LUIGI,
               {
                   {"gesturing", "ecstatic", "ecstatic"},
                   {"positive", "happy", "happy"},
                   {"welcoming", "ecstatic", "ecstatic"},
               },
               {0.5, 2}),
  });
}

StepList moveOn(const Route& route) {
  return {together({cutTrack(LUIGI), halt(LUIGI), face(LUIGI, "happy"), walk(LUIGI, route)}),
          untilStill(LUIGI)};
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
      playTheHost(),
      pauseFor(5),
      moveOn({{1143, 575}, {1143, 460}, {879, 460}}),
      together({playTheHost(), pauseFor(3)}),
      untilDorotheaHasSpoken(),
      moveOn({{879, 535}}),
      together({playTheHost(), pauseFor(5)}),
      moveOn({{1163, 535}, {1163, 575}, {1305, 575}}),
  };
}

// Two glasses to one table, and later a third to the other. He sets each down as he steps away.
StepList moreyServingChampagne() {
  return {
      together({pose(MOREY, "waiter_serving_U", "neutral"), gait(MOREY, "MoreyWalkWaiterChampagne"),
                walk(MOREY, {{1434, 883}, {702, 883}, {702, 657}, {852, 657}})}),
      untilStill(MOREY),
      pauseFor(0.5),
      together({putDown("champagne01", "champagne_glass", {900, 551}), walk(MOREY, {{812, 657}})}),
      untilStill(MOREY),
      pauseFor(0.5),
      together({putDown("champagne02", "champagne_glass", {860, 551}),
                walk(MOREY, {{702, OWN_Y}, {702, 883}, {1434, 883}, {1434, 843}})}),
      untilStill(MOREY),
      animate(MOREY, "MoreyWorkingU"),

      untilDorotheaHasSpoken(),
      pauseFor(0.5),
      walkAndWait(MOREY, {{1434, 883}, {702, 883}, {702, 459}, {737, 459}}),
      pauseFor(0.5),
      putDown("champagne03", "champagne_glass", {785, 353}),
      backToHisPost(),
  };
}

}  // namespace kalira::luigi_restaurant
