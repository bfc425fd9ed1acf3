// The restaurant that the engine simulates: items, stations, customers and where they wait.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/map_object.h"

namespace tabora {

using osprel::Handle;
using osprel::StringArray;

struct Item {
  std::string name;
  StringArray categories;
  StringArray complete_combo_sequence;  // what goes into it; the item itself when it is plain
};

struct TrayItem : osprel::Referent {
  std::string name;
  std::string data_name;
  double time = 0;  // seconds on the tray
  double alpha = 255;
};

// The variants of one product, in the order in which they are unlocked.
struct ItemSet {
  std::string name;
  StringArray items;
  StringArray interchangeables;  // those that are on offer side by side
};

struct FrameAnimation {
  double duration = 0;
};

// What the data lacks is null.
struct DataManager {
  struct Unlocked {
    int count = 0;
    double progress = 0;
  };

  const Item* findItem(std::string_view name) const;
  const ItemSet* findItemSetByItemName(std::string_view item_name) const;
  Unlocked findItemSetUnlockedLevelCount(const ItemSet* set) const;
  const FrameAnimation* findFrameAnimation(std::string_view name) const;
};

DataManager dataManager();

// Where items come from.
class Station : public osprel::Interactable {
 public:
  bool isProcessing() const;
  bool isProcessed() const;
  bool isOverprocessed() const;

  // The two halves of the built-in action, before and after `work_time`. `execute` refuses when
  // `prepareExecute` did.
  bool prepareExecute();
  bool execute();
  // True when the work animation goes on after the action.
  bool isContinuous() const;

  std::string item_name;
  int stock_count = 0;
  int max_stock_count = 0;  // 0: it never runs out
  double work_time = 0;
  double current_cooldown_time = 0;
  double current_overprocess_time = 0;  // 0: it never burns
  double display_delay_time = 0;
  bool display_item_animation = true;

 protected:
  Station() = default;
};

using MapItem = Station;
using MapItemProcessor = Station;
using MapItemGenerator = Station;

struct Upgradable : osprel::Interactable {
  int level = 0;  // 0: not bought
};

class CustomerQueue;

class Customer : public osprel::Interactable {
 public:
  // In the order of a visit. Only a permanent customer waits neutrally, between orders.
  enum class State {
    WaitingThinking,
    WaitingForServe,
    Consuming,
    WaitingNeutral,
    WaitingForCheckout,
    Leaving,
  };
  static constexpr int default_mood = 5;

  State getCurrentState() const;
  // A lone table guest is a leader; a customer at the counter is neither.
  bool isLeader() const;
  bool isFollower() const;
  bool isOrderServed() const;
  bool isOrderServedQuick() const;  // before any loss of mood
  bool isOrderServedFull() const;   // in one delivery
  bool isCheckedOut() const;

  void increaseMood();
  void decreaseMood();
  void resetTimers();
  void resetTimeThought();

  // Replaces an order that is still open.
  void startPermanentCustomerOrder(const StringArray& item_names);
  void changeOrder();
  // Hands over every item of the order that is on the tray.
  bool tryServe();
  // Ends the order as served, and the meal with it.
  void completeOrder();
  // Ends the visit; of a permanent customer, the order. An unserved order stays unserved.
  void completeInteraction();

  bool permanent = false;
  Handle<Customer> leader;  // none unless he is a follower
  std::vector<Handle<Customer>> followers;
  Handle<CustomerQueue> queue;

  StringArray order_names;          // the whole order
  StringArray current_order_names;  // what is still to be served
  int mood = default_mood;
  std::vector<double> wait_times;  // seconds that each mood step lasts
  double time_waited = 0;
  double consume_time = 0;

  int checkout_score = 0;
  std::vector<int> mood_scores;  // the tip, by mood
  bool complete_interaction_on_checkout = true;

 protected:
  Customer() = default;
};

class CustomerQueue : public osprel::Referent {
 public:
  std::string data_name;
  mesora::Path positions;
  std::vector<mesora::Direction> position_directions;
  std::vector<Handle<Customer>> customers;
  Handle<osprel::MapObject> activation_object;
  bool locked = false;  // nobody new comes here
};

// A table. Its positions are the seats and then the way in; its customers begin with the leader,
// until he goes to pay.
class CustomerMultiQueue : public CustomerQueue {};

class Checkout;

// A line. The one named "default" is at the counter.
class CustomerSingleQueue : public CustomerQueue {
 public:
  // Those who stand ready to pay.
  std::vector<Handle<Customer>> processable_customers() const;
  // Takes the payment of them all. False when there is nobody.
  bool tryProcessCustomers(const Handle<Checkout>& checkout);

  int front_size = 0;  // the first positions, where orders are taken
};

class Checkout : public osprel::Interactable {
 public:
  static constexpr std::string_view checkout_sound_name = "checkout";

  Handle<CustomerSingleQueue> customer_single_queue;
  double serve_time = 0;
};

// The engine's own name for the objects of its restaurant.
namespace game {
using tabora::Checkout;
using tabora::Customer;
}  // namespace game

}  // namespace tabora
