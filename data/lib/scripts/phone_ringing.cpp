/*
 * Builds a ring of seven tilts of 0.1 s and a rest of 1 s, 1.7 s in all. The lift and the set-down
 * must cancel out, as -15 and 15 do, or the phone would shift with each ring.
 */
#include "data/lib/scripts/phone_ringing.h"

#include "data/lib/staging/words.h"

namespace kalira {

StepList phoneRingingSteps() { return ringBetween(nudge(SELF, 0, -15), nudge(SELF, 0, 15)); }

StepList ringBetween(const StepList& lift, const StepList& set_down) {
  const auto rattle = [](double angle, const StepList& with = {}) {
    return together({with, tilt(SELF, angle), pauseFor(0.1)});
  };
  return {
      rattle(10, {sound("bip_device"), lift, depth(SELF, 200)}),
      rattle(-10),
      rattle(10),
      rattle(-10, sound("bip_device")),
      rattle(10),
      rattle(-10),
      rattle(10),
      together({set_down, tilt(SELF, 0), pauseFor(1)}),
  };
}

}  // namespace kalira
