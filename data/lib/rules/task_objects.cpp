/*
 * Makes the objects that a task needs on the map, and tests whether the heroine is at one. The
 * looks and the place come from small records; the activation script is only named here. Clouds
 * and arrows are props that the level's rules show and hide through `visible`.
 */
#include "data/lib/rules/task_objects.h"

#include "data/lib/util/factories.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

Object createTaskObject(const TaskObject& task_object) {
  Object made = createInteractable(task_object.data_object, task_object.id, task_object.at.x,
                                   task_object.at.y);
  if (const Name* node = std::get_if<Name>(&task_object.stand)) {
    // A missing node is logged, but the object is still made and returned, without this activation
    // position.
    if (!made->trySetActivationMapPosition(MAP, MAP->findNodePosition(*node))) {
      qbind::log::error(concat("Node '", *node, "' is missing!"));
    }
  } else {
    made->trySetActivationMapPosition(MAP, std::get<Position2>(task_object.stand));
  }
  made->activation_script = task_object.activation_script;
  made->offset_z = task_object.offset_z;
  made->visible = !task_object.hidden;
  return made;
}

Object createCloud(const Object& over, const Cloud& cloud) {
  // Heights are subtracted because y grows downwards: over an object at y 300, a height of 80 puts
  // the cloud at 220.
  const Position2 at = over->map_position - Position2{0, cloud.height};
  Object made = createPropItem(
      {.levelName = "gui", .itemName = "cloud_exclamation", .itemId = String(cloud.id)}, at.x,
      at.y);
  made->offset_z = cloud.offset_z;
  made->visible = !cloud.hidden;
  return made;
}

Object createArrow(Name id, Position2 at, int offset_z) {
  Object arrow = createPropItem(
      {.levelName = "gui", .itemName = "arrow_bubble", .itemId = String(id)}, at.x, at.y);
  arrow->offset_z = offset_z;
  arrow->visible = false;
  return arrow;
}

bool heroineStandsAt(const Object& target) {
  // An exact match without tolerance, so being near the position is not enough.
  return target->activation_map_position.toMvec2f() == MAP->player->position_center();
}

}  // namespace kalira
