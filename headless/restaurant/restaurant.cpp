/*
 * Fills one map's restaurant with objects and guests and carries each visit through to its end.
 * makeObject comes first, then furnish opens the kitchen and builds the tables and lines; without
 * a line named "default" no guests come by themselves. On each advance the kitchen moves first,
 * then a group may be let in through admit, which creates the guests and starts a visit, and then
 * the visits move. Arrival times, group sizes, guests and orders draw from one random stream, so
 * adding or reordering draws shifts the later ones.
 */
#include "headless/restaurant/restaurant.h"

#include <algorithm>

#include "headless/engine.h"

namespace headless {
namespace {

using osprel::gameState;

constexpr double FIRST_ARRIVAL = 1;
constexpr double LAST_ORDERS = 10;  // seconds before the time limit, after which nobody is due
constexpr double SHORTEST_GAP = 2;  // between two arrivals
// Gives the game time to mark a table as dirty before the next group takes it.
constexpr double TABLE_TURNOVER = 1;
constexpr double CHECKOUT_TIME = 0.5;
constexpr int ITEM_PRICE = 25;
constexpr int TIPS[] = {0, 0, 2, 5, 10, 15, 20};

}  // namespace

// The level's name is part of the stream's topic, so the course has to have its level before this
// is built.
Restaurant::Restaurant(Stage& stage)
    : stage_(stage),
      random_(engine().options.seed, level().name + "/guests"),
      next_arrival_(FIRST_ARRIVAL) {}

std::unique_ptr<osprel::MapObject> Restaurant::makeObject(const ObjectData& object) {
  const auto station = [&](std::vector<Handle<tabora::Station>>& list) {
    auto made = std::make_unique<Station>(object.station);
    list.emplace_back(*made);
    kitchen.add(*made);
    return made;
  };
  switch (object.object_class) {
    case ObjectClass::MapObject: break;
    case ObjectClass::Interactable: return std::make_unique<osprel::Interactable>();
    case ObjectClass::Upgradable: {
      auto upgradable = std::make_unique<tabora::Upgradable>();
      upgradable->level = engine().isUpgraded(object.id) ? 1 : 0;
      stage_.upgradables.emplace_back(*upgradable);
      return upgradable;
    }
    case ObjectClass::Checkout: {
      auto checkout = std::make_unique<tabora::Checkout>();
      checkout->serve_time = CHECKOUT_TIME;
      stage_.checkout = *checkout;
      return checkout;
    }
    case ObjectClass::MapItem: return station(stage_.map_items);
    case ObjectClass::MapItemProcessor: return station(stage_.map_item_processors);
    case ObjectClass::MapItemGenerator: return station(stage_.map_item_generators);
  }
  return std::make_unique<osprel::MapObject>();
}

void Restaurant::furnish() {
  kitchen.open();
  for (const QueueData& table_data : data().tables) {
    auto table = std::make_unique<tabora::CustomerMultiQueue>();
    table->activation_object = stage_.getMapObject(table_data.object);
    for (const Position2 seat : table_data.positions) {
      // Seats to the left of the last position face right, the rest left: with x of 1, 3 and 2
      // they face right, left and left.
      const bool left_side = seat.x < table_data.positions.back().x;
      table->position_directions.push_back(left_side ? mesora::Direction::Right
                                                     : mesora::Direction::Left);
    }
    stage_.customer_multi_queues.emplace_back(*table);
    addPlace(table_data, std::move(table));
  }
  for (const QueueData& line_data : data().lines) {
    auto line = std::make_unique<tabora::CustomerSingleQueue>();
    line->front_size = static_cast<int>(line_data.stands.size());
    const bool is_counter = line_data.name == "default";
    if (is_counter && stage_.checkout) stage_.checkout->customer_single_queue = *line;
    addPlace(line_data, std::move(line));
    // The pointer stays valid as more places are added, since a std::list does not move its
    // elements.
    if (is_counter) counter_ = &places_.back();
  }
}

void Restaurant::addPlace(const QueueData& queue_data,
                          std::unique_ptr<tabora::CustomerQueue> queue) {
  queue->data_name = queue_data.name;
  queue->positions = queue_data.positions;
  Place& place = places_.emplace_back();
  place.queue = std::move(queue);
  place.data = &queue_data;
  place.is_table = queue_data.stands.empty();
  // A table is a single spot that a whole group takes, while a line has a spot for each position.
  place.spots.resize(place.is_table ? 1 : queue_data.positions.size());
}

void Restaurant::writeMenu() const {
  gameState().final_items.clear();
  for (const std::string& name : kitchen.offer(level().menu)) {
    gameState().final_items.push_back(engine().content.items.at(name));
  }
}

void Restaurant::advance(double seconds) {
  kitchen.advance(seconds);
  if (isOpen() && groups_come_ < level().groups && gameState().time >= next_arrival_) {
    letNextGroupIn();
  }
  for (Visit& visit : visits_) visit.advance(seconds);
}

void Restaurant::forgetRemoved() {
  kitchen.forgetRemoved();
  for (Place& place : places_) {
    std::erase_if(place.queue->customers, [](const auto& customer) { return !customer; });
  }
  for (Visit& visit : visits_) visit.forgetRemoved();
  visits_.remove_if([](const Visit& visit) { return visit.isOver(); });
}

void Restaurant::retire() {
  for (Place& place : places_) place.queue->expire();
}

bool Restaurant::takesNewGuests(const Place& place) const {
  const tabora::CustomerQueue& queue = *place.queue;
  if (queue.locked || place.data->reserved) return false;
  if (!place.data->menu.empty() && kitchen.offer(place.data->menu).empty()) return false;
  // Newcomers get into a line only by a spot at one of its stands, while admit looks through all
  // of the line's spots.
  if (!place.is_table) return place.freeSpot(static_cast<int>(place.data->stands.size())) >= 0;
  if (queue.activation_object && !queue.activation_object->visible) return false;
  return place.freeSpot(1) == 0 && gameState().time >= place.left_at + TABLE_TURNOVER;
}

// A group that finds no room tries again a little later.
void Restaurant::letNextGroupIn() {
  std::vector<Place*> seats;
  for (Place& place : places_) {
    if (&place != counter_ && takesNewGuests(place)) seats.push_back(&place);
  }
  const bool counter_free = takesNewGuests(*counter_);
  next_arrival_ = gameState().time + SHORTEST_GAP;
  if (seats.empty() && !counter_free) return;

  const bool sits = !seats.empty() && (!counter_free || random_.real(0, 1) < level().table_share);
  Place& place = sits ? *random_.pick(seats) : *counter_;
  // A table takes one guest fewer than it has positions; at the counter a guest comes alone.
  const int room = place.is_table ? static_cast<int>(place.queue->positions.size()) - 1 : 1;
  Party party;
  party.layer = stage_.getMapLayer("objects");
  // The upper end is left out by whole, hence the + 1: room for 4 and a largest group of 2 give
  // whole(1, 3), so 1 or 2 guests.
  for (int size = random_.whole(1, std::min(room, level().largest_group) + 1); size > 0; --size) {
    party.ids.push_back("guest_" + std::to_string(++guests_come_));
    party.data_objects.push_back(random_.pick(data().guests));
  }
  admit(party, *place.queue);

  const double gap = std::max(0.0, level().time_limit - LAST_ORDERS) / level().groups;
  // With a time limit of 100 and 9 groups the gap is 10, so the second group is due between 8 and
  // 14. Due times follow from the group's number and not from the last arrival, so delays do not
  // add up. The maximum below still keeps SHORTEST_GAP between groups.
  const double due = FIRST_ARRIVAL + gap * (++groups_come_ + random_.real(-0.3, 0.3));
  next_arrival_ = std::max(next_arrival_, due);
}

void Restaurant::admit(const Party& party, tabora::CustomerQueue& queue) {
  // The queue has to belong to one of the places, as the search result is used unchecked.
  Place& place = *std::find_if(places_.begin(), places_.end(),
                               [&](const Place& one) { return one.queue.get() == &queue; });
  const int spot = place.freeSpot(static_cast<int>(place.spots.size()));
  if (spot < 0) osprel::raiseFault("there is no room in the queue '" + queue.data_name + "'");

  int order_size = static_cast<int>(party.order.size());
  // A size is drawn only for a party without an order at a place without its own menu; a place
  // that has one gives a single dish.
  if (order_size == 0) {
    order_size = place.data->menu.empty() ? random_.whole(1, level().largest_order + 1) : 1;
  }
  std::vector<Handle<Guest>> guests;
  for (std::size_t i = 0; i < party.ids.size() && i < party.data_objects.size(); ++i) {
    const auto guest =
        stage_.create(std::make_unique<Guest>(), party.data_objects[i], party.ids[i], party.layer)
            .as<Guest>();
    if (!guest) continue;
    guest->permanent = party.permanent;
    guest->map_position = data().entrance;
    guest->visible = party.permanent || !data().arrive_hidden;
    guest->wait_times.assign(tabora::Customer::default_mood, level().patience);
    guest->consume_time = place.data->consume_time;
    // Each guest is given the price of the group's whole order: two dishes make 50.
    guest->checkout_score = ITEM_PRICE * order_size;
    guest->mood_scores.assign(std::begin(TIPS), std::end(TIPS));
    stage_.customers.emplace_back(guest);
    guests.push_back(guest);
  }
  if (guests.empty()) return;
  visits_.emplace_back(*this, std::move(guests), place, spot, party.order, order_size);
}

// Has to be called again until it gives true. Every visit not yet forgotten is told to leave, even
// after one is found that is not gone.
bool Restaurant::close() {
  bool empty = true;
  for (Visit& visit : visits_) {
    if (visit.isForgotten()) continue;
    visit.leave();
    empty = empty && visit.phase() == Visit::Phase::Gone;
  }
  return empty;
}

StringArray Restaurant::drawOrder(const Place& place, int size) {
  const bool own_menu = !place.data->menu.empty();
  StringArray choice = kitchen.offer(own_menu ? place.data->menu : level().menu);
  // A special comes with the day's task, so there is none to be had once that is decided.
  const bool has_specials = taskOutcome() == TaskOutcome::Open;
  // Dishes of the category "tasks" stay in the choice only on a place's own menu, or as one of the
  // level's specials while the task is open.
  std::erase_if(choice, [&](const std::string& name) {
    return !own_menu && table::has(engine().content.items.at(name).categories, "tasks") &&
           !(has_specials && table::has(level().specials, name));
  });
  StringArray order;
  while (std::ssize(order) < size && !choice.empty()) {
    order.push_back(random_.pick(choice));
    // No dish comes twice, so the order is shorter than size when the choice runs out. The copy in
    // order is what gets compared, because a reference into choice could change during the erase.
    std::erase(choice, order.back());
  }
  return order;
}

bool Restaurant::isOpen() const {
  return counter_ && engine().course.phase() == Phase::Play && !isPastTimeLimit();
}

// The exact moment of the limit does not yet count as past it.
bool Restaurant::isPastTimeLimit() const { return gameState().time > gameState().level.time_limit; }

bool Restaurant::hasOrdinaryGuests() const {
  return std::any_of(visits_.begin(), visits_.end(), [](const Visit& visit) {
    return !visit.isPermanent() && !visit.isForgotten();
  });
}

Handle<tabora::CustomerQueue> Restaurant::findQueue(std::string_view name) const {
  for (const Place& place : places_) {
    if (place.queue->data_name == name) return *place.queue;
  }
  return {};
}

const MapData& Restaurant::data() const { return stage_.data; }

const LevelData& Restaurant::level() const { return engine().course.level(); }

}  // namespace headless
