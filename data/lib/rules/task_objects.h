// The things that a task is done at, the cloud that says when, and the arrow that says where.
#pragma once

#include <variant>

#include "data/lib/globals.h"

namespace kalira {

struct TaskObject {
  Name id;
  Name data_object;
  Position2 at;
  std::variant<Name, Position2> stand;  // where the heroine uses it: a node, or a position
  Name activation_script;
  int offset_z = 0;
  bool hidden = false;
};

Object createTaskObject(const TaskObject& task_object);

struct Cloud {
  Name id;
  int height = 0;  // above its object
  int offset_z = 0;
  bool hidden = false;
};

// An exclamation cloud.
Object createCloud(const Object& over, const Cloud& cloud);

// An arrow that points down. It is hidden, for a rule to blink.
Object createArrow(Name id, Position2 at, int offset_z);

// The spot test: the heroine is on the object's activation position.
bool heroineStandsAt(const Object& target);

}  // namespace kalira
