#include "app/tactics/tactics.h"

namespace app {

Tactics steveRestaurantTactics() { return {}; }

}  // namespace app
