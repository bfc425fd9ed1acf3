// The stand-in's map.
#pragma once

#include <list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/state.h"
#include "headless/content.h"
#include "headless/restaurant/restaurant.h"
#include "headless/scene/body.h"

namespace headless {

class Stage : public osprel::Map {
 public:
  explicit Stage(const MapData& map_data);

  // Takes a new object on. None when its id is taken or the content lacks the data object.
  Handle<osprel::MapObject> create(std::unique_ptr<osprel::MapObject> object,
                                   std::string_view data_object, std::string_view id,
                                   const Handle<osprel::MapLayer>& layer);

  void moveObjects(double seconds);
  void runInterpreters(double seconds);
  void runHooks();
  // Takes off the map what was queued for destruction. Only while no code of the game runs.
  void removeQueued();
  // Empties every handle into the map and stops its lists. Its memory goes later, because the step
  // that replaced it may be one of its own.
  void retire();

  // In the order of their creation.
  const std::vector<Body*>& bodies() const { return bodies_; }

  const MapData& data;
  osprel::Hooks hooks;
  Restaurant restaurant;

 private:
  friend class osprel::Map;

  template <bool checks_steps>
  void runEachInterpreter(double seconds);
  void build(const ObjectData& object_data);
  osprel::MapObject& adopt(std::unique_ptr<osprel::MapObject> object);
  void freeRemoved();

  std::list<osprel::MapLayer> layers_;
  std::vector<std::unique_ptr<osprel::MapObject>> objects_;
  std::vector<Body*> bodies_;  // of the same objects, for the loops of each update
  std::unordered_map<std::string_view, osprel::MapObject*> by_id_;
  std::vector<Handle<osprel::MapObject>> doomed_;
  bool has_removed_ = false;
  bool retired_ = false;
};

}  // namespace headless
