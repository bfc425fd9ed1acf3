// The things that stand on a map.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/steps.h"
#include "engine/variables.h"
#include "engine/visuals.h"

namespace osprel {

class Map;

struct MapLayer : pavraui::Pane {
  std::string name;
};

class MapObject : public pavraui::Visual, public VariableHolder {
 public:
  MapObject();
  ~MapObject() override;

  // Walks return at once, replace the walk under way and end exactly on their target. A walker who
  // stops faces along his last leg, or the way that `facing` says.
  void moveTo(int x, int y, std::optional<mesora::Direction> facing = std::nullopt);
  void moveToPosition(Position2 target);
  void movePath(const mesora::Path& points);
  void move(mesora::Direction toward, double pixels);
  // Throws: they fly in an arc, and a teleport cancels them.
  void jumpFor(int dx, int dy, int height);
  void jumpTo(int x, int y, int height, double speed_factor);
  void clearPath();
  bool isMoving() const;
  // The horizontal and the vertical pixels that are left of the walk.
  mesora::mvec2f calcRemainingPathDistance() const;
  // In pixels a second; 0 when standing.
  double getCurrentSpeed(mesora::Direction toward) const;
  // The position with its fractions of a pixel.
  mesora::mvec2f position_center() const;
  void turnToward(const Handle<MapObject>& other);

  // A frame animation plays over the pose. Some end by themselves; the player's ends when she walks
  // off. A forced walk animation counts as running during the walk.
  void startFrameAnimation(std::string_view animation);
  void stopFrameAnimation();
  bool isAnyFrameAnimationRunning() const;
  bool isFrameAnimationRunning(std::string_view animation) const;
  void startParticleAnimation(std::string_view effect);
  void stopParticleAnimation();
  // Takes the look and the speed of another data object.
  void changeDataObject(std::string_view data_object);

  // A click on an object with an `activation_script` selects it, takes its lock and runs that unit.
  // It takes no further click until the lock is released. Releasing a free lock is harmless.
  void releaseActivationLock();
  // Sets where the player stands to use the object. False, and no change, without a position.
  bool trySetActivationMapPosition(const Handle<Map>& map, std::optional<Position2> position);

  // The engine's own side of the object. The game never looks into it.
  struct Native;
  const std::unique_ptr<Native> native;
  Interpreter& interpreter;

  std::string id;
  std::string name;
  std::string data_name;

  Position2 map_position;  // a write teleports
  Handle<MapLayer> map_layer;
  mesora::Direction direction = mesora::Direction::Down;
  int offset_z = 0;  // draw order

  std::string image_name;
  std::string image_base_name;
  std::string pose = "normal";
  std::string expression = "neutral";
  bool use_shadow = true;
  bool use_border = false;

  double move_speed = 1;        // the object's own speed factor
  double force_move_speed = 0;  // replaces it unless 0
  std::string force_move_frame_animation_name;
  bool move_animation_enabled = true;

  std::string activation_script;  // "" for the object's built-in action
  Position2 activation_map_position;
  double progress = 0;
  bool display_progress = false;
  int progress_offset_y = 0;
};

// Of the class "Interactable": takes clicks even when nothing comes of them.
class Interactable : public MapObject {};

}  // namespace osprel
