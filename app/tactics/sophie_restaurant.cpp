#include "app/tactics/tactics.h"

namespace app {

Tactics sophieRestaurantTactics() { return {}; }

}  // namespace app
