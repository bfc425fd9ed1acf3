// Two rounds that keep Carlos busy in the background of a cutscene. Both are loaded to loop.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

StepList work(double seconds) { return perform(SELF, "CarlosWorking", seconds); }

StepList wipe(double seconds) { return perform(SELF, "CarlosCleaningTableU", seconds); }

StepList greet(double seconds) {
  return {pose(SELF, "positive", "happy"), pauseFor(seconds), atEase(SELF)};
}

// A pixel down turns him to the counter; a pixel up puts him back.
StepList workAtCounter() {
  return {walkAndWait(SELF, {{OWN_X, OWN_Y + 1}}), work(3),
          walkAndWait(SELF, {{OWN_X, OWN_Y - 1}})};
}

}  // namespace

StepList carlosLoop() {
  return {
      stopAnimation(SELF),
      atEase(SELF),
      untilStill(SELF),

      walkAndWait(SELF, {{760, 930}}),
      work(3),
      walkAndWait(SELF, {{1010, 930}, {1010, 931}}),
      work(2),
      walkAndWait(SELF, {{1010, 821}}),
      wipe(1),

      walkAndWait(SELF, {{1390, 821}, {1390, 611}}),
      greet(1),
      walkAndWait(SELF, {{1390, 670}, {1250, 670}}),
      greet(1),

      walkAndWait(SELF, {{1390, 670}, {1390, 820}, {1250, 820}}),
      wipe(2),
      walkAndWait(SELF, {{1150, 820}}),
      wipe(2),
      walkAndWait(SELF, {{1050, 820}}),
      wipe(2),

      walkAndWait(
          SELF,
          {{1050, 850}, {700, 850}, {700, 650}, {950, 650}, {950, 470}, {840, 470}, {840, 460}}),
      work(5),
      walk(SELF, {{840, 470}, {950, 470}, {950, 650}, {760, 650}, {760, 920}}),
  };
}

StepList carlosLoop2() {
  return {
      stopAnimation(SELF),
      untilStill(SELF),
      walkToAndWait(SELF, {990, 926}),
      workAtCounter(),
      walkToAndWait(SELF, {1172, 926}),
      workAtCounter(),
      walkToAndWait(SELF, {1172, 827}),
      wipe(1),
      walkToAndWait(SELF, {1387, 500}),
      greet(1),
      walkToAndWait(SELF, {442, 838}),
      greet(2),
      walkToAndWait(SELF, {840, 442}),
      work(5),
  };
}

}  // namespace kalira::carlos_restaurant
