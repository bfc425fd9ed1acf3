/*
 * Moves the two-part cabin with its riders and builds the step lists by which the cast rides and
 * customers come and go. parkElevator has to run first, because it binds the two parts that the
 * rest moves. The cast's rides set rider and cabin off together through ride. Customers instead
 * share a lock kept on the lower part, which one member of a group takes and gives back for them
 * all.
 */
#include "data/maps/steve_restaurant/scripts/elevator.h"

#include <algorithm>

#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name HAS_GAME_STARTED = "has_game_started";
constexpr double DOOR_TIME = 0.25;

// Open doors are hidden doors. The change is instant, so a step list that wants it to take time
// adds a pause of DOOR_TIME.
void showDoors(bool visible) {
  for (const Name id : {"door_elevator_left", "door_elevator_right", "elevator_handle_left",
                        "elevator_handle_right"}) {
    setVisible(id, visible);
  }
}

// Going up, both parts start ELEVATOR_MOVE below their parked places; going down, they start at
// them. The top part, parked at y 100, thus starts at 550 on the way up and at 100 on the way
// down.
void driveCabin(Direction toward) {
  const Position2 start{0, toward == Direction::Up ? ELEVATOR_MOVE : 0};
  driveCabinPart(ELEVATOR_BOTTOM->id, ELEVATOR_BOTTOM_POSITION.get() + start, toward,
                 ELEVATOR_MOVE);
  driveCabinPart(ELEVATOR_TOP->id, ELEVATOR_TOP_POSITION + start, toward, ELEVATOR_MOVE);
}

// Without a rider the cabin moves alone.
void ride(const Object& rider, Position2 start, Direction toward) {
  if (rider) carryRider(rider, start, toward, ELEVATOR_MOVE);
  driveCabin(toward);
}

// The cast's rides.

StepList walkToLineOf(MapNode node, int dy = 0) {
  return {
      [node, dy] {
        self()->movePath({{self()->map_position.x, node.get().y + dy}});
      },
      untilStill(SELF),
  };
}

// The start is a cabin's travel below the parked place, like the cabin's own, plus the rider's
// offset, which keeps riders with different offsets apart.
void setOffFromBelow() {
  const Object& rider = self();
  rider->variable<Bool>(ELEVATOR_LOCK) = true;
  rider->visible = true;
  ride(rider, belowFloor(ELEVATOR_BOTTOM_POSITION.get()) + elevatorOffsetOf(rider), Direction::Up);
}

// The doors open once both the rider and the cabin are still. Riders then leave after their own
// exit delays, and the one picked by closesElevatorDoors shuts the doors behind him, while each
// clears his own lock.
StepList elevatorUp() {
  return {
      setOffFromBelow,
      untilStill(SELF),
      untilStill(ELEVATOR_TOP),

      together({elevatorOpen, moveToLayer(SELF, "objects"), depth(SELF, 50),
                [] { startWaiting(elevatorExitDelayOf(self())); }}),
      [] {
        self()->move_animation_enabled = true;
        self()->force_move_speed = 0;
        if (findElevatorIndex(self())) startWaiting(elevatorExitDelayOf(self()));
      },
      walkToLineOf(ELEVATOR_FRONT_POSITION),
      [] {
        if (closesElevatorDoors(self())) elevatorClose();
        self()->variable<Bool>(ELEVATOR_LOCK) = false;
        self()->offset_z = 0;
      },
  };
}

StepList elevatorDown() {
  // Used for the walk in and again for the start of the ride, so the rider's height does not jump
  // when the cabin sets off.
  constexpr int INSIDE = -10;
  return {
      depth(SELF, 100),
      walkToLineOf(ELEVATOR_FRONT_POSITION),
      elevatorOpen,
      walkToLineOf(ELEVATOR_BOTTOM_POSITION, INSIDE),
      pauseFor(1),
      elevatorClose,
      together({moveToLayer(SELF, "under_floor"), pauseFor(DOOR_TIME)}),

      [] {
        ride(self(), ELEVATOR_BOTTOM_POSITION.get() + Position2{0, INSIDE}, Direction::Down);
      },
      untilStill(SELF),
      hide(SELF),
      pauseFor(2),
      destroy(SELF),
  };
}

// The customers' ride. The last of a group holds the lock for it, and the others go when he goes.

// Where the engine creates a group's first customer, and where his followers are put.
constexpr Position2 ARRIVAL_POINT{510, 802};
constexpr Position2 STARTING_POINTS[] = {{510, 732}, {420, 802}, {420, 732}};
constexpr Position2 CUSTOMER_EXIT_TARGET{1900, 590};
constexpr double CUSTOMER_WALK_SPEED = 1.4;

Customer guest() { return self().as<tabora::Customer>(); }

// Goes to the leader first, so each member of a group gets the same answer. A customer without a
// group is his own last.
Customer lastOfGroup() {
  const Customer first = guest()->isFollower() ? guest()->leader : guest();
  return first->followers.empty() ? first : first->followers.back();
}

bool holdsTheLock() { return guest() == lastOfGroup(); }

