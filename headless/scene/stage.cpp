/*
 * Builds a map from its data, updates its objects and answers the game's map calls by casting the
 * map back to a Stage. Objects are owned by objects_, found through by_id_ and updated through
 * bodies_, so a change to one of these must be matched in the others. Destruction goes in stages:
 * a request is queued, removeQueued() takes the object out of play once the running code has
 * returned, and freeRemoved() releases it at the next moveObjects().
 */
#include "headless/scene/stage.h"

#include <algorithm>

#include "headless/engine.h"

namespace headless {
namespace {

using osprel::MapObject;

// The type that each value holds picks the type of the variable it is written to.
void define(osprel::VariableHolder& holder, const VariableValues& values) {
  for (const auto& entry : values) {
    std::visit([&]<class Type>(const Type& value) { holder.variable<Type>(entry.first) = value; },
               entry.second);
  }
}

template <class... Lists>
void dropEmptyHandles(Lists&... lists) {
  (std::erase_if(lists, [](const auto& handle) { return !handle; }), ...);
}

}  // namespace

Stage::Stage(const MapData& map_data) : data(map_data), restaurant(*this) {
  name = data.name;
  work_frame_animation_name = data.work_animation;
  fail_frame_animation_name = data.fail_animation;
  inventory_full_frame_animation_name = data.full_animation;
  define(*this, data.variables);
  // Layers come before objects because build() looks them up by name.
  for (const LayerData& layer : data.layers) {
    layers_.emplace_back().name = layer.name;
    layers_.back().visible = !layer.hidden;
  }
  for (const ObjectData& object : data.objects) build(object);
  // The first object in the data is the player, so the data must hold at least one.
  player = *objects_.front();
  restaurant.furnish();
}

void Stage::build(const ObjectData& object_data) {
  std::unique_ptr<MapObject> object = restaurant.makeObject(object_data);
  object->id = object_data.id;
  object->name = object->data_name = object_data.data_name;
  object->map_layer = getMapLayer(object_data.layer.empty() ? "objects" : object_data.layer);
  object->image_name = object_data.image;
  // Keeps what follows the last slash: "a/b/c" gives "c". Without a slash rfind() returns npos,
  // and npos + 1 is 0, so the whole name stays.
  object->image_base_name = object_data.image.substr(object_data.image.rfind('/') + 1);
  object->map_position = object_data.at;
  object->activation_map_position = object_data.stand;
  object->w = object_data.size.x;
  object->h = object_data.size.y;
  object->offset_z = object_data.offset_z;
  object->visible = !object_data.hidden;
  object->move_speed = object_data.speed;
  // Only a pointer is kept, so the map data must outlive the object.
  object->native->data = &object_data;
  define(*object, object_data.variables);
  adopt(std::move(object));
}

MapObject& Stage::adopt(std::unique_ptr<MapObject> object) {
  // Assigning alone would keep the old key, which dangles once the earlier object is freed. Of two
  // objects with one id the later is found, though both stay listed. For the same reason an id
  // must not change while it is a key here.
  by_id_.erase(object->id);  // the key is a view of the id of the object that it names
  by_id_[object->id] = object.get();
  bodies_.push_back(object->native.get());
  return *objects_.emplace_back(std::move(object));
}

Handle<MapObject> Stage::create(std::unique_ptr<MapObject> object, std::string_view data_object,
                                std::string_view id, const Handle<osprel::MapLayer>& layer) {
  // The id stays taken until its object is gone, even one that is queued to go.
  if (getMapObject(id)) return {};
  // A data_name still empty after this counts as failure, and the object is destroyed before it is
  // listed anywhere.
  object->changeDataObject(data_object);
  if (object->data_name.empty()) return {};
  object->id = id;
  object->map_layer = layer;
  engine().emit(event::Create{object->id, object->data_name});
  return adopt(std::move(object));
}

void Stage::moveObjects(double seconds) {
  // Freeing waits until here because runEachInterpreter() walks bodies_ by index and would pass
  // over an object if entries vanished midway.
  if (has_removed_) freeRemoved();
  for (Body* body : bodies_) body->advance(seconds);
}

// The check of the game's steps, for the tests, costs the other runs nothing.
void Stage::runInterpreters(double seconds) {
  if (engine().dispatcher.checksSteps()) return runEachInterpreter<true>(seconds);
  runEachInterpreter<false>(seconds);
}

template <bool checks_steps>
void Stage::runEachInterpreter(double seconds) {
  Dispatcher& dispatcher = engine().dispatcher;
  // By index: a step may create objects.
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    // bodies_ holds pointers, so this reference stays valid when a step creates objects and the
    // list grows. The new ones get their turn in this same pass.
    Script& script = bodies_[i]->script;
    if (!script.tick(seconds)) continue;
    script.resume<checks_steps>(dispatcher);
    // A step may retire the stage, which clears the interpreters still to come.
    if (retired_) return;
    if (!doomed_.empty()) removeQueued();
  }
}

void Stage::runHooks() {
  const auto call = [this](std::string_view hook_name, std::function<void()>& hook) {
    if (!hook || retired_) return;
    // Set aside while it runs, so that it can replace itself. A fault stops it for good.
    std::function<void()> running = std::exchange(hook, nullptr);
    // Put back only after a sound run that left the slot empty; a hook that installs another gives
    // way to it. No interpreter is passed, so a step's action used in a hook is a fault.
    if (engine().dispatcher.guard({hook_name, {}}, nullptr, running) && !hook) hook.swap(running);
    removeQueued();
  };
  call("_onSceneStartUpdate", hooks._onSceneStartUpdate);
  call("_onSceneUpdateInput", hooks._onSceneUpdateInput);
  call("_onSceneUpdateLogic", hooks._onSceneUpdateLogic);
  call("_onSceneUpdateDisplay", hooks._onSceneUpdateDisplay);
}

