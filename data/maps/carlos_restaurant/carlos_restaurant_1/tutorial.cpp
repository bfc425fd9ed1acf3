// Carlos teaches the trade in three lessons, with real customers. A blinking arrow shows each
// click, and only that click is taken.
#include <memory>
#include <utility>

#include "data/lib/staging/gate.h"
#include "data/lib/util/tasks.h"
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr Dialogue line{"texts."};

constexpr Name ARROW = "tutorial_arrow";
constexpr Name DOOR_TIMER = "door_timer";
constexpr Name TABLE = "upgradable_2";
constexpr Position2 OFF_THE_MAP{-500, -500};

// Where the arrow is, from what it points at.
struct Aim {
  Position2 offset;
  double angle = 0;
};

constexpr Aim OVER_STATION{{0, -65}};
constexpr Aim OVER_CHECKOUT{{0, -95}};
constexpr Aim LEFT_OF_GUEST{{-70, -200}, 45};
constexpr Aim RIGHT_OF_GUEST{{70, -200}, -45};

struct Breakfast {
  Name egg;
  Name potato;
  Name dish;
};

constexpr Breakfast BREAKFASTS[] = {
    {"CR_EggShell", "CR_Potato", "CR_Egg-Potato-Processed"},
    {"CR_Bacon", "CR_Potato", "CR_Bacon-Potato-Processed"},
    {"CR_EggShell", "CR_Avocado", "CR_Egg-Avocado-Processed"},
    {"CR_Bacon", "CR_Avocado", "CR_Bacon-Avocado-Processed"},
};

// The dish that the player's variants of the two stations make.
String firstDish() {
  const String& egg = object("egg_shell")->name;
  const String& potato = object("potato")->name;
  for (const Breakfast& row : BREAKFASTS) {
    if (row.egg == egg && row.potato == potato) return String(row.dish);
  }
  qbind::log::error("The tutorial knows no dish of " + egg + " and " + potato + "!");
  return String(BREAKFASTS[0].dish);
}

void bringToCounter(const String& id, const String& data_object, const String& item) {
  MAP->createCustomers({id}, {data_object}, LAYER_OBJECTS, MAP->findCustomerSingleQueue("default"),
                       {item});
}

void emptyTray() {
  gameState().inventory_limit = 1;
  if (!gameState().items.empty()) gameState().deleteInventoryItem(gameState().items.front());
  gameState().inventory_limit = 3;
}

StepList neverBurn(Name id) {
  return [id] { station(id)->current_overprocess_time = 0; };
}

StepList completeOrderOf(Name id) {
  return [id] { customer(id)->completeOrder(); };
}

bool waitsForServe(Name id) { return customer(id)->getCurrentState() == State::WaitingForServe; }

// The arrow moves only in the dark half of its blink.
StepList untilArrowIsDark() {
  return holdWhile([] { return isShown(ARROW); });
}

StepList pointAt(Name id, Aim aim) {
  return {
      untilArrowIsDark(),
      [id, aim] { object(ARROW)->map_position = object(id)->map_position + aim.offset; },
      tilt(ARROW, aim.angle),
  };
}

StepList arrowAway() { return {place(ARROW, OFF_THE_MAP), tilt(ARROW, 0)}; }

// `as_it_opens`: what changes at the gate's opening.
StepList askForClick(Name id, Aim aim, const StepList& as_it_opens = {}) {
  return {pointAt(id, aim), as_it_opens, openGate(id), untilSelected(id), closeGate(), arrowAway()};
}

StepList openDoorsForOne() { return newTrack(DOOR_TIMER, {pauseFor(3), resetDoorsOpening}); }

StepList openDoorsForTwo() {
  return newTrack(DOOR_TIMER, {pauseFor(3), resetDoorsOpening, pauseFor(1), resetDoorsOpening});
}

StepList setUp() {
  return {
      showLayer(NIGHT_LAYER),
      emptyTray,
      enter(CARLOS, "Carlos", "carlos", {1350, 695}),
      enter(MAN1, "Man1", "man1", {-40, 265}),
      enter(TEEN2, "Teen2", "teen2", {-70, 280}),
      pace(TEEN2, 1.4),
      enter(MAN4, "Man4", "man4", {-40, 265}),
      enter(WOMAN1, "Woman1", "woman1", {-145, 270}),

      // The arrow blinks once a second, and with each blink the guests find new patience.
      props("gui", {{ARROW, "arrow_bubble", OFF_THE_MAP, 145}}),
      // The raise that ends each second goes with the next blink's hiding, so that a second lasts
      // a second where each step takes an update too.
      loopTrack(ARROW, {[is_first = std::make_shared<bool>(true)] {
                          if (std::exchange(*is_first, false)) return;
                          for (const Customer& guest : MAP->customers) guest->increaseMood();
                        },
                        hide(SELF), pauseFor(0.5), show(SELF), pauseFor(0.5)}),
      [] {
        createGeneric(DOOR_TIMER);
        tempState().select_object_data.clear();
        MAP->fail_frame_animation_name = "";
        MAP->inventory_full_frame_animation_name = "";
        bringToCounter("customer_1", "Man1", firstDish());
      },
  };
}

