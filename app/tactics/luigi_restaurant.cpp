#include "app/tactics/tactics.h"

namespace app {

Tactics luigiRestaurantTactics() { return {}; }

}  // namespace app