Bool& isLocked() { return ELEVATOR_BOTTOM->variable<Bool>(ELEVATOR_LOCKED); }

// A follower's place in the leader's list picks his point, and places past the table share its
// last one: a fourth follower has index 3, which is cut to 2 and gives {420, 732}, the third one's
// point.
Position2 startingPointOf(const Customer& rider) {
  if (!rider->isFollower()) return ARRIVAL_POINT;
  const std::vector<Customer>& followers = rider->leader->followers;
  const auto place = std::ranges::find(followers, rider) - followers.begin();
  return STARTING_POINTS[std::min(place, std::ssize(STARTING_POINTS) - 1)];
}

bool isCabinDown() {
  return ELEVATOR_BOTTOM->map_position == belowFloor(ELEVATOR_BOTTOM_POSITION.get());
}

void lineUpFollowers() {
  for (const Customer& follower : guest()->followers) {
    follower->map_position = startingPointOf(follower);
  }
}

// Waits until the cabin is free and still, and takes it in the run that finds it so: no other group
// can find it free in between, however the engine spreads the steps over its updates.
void callCabin() {
  const bool taken = isLocked() || ELEVATOR_BOTTOM->isMoving();
  waitWhile(taken);
  if (taken) return;
  // The lock belongs to the last of the group. A customer who comes alone takes it for himself.
  if (holdsTheLock()) isLocked() = true;
  if (isCabinDown()) return;
  for (const Object& part : {Object(ELEVATOR_BOTTOM), Object(ELEVATOR_TOP)}) {
    part->move(Direction::Down, ELEVATOR_MOVE);
  }
}

void rise() {
  driveCabin(Direction::Up);
  const Object& rider = self();
  rider->offset_z = 50;
  rider->visible = true;
  rider->move_animation_enabled = false;
  rider->force_move_speed = 1;
  rider->move(Direction::Up, ELEVATOR_MOVE);
}

void stepOut() {
  const Object& rider = self();
  rider->map_layer = LAYER_OBJECTS;
  rider->force_move_speed = CUSTOMER_WALK_SPEED;
  rider->move_animation_enabled = true;
  const Position2 front = ELEVATOR_FRONT_POSITION.get();
  rider->moveTo(front.x, front.y);
}

// The doors close before the lock is freed, and the last of the group gets here after reaching the
// front, so the next group cannot take the cabin while he is still stepping out.
void releaseCabin() {
  self()->offset_z = 0;
  if (!holdsTheLock()) return;
  elevatorClose();
  isLocked() = false;
}

// The ride is over when the rider's place, moved down by 450, is his starting point again. The
// first customer starts at {510, 802} and rises to {510, 352}; adding 450 to that y gives 802, and
// the doors open.
StepList customerSpawn() {
  return {
      lineUpFollowers,
      callCabin,
      holdWhile([] { return !isCabinDown(); }),
      // Each sets off in the update in which he sees the last one go, and the last goes at once.
      scene({holdWhile([] { return !holdsTheLock() && !lastOfGroup()->isMoving(); }), rise}),
      holdWhile([] { return belowFloor(self()->map_position) != startingPointOf(guest()); }),
      together({elevatorOpen, pauseFor(DOOR_TIME)}),

      stepOut,
      holdWhile([] { return self()->map_position != ELEVATOR_FRONT_POSITION.get(); }),
      releaseCabin,
  };
}

}  // namespace

Position2 MapNode::get() const { return positionOf(id); }

// The two parts are bound again on every call, but the cabin is moved at most once, as the flag is
// kept on the map. Later preparations therefore leave a cabin that is down where it is.
void parkElevator() {
  ELEVATOR_TOP = object("elevator_top");
  ELEVATOR_BOTTOM = object("elevator_bottom");
  Bool& has_game_started = MAP->variable<Bool>(HAS_GAME_STARTED);
  if (has_game_started || ELEVATOR_BOTTOM->map_position == ELEVATOR_BOTTOM_POSITION.get()) return;
  ELEVATOR_BOTTOM->map_position = ELEVATOR_BOTTOM_POSITION.get();
  ELEVATOR_TOP->map_position = ELEVATOR_TOP_POSITION;
  has_game_started = true;
}

void elevatorOpen() { showDoors(false); }

void elevatorClose() { showDoors(true); }

void elevatorGoUp(const Object& rider) {
  qbind::log::warn(ELEVATOR_GO_UP_WARNING);
  ride(rider, belowFloor(ELEVATOR_BOTTOM_POSITION.get()), Direction::Up);
}

void elevatorGoDown(const Object& rider) {
  qbind::log::warn(ELEVATOR_GO_DOWN_WARNING);
  ride(rider, ELEVATOR_BOTTOM_POSITION.get(), Direction::Down);
}

// Customers leave on foot to a point at the right and do not use the elevator.
Units elevatorRides() {
  return {
      {"scripts/elevator_up", elevatorUp},
      {"scripts/elevator_down", elevatorDown},
      {"scripts/customer_spawn", customerSpawn},
      {"scripts/customer_exit", [] { return walkTo(SELF, CUSTOMER_EXIT_TARGET); }},
  };
}

}  // namespace kalira::steve_restaurant
