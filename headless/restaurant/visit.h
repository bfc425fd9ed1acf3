// One group's visit, from the door to the door. Its first guest orders, sulks and pays for all.
#pragma once

#include <memory>
#include <vector>

#include "engine/restaurant.h"
#include "headless/content.h"

namespace headless {

class Restaurant;
class Visit;

// A table or a line.
struct Place {
  // The first free spot among the first `count`; -1 when there is none. A table has one spot.
  int freeSpot(int count) const;

  std::unique_ptr<tabora::CustomerQueue> queue;
  const QueueData* data = nullptr;
  bool is_table = false;
  std::vector<const Visit*> spots;
  double left_at = -1;  // game time
};

class Guest : public tabora::Customer {
 public:
  // He is served by a click on himself, not on his table.
  bool isServedInPerson() const;

  Visit* visit = nullptr;
  Position2 seat;
  bool seated = false;
};

class Visit {
 public:
  enum class Phase { Arriving, Thinking, Waiting, Eating, Resting, Paying, Paid, Leaving, Gone };

  // With an empty `order` the group draws `order_size` items when it has thought.
  Visit(Restaurant& restaurant, std::vector<Handle<Guest>> guests, Place& place, int spot,
        StringArray order, int order_size);

  void advance(double seconds);
  // Notices guests whom the game has taken off the map.
  void forgetRemoved();

  void order(StringArray items);
  void changeOrder();
  bool serveFromTray();
  void completeOrder();
  void pay();
  void end();
  void leave();
  void changeMood(int steps);
  void resetTimers();
  void resetTimeThought();

  tabora::Customer::State state() const;
  Phase phase() const { return phase_; }
  bool isOver() const { return guests_.empty(); }
  // Paid, and never sent off: the day ends with them still in their seats.
  bool isForgotten() const { return phase_ == Phase::Paid && head().mood <= 0; }
  bool isPermanent() const { return permanent_; }
  bool hasLeader() const { return home_.is_table || guests_.size() > 1; }
  bool isReadyToPay() const;
  bool isServed() const { return served_; }
  bool wasServedQuickly() const { return served_ && !has_sulked_; }
  bool wasServedAtOnce() const { return served_ && deliveries_ == 1; }
  bool hasPaid() const { return paid_; }
  Guest& head() const { return *guests_.front(); }

 private:
  void enter(Phase next);
  void arrive();
  void think();
  void sulk(double seconds);
  void finishMeal();
  void rest();
  void walkOut();
  void beginMeal(double seconds);
  void join(Place& place, int spot, Guest& guest);
  void quit(Guest& guest);
  void vacate(Place& place);
  void tellFollowers();
  int tip() const;

  Restaurant& restaurant_;
  std::vector<Handle<Guest>> guests_;
  Place& home_;
  StringArray given_order_;
  int order_size_;
  bool permanent_;

  Phase phase_ = Phase::Arriving;
  double time_in_phase_ = 0;
  int updates_in_phase_ = 0;
  int last_active_ = 0;  // the update of the meal in which its first guest last walked or paused
  double time_on_mood_ = 0;
  double meal_time_ = 0;
  int deliveries_ = 0;
  bool served_ = false;
  bool has_sulked_ = false;
  bool paid_ = false;
};

}  // namespace headless
