// Two rounds that keep Carlos busy in the background of a cutscene. Both are loaded to loop.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// The first round: each stop's work goes on until the walk to the next one begins.

StepList work(double seconds) {
  return together({animate(SELF, "CarlosWorking"), pauseFor(seconds)});
}

StepList wipe(double seconds) {
  return together({animate(SELF, "CarlosCleaningTableU"), pauseFor(seconds)});
}

StepList greet() { return together({pose(SELF, "positive", "happy"), pauseFor(1)}); }

StepList walkOnFromWork(const Route& route) {
  return {together({stopAnimation(SELF), walk(SELF, route)}), untilStill(SELF)};
}

StepList walkOnFromGreeting(const Route& route) {
  return {together({atEase(SELF), walk(SELF, route)}), untilStill(SELF)};
}

// The second round, one thing at a time.

StepList greetAndWait(double seconds) {
  return {pose(SELF, "positive", "happy"), pauseFor(seconds), atEase(SELF)};
}

// A pixel down turns him to the counter; a pixel up puts him back.
StepList workAtCounter() {
  return {walkAndWait(SELF, {{OWN_X, OWN_Y + 1}}), perform(SELF, "CarlosWorking", 3),
          walkAndWait(SELF, {{OWN_X, OWN_Y - 1}})};
}

}  // namespace

StepList carlosLoop() {
  return {
      // Loaded while he walks, it begins where he stops.
      together({stopAnimation(SELF), atEase(SELF)}),
      untilStill(SELF),

      walkAndWait(SELF, {{760, 930}}),
      work(3),
      walkOnFromWork({{1010, 930}, {1010, 931}}),
      work(2),
      walkOnFromWork({{1010, 821}}),
      wipe(1),

      walkOnFromWork({{1390, 821}, {1390, 611}}),
      greet(),
      walkOnFromGreeting({{1390, 670}, {1250, 670}}),
      greet(),

      walkOnFromGreeting({{1390, 670}, {1390, 820}, {1250, 820}}),
      wipe(2),
      walkOnFromWork({{1150, 820}}),
      wipe(2),
      walkOnFromWork({{1050, 820}}),
      wipe(2),

      walkOnFromWork(
          {{1050, 850}, {700, 850}, {700, 650}, {950, 650}, {950, 470}, {840, 470}, {840, 460}}),
      work(5),
      together({stopAnimation(SELF),
                walk(SELF, {{840, 470}, {950, 470}, {950, 650}, {760, 650}, {760, 920}})}),
  };
}

StepList carlosLoop2() {
  return {
      // It also ends the work of the last stop.
      together({stopAnimation(SELF), untilStill(SELF)}),
      walkToAndWait(SELF, {990, 926}),
      workAtCounter(),
      walkToAndWait(SELF, {1172, 926}),
      workAtCounter(),
      walkToAndWait(SELF, {1172, 827}),
      perform(SELF, "CarlosCleaningTableU", 1),
      walkToAndWait(SELF, {1387, 500}),
      greetAndWait(1),
      walkToAndWait(SELF, {442, 838}),
      greetAndWait(2),
      walkToAndWait(SELF, {840, 442}),
      animate(SELF, "CarlosWorking"),
      pauseFor(5),
  };
}

}  // namespace kalira::carlos_restaurant
