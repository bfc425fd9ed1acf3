// Seats whose guests, once served, go off to enjoy what they ordered: a view, a swim.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

struct ActivitySeats {
  // For an area's hook, with each customer on every update.
  void attendTo(const Customer& guest) const;

  Name queue;
  // The guest's way to the activity, as SELF. He stays where it ends until he has finished.
  StepList (*route)();
};

}  // namespace kalira