void Stage::removeQueued() {
  if (doomed_.empty()) return;
  // The queue is swapped out first, so a request made during the removal lands in a fresh list
  // instead of changing the one being walked.
  for (const Handle<MapObject>& handle : std::exchange(doomed_, {})) {
    MapObject* object = handle.get();
    // An object queued twice has expired by its second turn.
    if (!object) continue;
    // The id may by now name another object, which keeps it.
    if (getMapObject(object->id) == handle) by_id_.erase(object->id);
    object->interpreter.reset();
    object->native->removed = has_removed_ = true;
    object->expire();
  }
  dropEmptyHandles(customers, map_items, map_item_processors, map_item_generators, upgradables);
  restaurant.forgetRemoved();
}

void Stage::freeRemoved() {
  // Bodies go first: they belong to the objects, and their flag could not be read once those are
  // freed.
  std::erase_if(bodies_, [](const Body* body) { return body->removed; });
  std::erase_if(objects_, [](const auto& object) { return object->native->removed; });
  has_removed_ = false;
}

// Expires the objects without freeing them, since the code that led here may still be running on
// one. The interpreter pass and the hooks check retired_ and stop.
void Stage::retire() {
  retired_ = true;
  for (const auto& object : objects_) {
    object->interpreter.reset();
    object->expire();
  }
  for (osprel::MapLayer& layer : layers_) layer.expire();
  restaurant.retire();
  expire();
}

}  // namespace headless

namespace osprel {
namespace {

// A map that is read is not changed, but what it holds may be.
headless::Stage& stageOf(const Map& map) {
  // The cast requires each Map that the game holds to be a Stage.
  return static_cast<headless::Stage&>(const_cast<Map&>(map));
}

}  // namespace

Handle<MapObject> Map::getMapObject(std::string_view id) const {
  const auto& by_id = stageOf(*this).by_id_;
  const auto found = by_id.find(id);
  if (found == by_id.end()) return {};
  return *found->second;
}

Handle<MapLayer> Map::getMapLayer(std::string_view layer) const {
  for (MapLayer& candidate : stageOf(*this).layers_) {
    if (candidate.name == layer) return candidate;
  }
  return {};
}

std::optional<Position2> Map::findNodePosition(std::string_view node) const {
  const Position2* position = headless::lookUp(stageOf(*this).data.nodes, node);
  return position ? std::optional(*position) : std::nullopt;
}

Handle<tabora::CustomerMultiQueue> Map::findCustomerMultiQueue(std::string_view table) const {
  return stageOf(*this).restaurant.findQueue(table).as<tabora::CustomerMultiQueue>();
}

Handle<tabora::CustomerSingleQueue> Map::findCustomerSingleQueue(std::string_view line) const {
  return stageOf(*this).restaurant.findQueue(line).as<tabora::CustomerSingleQueue>();
}

// A removed object lingers in bodies_ until it is freed, so it is left out. One that is merely
// queued to go is still returned.
std::vector<Handle<MapObject>> Map::getMapObjects() const {
  std::vector<Handle<MapObject>> objects;
  for (headless::Body* body : stageOf(*this).bodies_) {
    if (!body->removed) objects.emplace_back(body->object);
  }
  return objects;
}

Handle<MapObject> Map::createMapObject(std::string_view class_name, std::string_view data_object,
                                       std::string_view id, const Handle<MapLayer>& layer) {
  // A class name other than "Interactable" gives a plain map object, with no warning.
  auto object = class_name == "Interactable" ? std::make_unique<Interactable>()
                                             : std::make_unique<MapObject>();
  return stageOf(*this).create(std::move(object), data_object, id, layer);
}

// Only queues the object, so a step can destroy the one it runs on and still finish. Until
// removeQueued() the id stays taken and still finds it.
void Map::queueDestroyMapObject(const Handle<MapObject>& object) {
  stageOf(*this).doomed_.push_back(object);
}

void Map::createCustomers(const StringArray& ids, const StringArray& data_objects,
                          const Handle<MapLayer>& layer, const Handle<tabora::CustomerQueue>& queue,
                          const StringArray& order) {
  stageOf(*this).restaurant.admit({ids, data_objects, layer, order, false}, *queue);
}

void Map::createPermanentCustomers(const StringArray& ids, const StringArray& data_objects,
                                   const Handle<MapLayer>& layer,
                                   const Handle<tabora::CustomerQueue>& queue) {
  // Differs from createCustomers() in the final flag and in passing an empty order.
  stageOf(*this).restaurant.admit({ids, data_objects, layer, {}, true}, *queue);
}

std::vector<const tabora::ItemSet*> Map::findItemSets() const {
  return stageOf(*this).restaurant.kitchen.itemSets();
}

void Map::setItemSetGroupIndex(const tabora::ItemSet* set, int index) {
  // Passed on as a list of one: index 2 becomes {2}.
  setItemSetInterchangeableIndices(set, {index});
}

void Map::setItemSetInterchangeableIndices(const tabora::ItemSet* set,
                                           const std::vector<int>& indices) {
  if (set) stageOf(*this).restaurant.kitchen.limitVariants(*set, indices);
}

}  // namespace osprel
