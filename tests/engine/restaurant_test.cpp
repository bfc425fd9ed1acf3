/*
 * Plays small days by clicks and waits, and checks what guests, stations and the course of a level
 * make of them. Guests are seated by hand or come with the level; the tests then read their state
 * and mood, the items held, the score and the final result. idleOut() lets a day run to its result
 * without further help.
 */
#include "data/lib/rules/guests.h"
#include "tests/support/diner.h"

namespace kalira {
namespace {

TEST(Restaurant, ServesAWholeVisitByClicks) {
  std::vector<std::pair<State, bool>> seen;
  Diner diner({.init = [&] {
    // Looks once an update and notes each change of state or visibility. It stops noting when the
    // guest is gone.
    hooks()._onSceneUpdateLogic = [&] {
      const Customer guest = customer("guest");
      if (!guest) return;
      const std::pair now{guest->getCurrentState(), guest->visible};
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    };
  }});
  const Customer guest = diner.seat("guest", "left", {"Soup", "Omelette"});
  EXPECT_TRUE(guest->isLeader());

  diner.send("soup");
  diner.send("left_top");
  EXPECT_THAT(guest->current_order_names, ElementsAre("Omelette"));
  // The egg and the ham go into the pan, the click on the pan takes the omelette, and the last one
  // serves it.
  for (const Name id : {"egg", "ham", "pan", "left_top"}) diner.send(id);
  EXPECT_TRUE(guest->isOrderServed());
  EXPECT_FALSE(guest->isOrderServedFull());
  EXPECT_THAT(guest->order_names, ElementsAre("Soup", "Omelette"));

  diner.wait(5);
  // Worked out before the click on the till, while the guest is there to be asked and his mood
  // still counts.
  const int bill = guest->checkout_score + guest->mood_scores[guest->mood];
  diner.send("till");
  EXPECT_EQ(gameState().score, bill);
  ASSERT_TRUE(diner.until([&] { return !guest; }, 20));
  using Sight = std::pair<State, bool>;
  EXPECT_THAT(seen,
              ElementsAre(Sight{State::WaitingThinking, true}, Sight{State::WaitingForServe, true},
                          Sight{State::Consuming, true}, Sight{State::WaitingForCheckout, true},
                          Sight{State::Leaving, true}, Sight{State::Leaving, false}));
  EXPECT_EQ(diner.idleOut().served, 1);
}

TEST(Restaurant, LosesAGuestWhoWaitsTooLongButNotAPermanentOne) {
  Diner diner;
  gameState().customer_waiting_speed = 2;
  const Customer guest = diner.seat("guest", "default");
  EXPECT_FALSE(guest->isLeader());
  seatPermanentGuests("left", {{"regular", "Guest"}, {"friend", "Guest"}});
  customer("regular")->startPermanentCustomerOrder({"Cake"});

  // At double speed the guest still has one point of mood after 39 seconds and leaves by 41. The
  // permanent guest falls to 0 and goes on waiting.
  diner.wait(39);
  EXPECT_EQ(guest->mood, 1);
  diner.wait(2);
  EXPECT_EQ(guest->getCurrentState(), State::Leaving);
  EXPECT_EQ(customer("friend")->mood, 0);
  EXPECT_EQ(customer("friend")->getCurrentState(), State::WaitingForServe);

  const event::Result result = diner.idleOut();
  EXPECT_EQ(result.lost, 1);
  EXPECT_FALSE(result.passed);
  EXPECT_FALSE(checkForInstalledCustomers());
}

TEST(Restaurant, StationsRunOutCoolDownAndBurn) {
  Diner diner;
  const auto held = [] { return gameState().items.size(); };
  diner.send("cake");
  // Comes too soon after the first and gives nothing.
  diner.send("cake");
  EXPECT_EQ(held(), 1U);
  // The first round takes the second cake. The second round waits just as long and gets none,
  // because the station has run out.
  for (int round = 0; round < 2; ++round) {
    diner.wait(3);
    diner.send("cake");
    EXPECT_EQ(held(), 2U);
  }
  diner.send("soup");
  diner.send("soup");
  EXPECT_EQ(held(), 3U);
  diner.click("bottom_button_item_0");
  EXPECT_EQ(held(), 2U);

  diner.send("egg");
  diner.send("ham");
  // Long enough for the dish to burn. The click on the pan then clears it and puts nothing on the
  // tray.
  diner.wait(7.1);
  EXPECT_TRUE(station("pan")->isOverprocessed());
  diner.send("pan");
  EXPECT_FALSE(station("pan")->isOverprocessed());
  EXPECT_EQ(held(), 2U);
}

TEST(Restaurant, StaysOpenPastTheLimitForThoseInsideUnlessTheLevelFails) {
  Diner diner({}, "diner_busy");
  const event::Result idle = diner.idleOut();
  EXPECT_GT(idle.time, 80);
  EXPECT_EQ(idle.lost, 4);

  diner.begin("diner_busy");
  ASSERT_TRUE(diner.playUntil([] { return gameState().score >= 50; }));
  // The flag outweighs the points: the next update closes the level with guests still inside, and
  // it counts as failed.
  gameState().level_failed = true;
  diner.update();
  ASSERT_EQ(diner.phase(), Phase::Over);
  EXPECT_FALSE(diner.engine.course.result()->passed);
}

}  // namespace
}  // namespace kalira
