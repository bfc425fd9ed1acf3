/*
 * Finds the place where a visitor stands at a table and sends him there. The node is looked up
 * when the step runs, on the map of that moment; a missing one is logged and he gets no move.
 */
#include "data/lib/rules/table_visits.h"

#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

String visitorNodeOf(Name table) { return concat(table, ENTERTAINER_ACTIVATION_NODE_ID_SUFFIX); }

StepList setOffForTable(Name table) {
  return [node = visitorNodeOf(table)] {
    const auto spot = MAP->findNodePosition(node);
    if (!spot) return qbind::log::error(concat("Node '", node, "' is missing!"));
    self()->moveTo(spot->x, spot->y);
  };
}

}  // namespace kalira
