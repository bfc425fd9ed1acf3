// Boxes to unpack. Each, when full, goes and puts up its share of the decorations.
#pragma once

#include <functional>

#include "data/lib/globals.h"

namespace kalira {

struct DecorationBox {
  Name id;
  Name shadow;  // "" for none
  std::vector<Name> puts_up;
  std::vector<Name> takes_down;
};

struct DecorationTask {
  // For the rule block: fills the box that she works at, completes the task when all are full, and
  // shows their mean on the panel.
  void update() const;

  std::vector<DecorationBox> boxes;
  double fill_time = 0;
  std::function<bool(const Object& box)> is_worked_at;
};

}  // namespace kalira
