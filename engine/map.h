// A map: it owns its layers, objects and queues, and they go with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map_object.h"
#include "engine/restaurant.h"

namespace osprel {

class Map : public Referent, public VariableHolder {
 public:
  // Every look-up gives none for a name that the map lacks.
  Handle<MapObject> getMapObject(std::string_view id) const;
  Handle<MapLayer> getMapLayer(std::string_view layer) const;
  std::optional<Position2> findNodePosition(std::string_view node) const;
  Handle<tabora::CustomerMultiQueue> findCustomerMultiQueue(std::string_view table) const;
  Handle<tabora::CustomerSingleQueue> findCustomerSingleQueue(std::string_view line) const;
  // In the order of their creation.
  std::vector<Handle<MapObject>> getMapObjects() const;

  // `class_name` is "MapObject" or "Interactable". None when the id is taken, also by an object
  // that is queued to go and not yet gone.
  Handle<MapObject> createMapObject(std::string_view class_name, std::string_view data_object,
                                    std::string_view id, const Handle<MapLayer>& layer);
  // The object leaves once the unit, list or hook that asked has stopped for this update.
  void queueDestroyMapObject(const Handle<MapObject>& object);

  // One group that walks in like any other, with its order given.
  void createCustomers(const StringArray& ids, const StringArray& data_objects,
                       const Handle<MapLayer>& layer, const Handle<tabora::CustomerQueue>& queue,
                       const StringArray& order);
  // One group that is in its place at once and stays all day.
  void createPermanentCustomers(const StringArray& ids, const StringArray& data_objects,
                                const Handle<MapLayer>& layer,
                                const Handle<tabora::CustomerQueue>& queue);

  // The item sets of the map's stations. The setters narrow, by index, what a set offers here.
  std::vector<const tabora::ItemSet*> findItemSets() const;
  void setItemSetGroupIndex(const tabora::ItemSet* set, int index);
  void setItemSetInterchangeableIndices(const tabora::ItemSet* set,
                                        const std::vector<int>& indices);

  std::string name;  // of the area
  Handle<MapObject> player;
  // What the player plays at work, on a useless click and with a full tray; "" for nothing.
  std::string work_frame_animation_name;
  std::string fail_frame_animation_name;
  std::string inventory_full_frame_animation_name;

  std::vector<Handle<tabora::Customer>> customers;
  std::vector<Handle<tabora::CustomerMultiQueue>> customer_multi_queues;
  std::vector<Handle<tabora::MapItem>> map_items;
  std::vector<Handle<tabora::MapItemProcessor>> map_item_processors;
  std::vector<Handle<tabora::MapItemGenerator>> map_item_generators;
  std::vector<Handle<tabora::Upgradable>> upgradables;
  Handle<tabora::Checkout> checkout;

 protected:
  Map() = default;
};

}  // namespace osprel
