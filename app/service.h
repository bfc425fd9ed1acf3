// How the built-in player runs a restaurant: cooking, serving, taking payment and cleaning.
#pragma once

#include "app/tactic.h"

namespace app {

// The heroine's next errand, judged afresh from the scene; empty when nobody needs anything.
Move nextErrand(const Tactic& tactic);

// What needs a click but not the heroine: the bonus mouse, and a table for a helper to clean.
Move nextChore(const Tactic& tactic);

}  // namespace app
