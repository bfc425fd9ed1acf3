/*
 * Carries out what the game asks of a map object by passing it to the object's Native part: walks
 * and throws go to its motion, while animations, particles and the lock are plain fields there.
 * Frame animations are looked up in the content for their duration, which Native::advance() counts
 * down. Setting off, animating and letting go are also noted with the engine as errand acts.
 */
#include "headless/scene/body.h"

#include <cmath>

#include "headless/engine.h"

namespace osprel {
namespace {

using headless::engine;
using mesora::Direction;

// A walk that shows a walk animation takes the figure over, and the frame animation that was
// running ends: the heroine's always, another's when a walk animation is set for it and it is not
// carried. Otherwise the frame animation plays on as it moves, as a butterfly's does.
void startWalk(MapObject& walker, mesora::Path points, std::optional<Direction> facing = {}) {
  // The player's walk always ends the frame animation, even with no walk animation set.
  const bool shows_a_walk =
      gameState().map->player.get() == &walker ||
      (walker.move_animation_enabled && !walker.force_move_frame_animation_name.empty());
  if (shows_a_walk) walker.stopFrameAnimation();
  walker.native->motion.walk(std::move(points), facing);
  engine().noteErrandAct(headless::Engine::ErrandAct::SetsOff, walker);
}

bool playsWalkAnimation(const MapObject& walker) {
  // The walk animation isn't stored as a running one but worked out from the walk, so it ends by
  // itself when the walk does.
  return walker.native->motion.isWalking() && walker.move_animation_enabled &&
         !walker.force_move_frame_animation_name.empty();
}

}  // namespace

// The interpreter is set up from the script inside `native`, so `native` has to be built first.
MapObject::MapObject() : native(std::make_unique<Native>(*this)), interpreter(native->script) {}

// Defined here, where Native is a complete type, as the unique_ptr needs that to delete it.
MapObject::~MapObject() = default;

void MapObject::moveTo(int x, int y, std::optional<Direction> facing) {
  startWalk(*this, {{x, y}}, facing);
}

void MapObject::moveToPosition(Position2 target) { startWalk(*this, {target}); }

void MapObject::movePath(const mesora::Path& points) { startWalk(*this, points); }

void MapObject::move(Direction toward, double pixels) {
  // Positions are whole pixels, and y grows downwards: moving up by 10.6 takes 11 from y.
  const int length = static_cast<int>(std::lround(pixels));
  switch (toward) {
    case Direction::Up: return moveToPosition(map_position + Position2{0, -length});
    case Direction::Down: return moveToPosition(map_position + Position2{0, length});
    case Direction::Left: return moveToPosition(map_position + Position2{-length, 0});
    case Direction::Right: return moveToPosition(map_position + Position2{length, 0});
  }
}

// Counted from where the object stands, or, in mid-throw, from where that throw lands: two throws
// that cancel out bring it back to its place.
void MapObject::jumpFor(int dx, int dy, int height) {
  // landing() gives nothing when there is no throw to count from, and then the present position is
  // used.
  const Position2 from = native->motion.landing().value_or(map_position);
  native->motion.jump(from + Position2{dx, dy}, height, 0);
}

void MapObject::jumpTo(int x, int y, int height, double speed_factor) {
  native->motion.jump({x, y}, height, speed_factor);
}

void MapObject::clearPath() { native->motion.stop(); }

bool MapObject::isMoving() const { return native->motion.isMoving(); }

mesora::mvec2f MapObject::calcRemainingPathDistance() const { return native->motion.remaining(); }

double MapObject::getCurrentSpeed(Direction /*toward*/) const {
  return isMoving() ? native->motion.speed() : 0;
}

mesora::mvec2f MapObject::position_center() const { return native->motion.center(); }

void MapObject::turnToward(const Handle<MapObject>& other) {
  // When directionOf() finds no direction between the two centres, the object keeps the one it
  // has.
  direction =
      headless::directionOf(position_center(), other->position_center()).value_or(direction);
}

void MapObject::startFrameAnimation(std::string_view animation) {
  // An empty name doesn't stop the running animation; that takes stopFrameAnimation(). An unknown
  // name leaves it running too, with a warning.
  if (animation.empty()) return;
  const auto* data = headless::lookUp(engine().content.animations, animation);
  if (!data) return engine().warnMissing("frame animation", animation);
  native->animation = animation;
  // Zero keeps Native::advance() from counting, so a loop runs until it is stopped or replaced.
  native->animation_left = data->loops ? 0 : data->duration;
  engine().emit(headless::event::Animation{id, native->animation});
  engine().noteErrandAct(headless::Engine::ErrandAct::Animates, *this);
}

void MapObject::stopFrameAnimation() {
  native->animation.clear();
  native->animation_left = 0;
}

bool MapObject::isAnyFrameAnimationRunning() const {
  return !native->animation.empty() || playsWalkAnimation(*this);
}

bool MapObject::isFrameAnimationRunning(std::string_view animation) const {
  // Without this an empty name would match the empty field of an object with no animation and give
  // true.
  if (animation.empty()) return false;
  return native->animation == animation ||
         (playsWalkAnimation(*this) && force_move_frame_animation_name == animation);
}

void MapObject::startParticleAnimation(std::string_view effect) { native->particles = effect; }

void MapObject::stopParticleAnimation() { native->particles.clear(); }

void MapObject::changeDataObject(std::string_view data_object) {
  const double* speed = headless::lookUp(engine().content.data_objects, data_object);
  // Checked before anything is changed, so after an unknown name the object keeps its old names
  // and speed.
  if (!speed) return engine().warnMissing("data object", data_object);
  name = data_name = data_object;
  move_speed = *speed;
}

void MapObject::releaseActivationLock() {
  native->locked = false;
  // Noted even if the object wasn't locked.
  engine().noteErrandAct(headless::Engine::ErrandAct::LetsGo, *this);
}

bool MapObject::trySetActivationMapPosition(const Handle<Map>& map,
                                            std::optional<Position2> position) {
  // The map only has to exist; the position isn't compared with it. On failure the old position
  // stays.
  if (!map || !position) return false;
  activation_map_position = *position;
  return true;
}

}  // namespace osprel
