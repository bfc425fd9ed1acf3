/*
 * Moves a group of guests through its visit as a state machine: advance() runs the step of the
 * current phase, and the game's hooks push it on through order(), serveFromTray(), pay() and
 * end(). The first guest carries the mood, the order and the waiting time, which tellFollowers()
 * copies to the others after a change. Places point back at the visit that holds their spots, so
 * join() has to be matched by quit() and vacate(). The Customer and queue methods at the end find
 * the guest's visit and pass the call on. Permanent guests never pay or walk out; they go back to
 * Resting after a meal.
 */
#include "headless/restaurant/visit.h"

#include <algorithm>

#include "headless/engine.h"

namespace headless {
namespace {

using State = tabora::Customer::State;

// Moods are kept between 0 and this, so several rises in a row lift a guest no more than one step
// above the default.
constexpr int BEST_MOOD = tabora::Customer::default_mood + 1;
constexpr double THINKING_TIME = 2.5;
// The meal of an order that the game completes: long enough for the hooks to see it.
constexpr double SHORTEST_MEAL = 0.25;
// How long the end of a meal waits for a list that the game has given the guest.
constexpr double LONGEST_PASTIME = 30;

// The visit gives a guest a new walk mostly when this holds, so that it doesn't cut across a walk
// or a script that the game has started.
bool isFree(const Guest& guest) { return !guest.isMoving() && !guest.interpreter.running(); }

// The script is optional: when the current map has no unit of that path, the guest simply goes on
// without it.
void runAreaUnit(Guest& guest, std::string_view unit) {
  if (engine().dispatcher.find(osprel::gameState().map->name, unit)) {
    guest.interpreter.loadScript(unit);
  }
}

}  // namespace

int Place::freeSpot(int count) const {
  for (int spot = 0; spot < count && spot < std::ssize(spots); ++spot) {
    if (!spots[spot]) return spot;
  }
  return -1;
}

bool Guest::isServedInPerson() const { return queue && !queue->activation_object; }

// The group must have at least one guest, as the first one decides whether the visit is permanent.
// That read works in the initializer list because guests_ is declared before permanent_ and is
// already filled.
Visit::Visit(Restaurant& restaurant, std::vector<Handle<Guest>> guests, Place& place, int spot,
             StringArray order, int order_size)
    : restaurant_(restaurant),
      guests_(std::move(guests)),
      home_(place),
      given_order_(std::move(order)),
      order_size_(order_size),
      permanent_(head().permanent) {
  for (std::size_t i = 0; i < guests_.size(); ++i) {
    Guest& guest = *guests_[i];
    guest.visit = this;
    if (i > 0) {
      guest.leader = guests_.front();
      head().followers.emplace_back(guest);
    }
    // The last position of a table is no seat: join() uses it as the place to stand when the table
    // has no stands of its own. With four positions the seats are 0 to 2, and a fourth guest
    // shares seat 2.
    const int last_seat = static_cast<int>(place.queue->positions.size()) - 2;
    join(place, place.is_table ? std::min(static_cast<int>(i), last_seat) : spot, guest);
    // A permanent guest is put on his seat at once, since he starts in Resting and never goes
    // through arrive().
    if (permanent_) guest.map_position = guest.seat;
  }
  if (permanent_) {
    enter(Phase::Resting);
  } else {
    // Run once the whole group is linked and queued. arrive() then leaves each guest alone until
    // his script has ended.
    for (const Handle<Guest>& guest : guests_) runAreaUnit(*guest, "scripts/customer_spawn");
  }
}

void Visit::advance(double seconds) {
  if (isOver()) return;
  time_in_phase_ += seconds;
  // Some steps count updates rather than seconds, because a script needs a number of updates to
  // act, however long each of them is.
  ++updates_in_phase_;
  switch (phase_) {
    case Phase::Arriving: arrive(); break;
    case Phase::Thinking: think(); break;
    case Phase::Waiting:
      head().time_waited += seconds * osprel::gameState().customer_waiting_speed;
      sulk(seconds);
      break;
    case Phase::Eating: finishMeal(); break;
    case Phase::Resting: rest(); break;
    case Phase::Paying:
      // Patience at the counter runs out only while the guest stands on his spot. If something has
      // moved him off it, he is sent back as soon as he is free, and the time spent walking
      // doesn't count.
      if (isReadyToPay()) {
        sulk(seconds);
      } else if (isFree(head())) {
        head().moveToPosition(head().seat);
      }
      break;
    // They wait for the game to send them off. Once the day is over, that tries their patience.
    case Phase::Paid:
      if (restaurant_.isPastTimeLimit()) sulk(seconds);
      break;
    case Phase::Leaving: walkOut(); break;
    case Phase::Gone:
      // A permanent guest stays on the map, hidden by walkOut().
      if (permanent_) break;
      // Asked for at each update until forgetRemoved() finds the handles empty and the visit is
      // over.
      for (const Handle<Guest>& guest : guests_)
        osprel::gameState().map->queueDestroyMapObject(guest);
      break;
  }
}

void Visit::forgetRemoved() {
  const auto isGone = [](const auto& guest) { return !guest; };
  // Looked up before the erasing, after which the front would be another guest or nobody.
  const bool lost_head = !isOver() && !guests_.front();
  std::erase_if(guests_, isGone);
  if (!isOver()) std::erase_if(head().followers, isGone);
  // Without the guest who orders and pays, the others can't go on. leave() doesn't use head(), so
  // it also frees the spots when the whole group has vanished.
  if (lost_head) leave();
}

void Visit::enter(Phase next) {
  phase_ = next;
  time_in_phase_ = 0;
  // last_active_ is an update number within the phase, so it has to restart together with the
  // count.
  updates_in_phase_ = last_active_ = 0;
}

void Visit::arrive() {
  bool all_seated = true;
  for (const Handle<Guest>& guest : guests_) {
    // A guest counts as seated only when he is free and exactly on his seat. If a script has left
    // him elsewhere, he is sent there and checked again once he has stopped.
    if (!guest->seated && isFree(*guest)) {
      guest->seated = guest->map_position == guest->seat;
      if (restaurant_.data().arrive_hidden) guest->visible = true;
      if (!guest->seated) guest->moveToPosition(guest->seat);
    }
    all_seated = all_seated && guest->seated;
  }
  if (!all_seated) return;
  // Set only when all are seated, as walking could turn them again. Guests beyond the listed
  // directions keep their own.
  const auto& directions = home_.queue->position_directions;
  for (std::size_t i = 0; i < guests_.size() && i < directions.size(); ++i) {
    guests_[i]->direction = directions[i];
  }
  enter(Phase::Thinking);
}

void Visit::think() {
  if (time_in_phase_ < THINKING_TIME) return;
  StringArray items =
      given_order_.empty() ? restaurant_.drawOrder(home_, order_size_) : given_order_;
  // Nothing to order means that the group goes without having waited, and it is counted as unpaid.
  if (items.empty()) return leave();
  order(std::move(items));
}

void Visit::sulk(double seconds) {
  Guest& guest = head();
  time_on_mood_ += seconds * osprel::gameState().customer_waiting_speed;
  if (!guest.wait_times.empty()) {
    const int last_step = static_cast<int>(guest.wait_times.size()) - 1;
    // The lower the mood, the later the entry. With three wait times, the default mood uses the
    // first, one step below it the second, and three steps below still the last; a mood above the
    // default uses the first as well.
    const int step = std::clamp(tabora::Customer::default_mood - guest.mood, 0, last_step);
    if (time_on_mood_ >= guest.wait_times[step]) {
      time_on_mood_ = 0;
      // Only sulking before the food counts against quick service; impatience at the counter
      // doesn't.
      has_sulked_ = has_sulked_ || phase_ == Phase::Waiting;
      changeMood(-1);
    }
  }
  // Stands outside the check above, so a guest whose mood the game has brought to 0 also leaves
  // here, even without wait times. Those who have paid stay, and isForgotten() reports them.
  if (guest.mood <= 0 && !permanent_ && phase_ != Phase::Paid) leave();
}

void Visit::finishMeal() {
  // Remembers the last update with a sign of life. A script last active in update 40 still counts
  // as busy in update 42, but no longer in 43.
  if (head().isMoving() || head().interpreter.waiting_time > 0) last_active_ = updates_in_phase_;
  if (time_in_phase_ < meal_time_) return;
  // A list that neither walks nor pauses any more is waiting for the meal to end.
  const bool is_busy = !isFree(head()) && updates_in_phase_ <= last_active_ + 2;
  // Even a script that stays active can't hold up the bill beyond this limit.
  if (is_busy && time_in_phase_ < meal_time_ + LONGEST_PASTIME) return;
  if (permanent_) return enter(Phase::Resting);

  Place& counter = restaurant_.counter();
  if (&home_ != &counter) {
    const int spot = counter.freeSpot(static_cast<int>(counter.spots.size()));
    // With the counter full, the guest stays in Eating and tries again at the next update.
    if (spot < 0) return;
    // Has to come before join(), which overwrites the queue that quit() takes him out of.
    quit(head());
    // Only the first guest goes to the counter. A lone guest frees his table at once, while a
    // group keeps it for those still sitting there.
    if (guests_.size() == 1) vacate(home_);
    join(counter, spot, head());
    head().moveToPosition(head().seat);
  }
  time_on_mood_ = 0;
  enter(Phase::Paying);
}

void Visit::rest() {
  const auto& pause = restaurant_.level().permanent_pause;
  // Without a pause in the level, a permanent guest orders only when the game tells him to. An
  // empty draw leaves him in Resting, to try again at the next update.
  if (!pause || time_in_phase_ < *pause || !restaurant_.isOpen()) return;
  StringArray items = restaurant_.drawOrder(home_, order_size_);
  if (!items.empty()) order(std::move(items));
}

void Visit::walkOut() {
  // The hooks see them Leaving in plain view first.
  if (updates_in_phase_ < 2) return;
  const Position2 exit = restaurant_.data().exit;
  bool all_out = true;
  for (const Handle<Guest>& guest : guests_) {
    // Permanent guests don't walk: they count as out at once and are merely hidden.
    if (permanent_ || (guest->map_position == exit && !guest->isMoving())) {
      guest->visible = false;
      continue;
    }
    all_out = false;
    // The exit script may finish first. After LONGEST_PASTIME a guest who stands still is sent off
    // even if his script is still running.
    if (isFree(*guest) || (!guest->isMoving() && time_in_phase_ > LONGEST_PASTIME)) {
      guest->moveToPosition(exit);
    }
  }
  if (all_out) enter(Phase::Gone);
}

void Visit::order(StringArray items) {
  // Relies on the order of the enum: a new order is taken from Arriving up to Resting, but not
  // from Paying on.
  if (phase_ > Phase::Resting) return;
  // A permanent guest starts each order afresh. If he is already waiting, the new order only
  // replaces the old one and his bad mood stays.
  if (permanent_ && phase_ != Phase::Waiting) {
    head().mood = tabora::Customer::default_mood;
    time_on_mood_ = 0;
  }
  // order_names keeps the whole order, while current_order_names shrinks as items are handed over.
  head().order_names = items;
  head().current_order_names = std::move(items);
  head().time_waited = 0;
  served_ = has_sulked_ = false;
  deliveries_ = 0;
  enter(Phase::Waiting);
  tellFollowers();
}

void Visit::changeOrder() {
  if (phase_ != Phase::Waiting && phase_ != Phase::Eating) return;
  StringArray items = restaurant_.drawOrder(home_, order_size_);
  if (!items.empty()) order(std::move(items));
}

bool Visit::serveFromTray() {
  if (phase_ != Phase::Waiting) return false;
  // Each match takes one item off the tray, so an order for two of the same needs two of them
  // there.
  const auto handOver = [](const std::string& name) {
    const auto item = engine().tray.find(name);
    if (!item) return false;
    engine().tray.remove(item);
    return true;
  };
  // With coffee and cake ordered and only coffee on the tray, cake stays open, one delivery is
  // counted and the result is true. The cake then makes a second delivery, and wasServedAtOnce()
  // is false.
  if (std::erase_if(head().current_order_names, handOver) == 0) return false;
  ++deliveries_;
  tellFollowers();
  if (!head().current_order_names.empty()) return true;
  // Permanent guests never reach the counter, so their tip is scored here, while the mood is still
  // that of this order.
  if (permanent_) osprel::gameState().addScore(tip());
  beginMeal(head().consume_time);
  return true;
}

// Works without the tray and adds no delivery. A meal already begun can only get shorter; a guest
// who hasn't ordered yet goes straight to eating.
void Visit::completeOrder() {
  if (phase_ == Phase::Eating) meal_time_ = std::min(meal_time_, SHORTEST_MEAL);
  if (phase_ <= Phase::Waiting) beginMeal(SHORTEST_MEAL);
}

void Visit::beginMeal(double seconds) {
  head().current_order_names.clear();
  served_ = true;
  meal_time_ = seconds;
  enter(Phase::Eating);
  tellFollowers();
}

void Visit::pay() {
  osprel::gameState().addScore(head().checkout_score + tip());
  // Set before leave(), which passes it on to the restaurant's count.
  paid_ = true;
  if (head().complete_interaction_on_checkout) return leave();
  quit(head());
  // Frees the counter for the next guest although this one still stands there until the game ends
  // his visit.
  vacate(restaurant_.counter());
  time_on_mood_ = 0;
  enter(Phase::Paid);
}

// For a permanent guest this only drops the open order and sends him back to Resting; other guests
// leave.
void Visit::end() {
  if (!permanent_) return leave();
  if (phase_ >= Phase::Resting) return;
  head().current_order_names.clear();
  enter(Phase::Resting);
  tellFollowers();
}

void Visit::leave() {
  // The later calls and phases may all ask to leave, but the group must be counted only once.
  if (phase_ >= Phase::Leaving) return;
  enter(Phase::Leaving);
  if (permanent_) return;
  restaurant_.count(paid_);
  // A group whose first guest is at the counter holds a spot in both places. Where it holds none,
  // vacate() changes nothing.
  vacate(home_);
  vacate(restaurant_.counter());
  for (const Handle<Guest>& guest : guests_) {
    quit(*guest);
    // What the game has given him to do, he does first.
    if (!guest->interpreter.running()) guest->clearPath();
    runAreaUnit(*guest, "scripts/customer_exit");
  }
}

void Visit::changeMood(int steps) {
  // A mood of 0 doesn't end the visit here; sulk() sees to that the next time it runs.
  head().mood = std::clamp(head().mood + steps, 0, BEST_MOOD);
  tellFollowers();
}

void Visit::resetTimers() {
  head().time_waited = 0;
  time_on_mood_ = 0;
}

void Visit::resetTimeThought() {
  if (phase_ == Phase::Thinking) time_in_phase_ = 0;
}

State Visit::state() const {
  switch (phase_) {
    case Phase::Arriving:
    case Phase::Thinking: return State::WaitingThinking;
    case Phase::Waiting: return State::WaitingForServe;
    case Phase::Eating: return State::Consuming;
    case Phase::Resting: return State::WaitingNeutral;
    case Phase::Paying:
    case Phase::Paid: return State::WaitingForCheckout;
    case Phase::Leaving:
    case Phase::Gone: break;
  }
  return State::Leaving;
}

bool Visit::isReadyToPay() const {
  return phase_ == Phase::Paying && !head().isMoving() && head().map_position == head().seat;
}

void Visit::join(Place& place, int spot, Guest& guest) {
  // A table has a single spot for the whole group, so there the number only chooses the seat. In a
  // line it is both.
  place.spots[place.is_table ? 0 : spot] = this;
  place.queue->customers.emplace_back(guest);
  guest.queue = *place.queue;
  guest.seat = place.queue->positions[spot];
  const mesora::Path& stands = place.data->stands;
  // When there are fewer stands than seats, the last stand serves the rest: spot 3 with two stands
  // uses stand 1.
  guest.activation_map_position = stands.empty()
                                      ? place.queue->positions.back()
                                      : stands[std::min<std::size_t>(spot, stands.size() - 1)];
}

void Visit::quit(Guest& guest) {
  if (guest.queue) std::erase(guest.queue->customers, Handle<tabora::Customer>(guest));
  guest.queue = {};
}

void Visit::vacate(Place& place) {
  for (const Visit*& spot : place.spots) {
    if (spot != this) continue;
    spot = nullptr;
    // Noted only when a spot was really held, so calling this for a place never taken leaves its
    // time alone.
    place.left_at = osprel::gameState().time;
  }
}

void Visit::tellFollowers() {
  for (const Handle<tabora::Customer>& follower : head().followers) {
    follower->mood = head().mood;
    follower->order_names = head().order_names;
    follower->current_order_names = head().current_order_names;
  }
}

int Visit::tip() const {
  const std::vector<int>& tips = head().mood_scores;
  if (tips.empty()) return 0;
  // The mood is the index, held within the list: with three scores, mood 0 earns the first and
  // mood 5 the third.
  return tips[std::clamp(head().mood, 0, static_cast<int>(tips.size()) - 1)];
}

}  // namespace headless