void showPlayMenu() {
  gameMenu()->visible = true;
  const auto skip =
      vistal::sceneManager().scene.getMenu("menu/game/dynamic")->getObject("button_skip_cutscene");
  skip->animateY({.offset = skip->y, .amplitude = -80, .speed = 4});
}

// A walk-on plays the first guest's entrance; the real one takes his place at the counter.
StepList opening() {
  return {
      hide("customer_1"),
      together({walkThenPose(MAN1, {{1030, OWN_Y}, {1030, 290}}, "arms_crossed", "neutral"),
                pauseFor(1.5)}),
      pose(CARLOS, "arms_crossed", "smug"),
      line(CARLOS, "TutorialStartTutor_0"),
      pose(PLAYER, "thoughtful", "smug_smile"),
      line(PLAYER, "TutorialStartPlayerYes_0"),

      untilStill(MAN1),
      resetDoorsOpening,
      pauseFor(1),
      walkThenPose(MAN1, {{OWN_X, 717}, {990, 717}}, "normal", "neutral"),
      pose(CARLOS, "conserved", "smug"),
      line(CARLOS, "Tutorial0Tutor_0"),
      untilStill(MAN1),

      showPlayMenu,
      keepSkipButton(),
      pose(CARLOS, "arms_hip", "neutral"),
      atEase(PLAYER),
      line(CARLOS, "Tutorial0Tutor_1"),
      show("customer_1"),
      hide(MAN1),
      pauseFor(1),
  };
}

StepList cookingLesson() {
  return {
      // The two ingredients. The input stays open between them.
      neverBurn("mapitemprocessor_1"),
      pointAt("egg_shell", OVER_STATION),
      openGate("egg_shell"),
      untilSelected("egg_shell"),
      clearGate(),
      arrowAway(),
      pauseFor(0.5),

      pointAt("potato", OVER_STATION),
      aimGateAt("potato"),
      untilSelected("potato"),
      closeGate(),
      untilArrowIsDark(),
      arrowAway(),
      pauseFor(2),
      pose(CARLOS, "positive", "neutral"),
      line(CARLOS, "Tutorial0Tutor_2"),

      // The pan. The guest it cooks for is named while the input is shut; then the input opens
      // without the tutorial's filter, so any click is taken, but only the pan's ends the wait.
      aimGateAt("customer_1"),
      pointAt("mapitemprocessor_1", OVER_STATION),
      [] { gameState().interpreter_input_allowed = true; },
      aimGateAt("mapitemprocessor_1"),
      untilSelected("mapitemprocessor_1"),
      closeGate(),
      untilArrowIsDark(),
      arrowAway(),

      askForClick("customer_1", LEFT_OF_GUEST),
      untilIdle(PLAYER),
  };
}

// Meanwhile the next guest comes in, with a walk-on for company.
StepList checkoutLesson() {
  return {
      [] {
        MAP->createCustomers({"customer_2"}, {"Teen1Seated"}, LAYER_OBJECTS,
                             MAP->findCustomerMultiQueue("table0"),
                             {station("soup_0")->item_name, station("newspaper_0")->item_name});
      },
      track(TEEN2,
            {
                walk(SELF, {{1125, OWN_Y}, {1125, 555}, {450, 555}, {450, 475}}),
                pauseFor(3),
                untilStill(SELF),
                pose(SELF, "seated_R", "happy"),
                sit(SELF, {378, 454}),
            }),
      openDoorsForTwo(),

      completeOrderOf("customer_1"),
      depth(ARROW, 145),
      pose(CARLOS, "arms_hip", "suspicious"),
      line(CARLOS, "Tutorial0Tutor_3"),
      askForClick("checkout1", OVER_CHECKOUT),
      untilIdle(PLAYER),
      pose(PLAYER, "kind", "shy_blush"),
      line(PLAYER, "Tutorial0Player_4"),
      untilStill(TEEN2),
  };
}

