// Extra level 5: perfect service, without upgrades or help. Throwing anything away, serving in
// parts, a guest who leaves in a mood below 4, anything burnt and anything left on the tray at the
// end each lose the level. The task is completed with the pass mark, when the last guest has gone.
#include <algorithm>

#include "data/lib/rules/tray_rules.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr int GOOD_MOOD = 4;
constexpr int BUNS_IN_STOCK = 3;

bool isBadlyServed(const Customer& guest) {
  return isPartlyServed(guest) ||
         (guest->getCurrentState() == State::Leaving && guest->mood < GOOD_MOOD);
}

bool isAnyBurnt(const std::vector<Station>& stations) {
  return std::ranges::any_of(stations, [](const Station& one) { return one->isOverprocessed(); });
}

void demandPerfection() {
  if (std::ranges::any_of(MAP->customers, isBadlyServed) || isAnyBurnt(MAP->map_items) ||
      isAnyBurnt(MAP->map_item_processors)) {
    return tasks::failLevel();
  }
  judgeEmptyHands();
}

void offerFirstVariantsOnly() {
  const std::vector<const tabora::ItemSet*> sets = MAP->findItemSets();
  StringArray names;
  for (const tabora::ItemSet* set : sets) names.push_back(set->name);
  qbind::log::warn(table::inspect(names));
  for (const tabora::ItemSet* set : sets) {
    qbind::log::warn(table::inspect(set->interchangeables));
    if (set->interchangeables.empty()) {
      MAP->setItemSetGroupIndex(set, 0);
    } else {
      MAP->setItemSetInterchangeableIndices(set, {0});
    }
  }
}

void prepare() {
  openGreenNecklaceBox();
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Bool>(IS_ALLOWED_TO_HAVE_ITEMS);
  lockTray();
  offerFirstVariantsOnly();
  station("bun_top_stacked")->stock_count = BUNS_IN_STOCK;
  tasks::setupGui();
  letKaliraClean("");
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) demandPerfection();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  for (const auto& upgradable : MAP->upgradables) upgradable->level = 0;
}

}  // namespace

Units extra5() {
  return {
      {"barbecue_x5/default", prepare},
      {"barbecue_x5/init", init},
  };
}

}  // namespace kalira::barbecue
