#include "app/tactics/tactics.h"

namespace app {

Tactics farmerMarketTactics() { return {}; }

}  // namespace app
