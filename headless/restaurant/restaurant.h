// The restaurant of one map: its kitchen, its tables and lines, and who comes when.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/map.h"
#include "headless/random.h"
#include "headless/restaurant/kitchen.h"
#include "headless/restaurant/visit.h"

namespace headless {

class Stage;

struct Party {
  StringArray ids;
  StringArray data_objects;
  Handle<osprel::MapLayer> layer;
  StringArray order;  // empty: of their own choosing
  bool permanent = false;
};

class Restaurant {
 public:
  explicit Restaurant(Stage& stage);

  // An object of the right class for the map's data, entered in the map's lists.
  std::unique_ptr<osprel::MapObject> makeObject(const ObjectData& object);
  // Sets up the tables, the lines and the kitchen, once the objects stand.
  void furnish();
  // Lists in the game state what the day's stations can make.
  void writeMenu() const;
  void advance(double seconds);
  void forgetRemoved();
  void retire();

  void admit(const Party& party, tabora::CustomerQueue& queue);
  // Queues on the heroine what a click on the object asks of her, if anything.
  void sendHeroineTo(const Handle<osprel::MapObject>& object);
  // Sends the permanent customers off. True once the room is empty.
  bool close();

  StringArray drawOrder(const Place& place, int size);
  void count(bool paid) { ++(paid ? served : lost); }

  bool isOpen() const;
  bool isPastTimeLimit() const;
  bool hasOrdinaryGuests() const;
  Handle<tabora::CustomerQueue> findQueue(std::string_view name) const;
  Place& counter() { return *counter_; }
  const MapData& data() const;
  const LevelData& level() const;
  const std::list<Visit>& visits() const { return visits_; }

  Kitchen kitchen;
  int served = 0;  // groups
  int lost = 0;

 private:
  void addPlace(const QueueData& queue_data, std::unique_ptr<tabora::CustomerQueue> queue);
  bool takesNewGuests(const Place& place) const;
  void letNextGroupIn();

  Stage& stage_;
  Random random_;
  std::list<Place> places_;
  Place* counter_ = nullptr;
  std::list<Visit> visits_;
  int groups_come_ = 0;
  int guests_come_ = 0;
  double next_arrival_;
};

}  // namespace headless