StepList tableLesson() {
  return {
      pose(PLAYER, "arms_hip", "smile_normal"),
      line(PLAYER, "Tutorial1Player_0"),
      atEase(PLAYER),
      pauseFor(1),
      holdWhile([] { return !waitsForServe("customer_2"); }),

      // Soup and a newspaper, to the table.
      askForClick("soup_0", OVER_STATION),
      untilIdle(PLAYER),
      pointAt("newspaper_0", OVER_STATION),
      openGate("newspaper_0"),
      holdWhile([] { return !PLAYER->isMoving(); }),
      forbidInput(),
      untilSelected("newspaper_0"),
      clearGate(),
      arrowAway(),
      untilIdle(PLAYER),
      pauseFor(1),
      askForClick(TABLE, {{0, -165}}),
      untilStill(PLAYER),
      untilAnimationEnds(PLAYER),

      // They eat.
      animate(TEEN2, "Teen2SeatedEatingR"),
      picture("table0_dish_0", "game.objects/plate_full"),
      picture("table0_dish_1", "game.objects/plate_full"),
      show("table0_dish_0"),
      show("table0_dish_1"),
      pauseFor(1.5),
      walkToAndWait(PLAYER, {673, 827}),
      pose(PLAYER, "arms_hip", "determined"),
      line(PLAYER, "Tutorial1Player_1"),

      // He comes to pay, and they leave.
      completeOrderOf("customer_2"),
      animate(CARLOS, "CarlosIdleAirGuitar"),
      untilAnimationEnds("customer_2"),
      stopAnimation(TEEN2),
      pauseFor(1),
      untilStill("customer_2"),
      askForClick("checkout1", OVER_CHECKOUT),
      together({openDoorsForOne(), pauseFor(1)}),
      untilStill(PLAYER),
      pauseFor(1),
      stand(TEEN2, {450, 475}),
      atEase(TEEN2),
      walk(TEEN2, {{450, 555}, {1115, 555}, {1115, 270}, {-50, 270}}),
      openDoorsForOne(),

      pose(PLAYER, "arms_hip", "determined"),
      line(PLAYER, "Tutorial1Player_2"),
      stopAnimation(CARLOS),
      pose(CARLOS, "conserved", "smug"),
      line(CARLOS, "Tutorial1Tutor_3"),
  };
}

StepList rushLesson() {
  return {
      [] { bringToCounter("customer_4", "Woman1", station("newspaper_0")->item_name); },
      pauseFor(1),
      [] { bringToCounter("customer_5", "Man4", station("soup_0")->item_name); },
      openDoorsForTwo(),
      pose(PLAYER, "explaining_hip_head_tilt", "wishful"),
      line(PLAYER, "Tutorial1Player_4"),

      // The table is cleaned while the two walk in.
      askForClick(TABLE, {{0, -160}}),
      atEase(PLAYER),
      walkToAndWait(PLAYER, {446, 504}),
      turn(PLAYER, Direction::Up),
      perform(PLAYER, "KaliraChefWork_Player", 2),
      hide("table0_dish_0"),
      hide("table0_dish_1"),
      untilAllStill({"customer_4", "customer_5"}),
      pose(PLAYER, "conserved", "determined"),
      line(PLAYER, "Tutorial2Player_0"),
      pose(PLAYER, "arms_hip", "determined"),
      line(PLAYER, "Tutorial2Player_1"),
      atEase(PLAYER),
      holdWhile([] { return !waitsForServe("customer_4") || !waitsForServe("customer_5"); }),

      // Both orders on one tray, and both bills at once.
      askForClick("newspaper_0", OVER_STATION, neverBurn("newspaper_0")),
      pauseFor(1.5),
      askForClick("soup_0", OVER_STATION, neverBurn("coffee_1")),
      pauseFor(1.5),
      askForClick("customer_4", LEFT_OF_GUEST),
      pauseFor(1.5),
      askForClick("customer_5", RIGHT_OF_GUEST),
      completeOrderOf("customer_4"),
      completeOrderOf("customer_5"),
      askForClick("checkout1", OVER_CHECKOUT),
      dropSkipButton(),
      openDoorsForOne(),
  };
}

}  // namespace

StepList tutorial() {
  return {
      setUp(),
      opening(),
      cookingLesson(),
      checkoutLesson(),
      tableLesson(),
      rushLesson(),

      emptyTray,
      pose(CARLOS, "arms_crossed", "ecstatic"),
      line(CARLOS, "Tutorial2Tutor_3"),
      pauseFor(2),
      switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
