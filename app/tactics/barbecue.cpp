/*
 * Tactics for the barbecue levels, tied to level names by the table at the end. Each one fills in
 * just the parts of Tactic that its level needs and decides afresh from the scene whenever it is
 * asked. They keep no state of their own, so what has already been done is read back from game
 * variables, clouds and scripts.
 */
#include "app/tactics/tactics.h"

namespace app {
namespace {

using osprel::gameState;
using tabora::Customer;

constexpr std::string_view MOREY = "morey_entertainer";

Tactic carryThePhone() {
  return {.first = []() -> Move {
    if (!isTaskOpen()) return {};
    if (isSet("smartphone_ringing")) return click("smartphone_task");
    return clickUnder("steve_exclamation_mark", "steve_swimwear_task");
  }};
}

Tactic pickUpTheBurger() {
  return {.spare = [] {
    // The ids are tried in this order, and the first that takes a click now is used.
    return clickFirstOf({"fake_interactable_1", "fake_interactable_3", "fake_interactable_2",
                         "fake_interactable_4", "fake_interactable_5"});
  }};
}

bool wouldEnjoyAShow(const Customer& leader) {
  const auto state = leader.getCurrentState();
  return !leader.valueOf<bool>("task_table_entertained") &&
         (state == Customer::State::WaitingForServe || state == Customer::State::Consuming);
}

// A click on Morey, and then one on the table.
Move sendMorey() {
  // While his script runs he is still busy with an earlier round, so no new one is begun.
  if (!isTaskOpen() || look(MOREY)->interpreter.running()) return {};
  for (const char* name : {"table_right", "table_left"}) {
    const auto table = gameState().map->findCustomerMultiQueue(name);
    if (table->customers.empty() || !wouldEnjoyAShow(*table->customers.front())) continue;
    const auto& top = table->activation_object;
    // An empty script on the table means that the click on Morey is still due. Once there is one,
    // the table itself gets the click.
    return click(top->activation_script.empty() ? MOREY : top->id);
  }
  return {};
}

// A group that he has not been to yet can wait a little for its food.
Tactic sendMoreyRound() {
  // The neglect ends as soon as the guest's mood leaves its default, so the wait for the show
  // costs little patience.
  return {.reflex = sendMorey, .neglects = [](const Customer& guest) {
            return isTaskOpen() && guest.queue && guest.queue->data_name.starts_with("table_") &&
                   wouldEnjoyAShow(guest) && guest.mood == Customer::default_mood;
          }};
}

// The click counts even if he has turned back by the time she is free.
Tactic takeTheDelivery() {
  return {.reflex = [] {
    return isTaskOpen() ? clickUnder("exclamation_mark", "delivery_guy") : Move{};
  }};
}

// She begins nothing new while he is about to reach the water.
Tactic mindTheKid() {
  return {
      .reflex = [] { return clickUnder("kid_exclamation_mark", "pool_kid"); },
      .first =
          [] {
            // Only the horizontal distance counts: at 299 she stays put, at 300 she may still go.
            // The reflex above can click the kid meanwhile, as it is asked even when she is busy.
            const bool is_nearly_there =
                isSet("kid_went_to_pool") && look("pool_kid")->calcRemainingPathDistance().x < 300;
            return isTaskOpen() && is_nearly_there ? Move::stay() : Move{};
          },
  };
}

Tactic seeGroupsOff() {
  return {.first = []() -> Move {
    if (Move move = clickUnder("table_arrow_1", "upgradable_2")) return move;
    return clickUnder("table_arrow_2", "upgradable_3");
  }};
}

// Tray slots are forbidden so that serving never throws an item away to make room.
Tactic serveFlawlessly() { return {.forbids = isTraySlot, .whole_orders = true}; }

}  // namespace

Tactics barbecueTactics() {
  return {
      {"barbecue_2", carryThePhone},
      {"barbecue_4", pickUpTheBurger},
      {"barbecue_6", [] { return answerCloudOf("steve_interactable"); }},
      {"barbecue_7", sendMoreyRound},
      {"barbecue_8", [] { return answerCloudOf("james"); }},
      {"barbecue_9", takeTheDelivery},
      {"barbecue_x1", [] { return Tactic{.whole_orders = true}; }},
      {"barbecue_x2", mindTheKid},
      {"barbecue_x3", seeGroupsOff},
      {"barbecue_x5", serveFlawlessly},
  };
}

}  // namespace app
