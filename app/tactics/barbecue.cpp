#include "app/tactics/tactics.h"

namespace app {

Tactics barbecueTactics() { return {}; }

}  // namespace app