namespace tabora {
namespace {

headless::Visit& visitOf(const Customer& customer) {
  // The cast isn't checked: each customer asked here must be a Guest whose visit has been set, as
  // the constructor of Visit does.
  return *static_cast<const headless::Guest&>(customer).visit;
}

}  // namespace

Customer::State Customer::getCurrentState() const { return visitOf(*this).state(); }
bool Customer::isLeader() const { return !leader && visitOf(*this).hasLeader(); }
bool Customer::isFollower() const { return bool(leader); }
bool Customer::isOrderServed() const { return visitOf(*this).isServed(); }
bool Customer::isOrderServedQuick() const { return !leader && visitOf(*this).wasServedQuickly(); }
bool Customer::isOrderServedFull() const { return !leader && visitOf(*this).wasServedAtOnce(); }
bool Customer::isCheckedOut() const { return visitOf(*this).hasPaid(); }

// A follower's mood is his leader's.
void Customer::increaseMood() { visitOf(*this).changeMood(leader ? 0 : 1); }
void Customer::decreaseMood() { visitOf(*this).changeMood(leader ? 0 : -1); }
void Customer::resetTimers() { visitOf(*this).resetTimers(); }
void Customer::resetTimeThought() { visitOf(*this).resetTimeThought(); }

void Customer::startPermanentCustomerOrder(const StringArray& item_names) {
  if (permanent && !item_names.empty()) visitOf(*this).order(item_names);
}
void Customer::changeOrder() { visitOf(*this).changeOrder(); }
bool Customer::tryServe() { return visitOf(*this).serveFromTray(); }
void Customer::completeOrder() { visitOf(*this).completeOrder(); }
void Customer::completeInteraction() { visitOf(*this).end(); }

std::vector<Handle<Customer>> CustomerSingleQueue::processable_customers() const {
  std::vector<Handle<Customer>> ready;
  for (const Handle<Customer>& customer : customers) {
    // Readiness is judged by the first guest, so without the follower check one group could be
    // listed, and pay, several times.
    if (!customer->isFollower() && visitOf(*customer).isReadyToPay()) ready.push_back(customer);
  }
  return ready;
}

bool CustomerSingleQueue::tryProcessCustomers(const Handle<Checkout>& /*checkout*/) {
  // A list of its own, because pay() takes guests out of `customers` while the loop runs.
  const auto ready = processable_customers();
  for (const Handle<Customer>& customer : ready) visitOf(*customer).pay();
  return !ready.empty();
}

}  // namespace tabora
