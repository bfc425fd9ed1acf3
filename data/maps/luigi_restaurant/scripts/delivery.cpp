/*
 * Carries a delivery from the phone call to the truck's departure, as step lists for the heroine
 * and the delivery guy that run side by side. They meet only through flags in the game state: a
 * call sets them going, the guy's waiting puts the crate on offer, and a click on him claims it.
 * He leaves by the same list whether the crate was taken or the wait ran out, and its last step
 * frees the phone. The flags and the timer have to be created before the per-frame checks run, and
 * the phone before the arrow.
 */
#include "data/maps/luigi_restaurant/scripts/delivery.h"

#include <algorithm>

#include "data/lib/rules/level.h"
#include "data/lib/staging/effects.h"
#include "data/maps/luigi_restaurant/scripts/area.h"

namespace kalira::luigi_restaurant {
namespace {

// acceptDelivery refills these three by name, one step each, so a station added here needs a step
// there too.
constexpr Name DELIVERED_STATIONS[] = {"wine_0", "wine_1", "salad_green"};

constexpr Name PHONE_INTERACTABLE = "phone";
constexpr Name PHONE_PICKED_UP_IMAGE = "luigi_restaurant.luigi_restaurant/phone_wireless_stand";
constexpr Name PHONE_HANG_UP_IMAGE = "luigi_restaurant.luigi_restaurant/phone_wireless_placed";

constexpr Name DELIVERY_TRUCK = "delivery_truck";
constexpr Name DELIVERY_TRUCK_LEFT_WHEEL_ID = "wheel_left";
constexpr Name DELIVERY_TRUCK_RIGHT_WHEEL_ID = "wheel_right";
constexpr Position2 DELIVERY_TRUCK_LEFT_WHEEL_POSITION_OFFSET{-245, -25};
constexpr Position2 DELIVERY_TRUCK_RIGHT_WHEEL_POSITION_OFFSET{80, -25};
constexpr Name WHEELS[] = {DELIVERY_TRUCK_LEFT_WHEEL_ID, DELIVERY_TRUCK_RIGHT_WHEEL_ID};
constexpr int DRIVE = 1200;  // pixels, to the door and again from it

constexpr Name DELIVERY_GUY = "delivery_guy";
constexpr Name DELIVERY_GUY_WALK = "DeliveryGuyWalk";
constexpr Name DELIVERY_GUY_WALK_CRATE = "DeliveryGuyWalkCrate";
constexpr Position2 AT_THE_TRUCK{1100, 160};
constexpr Position2 INSIDE_THE_DOOR{1100, 500};
constexpr Position2 DELIVERY_GUY_WAIT_POSITION{1300, 500};
constexpr double WAITING_LIMIT = 30;

constexpr Name HEROINE_WALK = "KaliraChefWalk_Player";
constexpr Name HEROINE_WALK_CRATE = "KaliraChefWalkCrate_Player";

// Variables of the game state, in the order in which a delivery sets them.
constexpr Name DELIVERY_CALLED_VARIABLE_ID = "delivery_called";
constexpr Name DELIVERY_GUY_ACTIVATED = "delivery_guy_activated";
constexpr Name DELIVERY_GUY_WAITING = "delivery_guy_waiting";
constexpr TaskTimer DELIVERY_GUY_WAITING_START_TIME{"delivery_guy_waiting_start_time"};
constexpr Name DELIVERY_TAKEN = "delivery_taken";
constexpr Name DELIVERY_GUY_RETURNING = "delivery_guy_returning";

Bool& flag(Name name) { return gameState().variable<Bool>(name); }

// The flag changes when the list reaches this step, not when the list is built.
StepList set(Name name, bool value) {
  return [name, value] { flag(name) = value; };
}

// The last argument is a projection: each name is turned into its station before the test sees it.
bool anyStation(bool (*test)(const Station&)) {
  return std::ranges::any_of(DELIVERED_STATIONS, test, station);
}

bool takesDeliveries(const Station& one) { return one->visible && one->max_stock_count > 0; }

// A station with no stock at all, 0 of 0, does not count as below full.
bool isBelowFull(const Station& one) { return one->stock_count < one->max_stock_count; }

// Without the check of the maximum, a station that keeps no stock would count as run out and set
// the arrow blinking.
bool hasRunOut(const Station& one) { return one->max_stock_count > 0 && one->stock_count < 1; }

// True from the guy's arrival at his waiting place until the heroine is sent for the crate or he
// gives up.
bool isCrateOnOffer() { return flag(DELIVERY_GUY_WAITING) && !flag(DELIVERY_TAKEN); }

// The wheels are objects of their own and are set by their offsets from the truck. With the truck
// at {-100, 160} they stand at {-345, 135} and {-20, 135}.
void putTruckAt(Position2 at) {
  object(DELIVERY_TRUCK)->map_position = at;
  object(DELIVERY_TRUCK_LEFT_WHEEL_ID)->map_position =
      at + DELIVERY_TRUCK_LEFT_WHEEL_POSITION_OFFSET;
  object(DELIVERY_TRUCK_RIGHT_WHEEL_ID)->map_position =
      at + DELIVERY_TRUCK_RIGHT_WHEEL_POSITION_OFFSET;
}

// Truck and wheels move by the same distance, which keeps them together. From x = -100 the first
// drive ends at 1100, the x of AT_THE_TRUCK, and the second at 2300.
void driveOn() {
  object(DELIVERY_TRUCK)->move(Direction::Right, DRIVE);
  for (const Name id : WHEELS) {
    object(id)->animateAngle({.amplitude = -720, .speed = 0.25, .length = Animator::ENDLESS});
    object(id)->move(Direction::Right, DRIVE);
  }
}

// Turns the call down with a shake of the head while a delivery is under way or when there is
// nothing to fill. The phone is released in either case, or it could not be used again.
void callDeliveryGuy() {
  const Object phone = object(PHONE_INTERACTABLE);
  setVisible(PHONE_ARROW_ID, false);
  if (flag(DELIVERY_CALLED_VARIABLE_ID) || flag(DELIVERY_GUY_ACTIVATED) ||
      !anyStation(takesDeliveries) || !anyStation(isBelowFull)) {
    return sendHeroine({face(SELF, "neutral"), shakeHead(), release(phone)});
  }
  // Set at the click, before she has walked to the phone, so that a second click is turned down
  // and the arrow stays off meanwhile.
  flag(DELIVERY_CALLED_VARIABLE_ID) = true;
  sendHeroine({
      walkUpToUnlessThere(phone),
      turnAndRelease(phone),
      picture(phone, PHONE_PICKED_UP_IMAGE),
      together({pose(SELF, "phone", "neutral"), pauseFor(1)}),
      picture(phone, PHONE_HANG_UP_IMAGE),
      atEase(SELF),
      // In one step: an errand dropped in between would leave the truck called and never coming.
      together({set(DELIVERY_GUY_ACTIVATED, true),
                unitTrack(DELIVERY_GUY, "scripts/activate_delivery_guy")}),
  });
}

// The crate comes on offer only in the last step, once he stands still at his waiting place, and
// his waiting time is counted from there.
StepList activateDeliveryGuy() {
  return {
      together({set(DELIVERY_CALLED_VARIABLE_ID, true), pauseFor(4)}),

      // The truck pulls up at the door.
      together({
          [] {
            putTruckAt({-100, 160});
          },
          show(DELIVERY_TRUCK),
          driveOn,
      }),
      // He gets out as it stops, and brings the crate in.
      scene({
          untilStill(DELIVERY_TRUCK),
          together({
              [] {
                // The turning was started without an end, so it has to be stopped by hand when the
                // truck stands.
                for (const Name id : WHEELS) object(id)->animateStopAngle();
              },
              pose(SELF, "holding_crate", "neutral"),
              gait(SELF, DELIVERY_GUY_WALK_CRATE),
              place(SELF, AT_THE_TRUCK),
              show(SELF),
              pauseFor(0.15),
          }),
      }),
      together({
          walk(SELF, {INSIDE_THE_DOOR, DELIVERY_GUY_WAIT_POSITION}),
          set(DELIVERY_GUY_WAITING, false),
          set(DELIVERY_TAKEN, false),
      }),
      untilStill(SELF),

      together({
          pose(SELF, "holding_crate", "neutral"),
          set(DELIVERY_GUY_WAITING, true),
          [] { DELIVERY_GUY_WAITING_START_TIME.restart(); },
      }),
  };
}

// The station is looked up and tested when the step runs. One that is hidden or keeps no stock is
// passed over, and the others are filled to their maximum, whatever was left in them.
StepList refill(Name id) {
  return [id] {
    const Station shelf = station(id);
    if (!takesDeliveries(shelf)) return;
    shelf->stock_count = shelf->max_stock_count;
    tempState().addItemAnimation(shelf->item_name, self(), shelf);
  };
}

void acceptDelivery() {
  const Object guy = object(DELIVERY_GUY);
  // Released before the test, so that a click that comes too early or too late does not leave him
  // locked.
  guy->releaseActivationLock();
  if (!isCrateOnOffer()) return;

  // Hers from the click on, however long she takes to come for it.
  flag(DELIVERY_TAKEN) = true;
  flag(DELIVERY_CALLED_VARIABLE_ID) = true;
  setVisible(PHONE_ARROW_ID, false);
  sendHeroine({
      // One look at where she stands settles both.
      [spot = guy->activation_map_position] {
        // If she is there already, she neither moves nor changes her pose, and the wait that
        // follows has nothing to wait for.
        if (self()->map_position == spot) return;
        setPose(self(), "normal", "neutral");
        self()->moveTo(spot.x, spot.y);
      },
      untilStill(SELF),
      together({pose(SELF, "placing_U"), pauseFor(0.5)}),

      // She carries it off, and he goes.
      gait(SELF, HEROINE_WALK_CRATE),
      together({walkTo(SELF, BASEMENT_ENTRANCE_POSITION), pauseFor(0.25)}),
      unitTrack(guy, "scripts/return_delivery_guy"),
      untilStill(SELF),

      // Down in the basement.
      fadeOut(SELF, 2),
      together({refill("wine_0"), pauseFor(0.5)}),
      together({refill("wine_1"), pauseFor(0.5)}),
      refill("salad_green"),

      pose(SELF, "normal"),
      fadeIn(SELF, 2),
      gait(SELF, HEROINE_WALK),
      walkToAndWait(SELF, {1476, 670}),
  });
}

// Loaded both when the heroine takes the crate and when the wait runs out. The phone stays blocked
// until the truck has driven off, as the flags that block it are cleared last.
StepList returnDeliveryGuy() {
  return {
      together({set(DELIVERY_GUY_WAITING, false), set(DELIVERY_GUY_RETURNING, true)}),
      together({
          [] {
            // DELIVERY_TAKEN tells the two cases apart: he walks empty-handed if she has the
            // crate, and otherwise carries it back. It has to be read before the next step clears
            // it.
            self()->force_move_frame_animation_name =
                flag(DELIVERY_TAKEN) ? DELIVERY_GUY_WALK : DELIVERY_GUY_WALK_CRATE;
          },
          set(DELIVERY_TAKEN, false),
          walk(SELF, {INSIDE_THE_DOOR, AT_THE_TRUCK}),
      }),
      untilStill(SELF),

      together({hide(SELF), driveOn}),
      untilStill(DELIVERY_TRUCK),

      together({
          set(DELIVERY_GUY_RETURNING, false),
          set(DELIVERY_GUY_ACTIVATED, false),
          set(DELIVERY_CALLED_VARIABLE_ID, false),
      }),
  };
}

}  // namespace

namespace delivery {

void createVariables() {
  for (const Name name : {DELIVERY_CALLED_VARIABLE_ID, DELIVERY_GUY_ACTIVATED, DELIVERY_GUY_WAITING,
                          DELIVERY_TAKEN, DELIVERY_GUY_RETURNING}) {
    flag(name) = false;
  }
  DELIVERY_GUY_WAITING_START_TIME.restart();
}

void createTruckAndPhone() {
  const auto createPart = [](Name id, const char* image, int offset_z) {
    createPropItem({.levelName = "luigi_restaurant", .itemName = image, .itemId = String(id)})
        ->offset_z = offset_z;
  };
  createPart(DELIVERY_TRUCK, "truck", -50);
  for (const Name id : WHEELS) createPart(id, "wheel_day", -10);
  putTruckAt({-200, 150});

  createTaskObject({.id = PHONE_INTERACTABLE,
                    .data_object = "PhoneInteractable",
                    .at = {275, 700},
                    .stand = Position2{260, 805},
                    .activation_script = "scripts/call_delivery_guy",
                    .offset_z = 80})
      ->use_border = true;
}

// Needs the phone from createTruckAndPhone, as the arrow is placed from its position, 100 lower in
// y.
void createArrowAndGuy() {
  createArrow(PHONE_ARROW_ID, object(PHONE_INTERACTABLE)->map_position - Position2{0, 100}, 180);
  createTaskObject({.id = DELIVERY_GUY,
                    .data_object = "DeliveryGuyInteractable",
                    .at = {0, 230},
                    .stand = Position2{1300, 570},
                    .activation_script = "scripts/accept_delivery"});
}

void limitWaiting() {
  if (!isCrateOnOffer() || !DELIVERY_GUY_WAITING_START_TIME.hasRun(WAITING_LIMIT)) return;
  object(DELIVERY_GUY)->interpreter.loadScript("scripts/return_delivery_guy");
  // The script clears this flag too, but doing it here at once keeps the next call from loading
  // the script again, and a late click from claiming the crate.
  flag(DELIVERY_GUY_WAITING) = false;
}

void blinkArrow() {
  if (!flag(DELIVERY_CALLED_VARIABLE_ID) && anyStation(hasRunOut)) {
    toggleVisibility(object(PHONE_ARROW_ID));
  } else {
    setVisible(PHONE_ARROW_ID, false);
  }
}

// Takes back only what hung on the heroine's own list. A truck already sent goes on by the guy's
// list, which clears the flags itself.
void undoDroppedErrands() {
  const Object phone = object(PHONE_INTERACTABLE);
  phone->releaseActivationLock();
  if (phone->image_name == PHONE_PICKED_UP_IMAGE) phone->image_name = PHONE_HANG_UP_IMAGE;
  // Not activated means that the call was dropped before the truck was sent, so nothing else would
  // clear the flag and the phone would stay blocked.
  if (!flag(DELIVERY_GUY_ACTIVATED)) flag(DELIVERY_CALLED_VARIABLE_ID) = false;

  // If his list is running, he still needs the flag to choose his walk. If he stands idle, the
  // crate is on offer again, but his timer has not been restarted: claimed after 25 seconds and
  // dropped after 32, it leaves with him at the next limitWaiting.
  if (!object(DELIVERY_GUY)->interpreter.running()) flag(DELIVERY_TAKEN) = false;
  // A reference, so the assignment below changes the player herself. A walk other than the one
  // with the crate is left alone.
  String& her_walk = PLAYER->force_move_frame_animation_name;
  if (her_walk == HEROINE_WALK_CRATE) her_walk = HEROINE_WALK;
}

}  // namespace delivery

// These names are the ones that the phone, the guy, unitTrack and limitWaiting load by, so they
// have to match to the letter.
Units phoneDelivery() {
  return {
      {"scripts/call_delivery_guy", callDeliveryGuy},
      {"scripts/activate_delivery_guy", activateDeliveryGuy},
      {"scripts/accept_delivery", acceptDelivery},
      {"scripts/return_delivery_guy", returnDeliveryGuy},
  };
}

}  // namespace kalira::luigi_restaurant
