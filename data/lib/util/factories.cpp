/*
 * Makes map objects through one helper, create, then places, shows and styles them. create gives
 * nothing for a taken id, and the public functions differ in how they answer that: by fetching the
 * existing object, with or without changing it, or by returning none.
 */
#include "data/lib/util/factories.h"

#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

constexpr int PROP_OFFSET_Z = 84;

Object create(Name class_name, Name data_object, Name id) {
  const auto& map = gameState().map;
  return map->createMapObject(class_name, data_object, id, map->getMapLayer("objects"));
}

// Both coordinates are needed: x = 300 without y gives (800, 600).
void showAt(const Object& made, std::optional<int> x, std::optional<int> y) {
  made->map_position = x && y ? Position2{*x, *y} : DEFAULT_POSITION;
  made->visible = true;
}

}  // namespace

Object createCharacter(Name data_object, Name id, std::optional<int> x, std::optional<int> y) {
  Object character = create("MapObject", data_object, id);
  if (!character) character = gameState().map->getMapObject(id);
  if (!character) return {};
  showAt(character, x, y);
  // Resets a reused object too, so callers set their own offset_z afterwards.
  character->offset_z = 0;
  return character;
}

Object createInteractable(Name data_object, Name id, std::optional<int> x, std::optional<int> y) {
  Object interactable = create("Interactable", data_object, id);
  if (!interactable) {
    qbind::log::error("Couldn't create interactable object!");
    return gameState().map->getMapObject(id);
  }
  showAt(interactable, x, y);
  interactable->offset_z = 0;
  return interactable;
}

Object createSpecial(Name image, Name id, std::optional<int> x, std::optional<int> y) {
  // Assigned before the check, so a taken id also clears the former special.
  special = createGeneric(id);
  if (!special) return {};
  showAt(special, x, y);
  special->image_name = concat("game.special/", image);
  special->use_border = true;
  special->use_shadow = true;
  return special;
}

Object createPropItem(PropRecord& record, std::optional<int> x, std::optional<int> y) {
  if (!record.levelName) qbind::log::warn("Array argument levelName not provided!");
  if (!record.itemName) qbind::log::warn("Array argument itemName not provided!");
  // With levelName gui, itemName glow and nothing else, the id becomes glow and the image
  // gui.gui/glow.
  if (!record.itemId) record.itemId = record.itemName;
  if (!record.texName) record.texName = record.levelName;
  // Guards the dereferences below; itemId and texName are set whenever these two are.
  if (!record.levelName || !record.itemName) return {};

  Object prop = createGeneric(*record.itemId);
  if (!prop) return {};
  showAt(prop, x, y);
  prop->image_name = concat(*record.levelName, ".", *record.texName, "/", *record.itemName);
  prop->offset_z = PROP_OFFSET_Z;
  return prop;
}

Object createPropItem(PropRecord&& record, std::optional<int> x, std::optional<int> y) {
  // A named rvalue reference is an lvalue, so this calls the overload above and not itself.
  return createPropItem(record, x, y);
}

Object createGeneric(Name id) { return create("MapObject", "Generic", id); }

}  // namespace kalira
