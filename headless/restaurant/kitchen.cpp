/*
 * Runs the stations of a map: what they hold, how time takes a dish from cooking to done to burnt,
 * and which dishes they can make together. Stations are added first, then open links them by id
 * and stocks them. The engine's prepareExecute and execute lead to canBeUsed and use. A station
 * that feeds a processor hands its item on, and the processor starts by itself once a recipe is
 * complete. The kitchen follows its handles unchecked, so forgetRemoved has to drop those of
 * removed stations first.
 */
#include "headless/restaurant/kitchen.h"

#include <algorithm>

#include "headless/engine.h"

namespace headless {
namespace {

void stock(Station& station, const std::string& item) {
  station.name = station.data_name = station.item_name = item;
}

}  // namespace

Station::Station(const StationData& station_data) : data(station_data) {
  stock_count = data.stock;
  max_stock_count = data.max_stock;
  work_time = data.work_time;
  current_cooldown_time = data.cooldown;
  current_overprocess_time = data.overprocess_time;
}

// Cooking runs at the game's speed: a process_time of 4 at speed 2 is done in 2 seconds. The
// cooldown runs in every phase. With an overprocess time of zero a dish does not burn.
void Station::advance(double seconds) {
  cooldown_left_ -= seconds;
  if (phase == Phase::Processing) {
    time_in_phase_ += seconds * osprel::gameState().item_processing_speed;
    if (time_in_phase_ >= data.process_time) enter(Phase::Processed);
  } else if (phase == Phase::Processed && current_overprocess_time > 0) {
    time_in_phase_ += seconds * osprel::gameState().item_overprocessing_speed;
    if (time_in_phase_ >= current_overprocess_time) enter(Phase::Overprocessed);
  }
}

bool Station::isStocked() const {
  return cooldown_left_ <= 0 && (max_stock_count <= 0 || stock_count > 0);
}

bool Station::fillsTray() const { return cooks() ? phase == Phase::Processed : !fed && !refilled; }

bool Station::canBeUsed() const {
  if (refilled) return refilled->stock_count < refilled->max_stock_count;
  if (fillsTray() && !engine().tray.hasRoom()) return false;
  // A done or burnt dish can be cleared away, but one still cooking cannot be touched. An idle
  // processor is usable only to tip out what it holds.
  if (phase != Phase::Empty) return phase != Phase::Processing;
  if (isProcessor()) return !contents.empty();
  return isStocked() && (!fed || fed->accepts(item_name));
}

// Using a station that has burnt its dish, or holds half a recipe, tips that out.
void Station::use() {
  if (refilled) {
    refilled->stock_count = refilled->max_stock_count;
    return;
  }
  if (phase != Phase::Empty || isProcessor()) {
    if (phase == Phase::Processed) engine().tray.add(product);
    contents.clear();
    product.clear();
    return enter(Phase::Empty);
  }
  if (max_stock_count > 0) --stock_count;
  cooldown_left_ = current_cooldown_time;
  if (fed) {
    fed->receive(item_name);
  } else if (cooks()) {
    product = item_name;
    enter(Phase::Processing);
  } else {
    engine().tray.add(item_name);
  }
}

// Repeated ingredients count: for a recipe of bun, patty, patty with bun and patty in, another
// patty is accepted and another bun is not.
bool Station::accepts(const std::string& ingredient) const {
  if (phase != Phase::Empty) return false;
  return std::any_of(recipes.begin(), recipes.end(), [&](const ItemData* recipe) {
    const auto missing = missingFrom(*recipe, contents);
    return missing && table::has(*missing, ingredient);
  });
}

// The first complete recipe in the list wins. With one of bun and another of bun and patty, a bun
// put in first starts the short one at once.
void Station::receive(const std::string& ingredient) {
  contents.push_back(ingredient);
  for (const ItemData* recipe : recipes) {
    const auto missing = missingFrom(*recipe, contents);
    if (!missing || !missing->empty()) continue;
    product = recipe->name;
    return enter(Phase::Processing);
  }
}

void Station::enter(Phase next) {
  phase = next;
  time_in_phase_ = 0;
}

std::optional<StringArray> missingFrom(const tabora::Item& recipe, const StringArray& contents) {
  StringArray missing = recipe.complete_combo_sequence;
  for (const std::string& ingredient : contents) {
    const auto found = std::find(missing.begin(), missing.end(), ingredient);
    if (found == missing.end()) return std::nullopt;
    missing.erase(found);
  }
  return missing;
}

void Kitchen::open() {
  const Content& content = engine().content;
  for (const Handle<Station>& station : stations_) {
    for (const Handle<Station>& other : stations_) {
      if (other->id == station->data.feeds) station->fed = other;
      if (other->id == station->data.refills) station->refilled = other;
    }
    if (station->isProcessor()) {
      // The recipes point into the engine's content, so its items have to stay in place while the
      // stations use them.
      for (const auto& [name, item] : content.items) {
        if (item.processor == station->id) station->recipes.push_back(&item);
      }
      continue;
    }
    const tabora::ItemSet* set = content.findItemSet(station->data.item);
    // An upgraded set puts its last item on the station: of a, b and c it is c. Otherwise the
    // station gets the item its data names.
    const bool follows = set && !station->data.fixed_variant && engine().isUpgraded(set->name);
    stock(*station, follows ? set->items.back() : station->data.item);
  }
}

void Kitchen::advance(double seconds) {
  for (const Handle<Station>& station : stations_) station->advance(seconds);
}

void Kitchen::forgetRemoved() {
  std::erase_if(stations_, [](const Handle<Station>& station) { return !station; });
}

StringArray Kitchen::offer(const StringArray& menu) const {
  StringArray names;
  const auto add = [&](const std::string& name) {
    if (!table::has(names, name)) names.push_back(name);
  };
  for (const Handle<Station>& station : stations_) {
    // A station that feeds a processor is left out, as its item goes into a dish and not onto the
    // tray. Stock is not looked at, so a sold-out station still counts.
    if (!station->visible || station->fed || !table::has(menu, station->id)) continue;
    if (!station->isProcessor()) add(station->item_name);
    for (const ItemData* recipe : station->recipes) {
      const StringArray& parts = recipe->complete_combo_sequence;
      const auto isAtHand = [&](const std::string& part) { return bool(feederOf(*station, part)); };
      if (std::all_of(parts.begin(), parts.end(), isAtHand)) add(recipe->name);
    }
  }
  return names;
}

Handle<Station> Kitchen::feederOf(const Station& processor, const std::string& ingredient) const {
  Handle<Station> found;
  for (const Handle<Station>& station : stations_) {
    const bool fits =
        station->visible && station->fed.get() == &processor && station->item_name == ingredient;
    // The first stocked match is kept; if none is stocked, the last match is returned.
    if (fits && (!found || !found->isStocked())) found = station;
  }
  return found;
}

std::vector<const tabora::ItemSet*> Kitchen::itemSets() const {
  std::vector<const tabora::ItemSet*> sets;
  for (const Handle<Station>& station : stations_) {
    const tabora::ItemSet* set = engine().content.findItemSet(station->data.item);
    if (set && std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
  }
  return sets;
}

// Indices outside the set are dropped, and if none remain nothing changes. With items a, b, c and
// indices 2, 0, a station holding b is given c, while one holding a keeps it.
void Kitchen::limitVariants(const tabora::ItemSet& set, const std::vector<int>& indices) {
  StringArray allowed;
  for (const int index : indices) {
    if (index >= 0 && index < std::ssize(set.items)) allowed.push_back(set.items[index]);
  }
  for (const Handle<Station>& station : stations_) {
    if (allowed.empty() || !table::has(set.items, station->item_name)) continue;
    if (!table::has(allowed, station->item_name)) stock(*station, allowed.front());
  }
}

}  // namespace headless

namespace tabora {
namespace {

using Phase = headless::Station::Phase;

// The cast is unchecked: it relies on makeObject building its stations as headless::Station.
const headless::Station& inside(const Station& station) {
  return static_cast<const headless::Station&>(station);
}

}  // namespace

bool Station::isProcessing() const { return inside(*this).phase == Phase::Processing; }

bool Station::isProcessed() const { return inside(*this).phase == Phase::Processed; }

bool Station::isOverprocessed() const { return inside(*this).phase == Phase::Overprocessed; }

bool Station::isContinuous() const { return inside(*this).data.continuous; }

bool Station::prepareExecute() {
  auto& station = static_cast<headless::Station&>(*this);
  return station.prepared = station.canBeUsed();
}

bool Station::execute() {
  auto& station = static_cast<headless::Station&>(*this);
  // The mark is cleared even when the use fails, so each use needs its own prepareExecute.
  // canBeUsed is asked again because the tray or the stock may have changed while the heroine
  // worked.
  if (!std::exchange(station.prepared, false) || !station.canBeUsed()) return false;
  station.use();
  return true;
}

}  // namespace tabora
