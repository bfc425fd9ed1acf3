#include "data/lib/rules/guest_orders.h"
#include "tests/support/play.h"

namespace kalira {
namespace {

TEST(OrderPool, DrawsByTheNumberOfAdditionsWithoutTheLast) {
  Play play("carlos_restaurant_2");
  gameState().final_items = {{"soup", {"food"}, {}}, {"wine", {}, {}}, {"pie", {"food"}, {}}};
  OrderPool pool;
  const auto shareOfPie = [&] {
    int pies = 0;
    for (int draw = 0; draw < 2000; ++draw) pies += pool.draw() == "pie" ? 1 : 0;
    return pies / 2000.0;
  };
  EXPECT_FALSE(pool.draw());
  pool.grow();
  EXPECT_EQ(shareOfPie(), 0);

  // What has been ordered is not added again, but stays in the pool.
  food_lists::ordered().push_back("soup");
  for (int update = 0; update < 3; ++update) pool.grow();
  EXPECT_NEAR(shareOfPie(), 0.75, 0.03);
  EXPECT_THAT(food_lists::candidates(), ElementsAre("soup", "pie"));

  pool.clear();
  EXPECT_FALSE(pool.draw());
  EXPECT_THAT(food_lists::candidates(), IsEmpty());
}

// However long the day, each candidate stands once in the list; the odds stay those of the whole.
TEST(OrderPool, KeepsAnyListOnceForEachCandidate) {
  Play play("carlos_restaurant_2");
  OrderPool pool("task_items_order");
  for (int update = 0; update < 10000; ++update) pool.add({"knife", "bowl"});
  pool.add({"board"});
  EXPECT_THAT(gameState().valueOf<StringArray>("task_items_order"),
              ElementsAre("knife", "bowl", "board"));
  int boards = 0;
  for (int draw = 0; draw < 2000; ++draw) boards += pool.draw() == "board" ? 1 : 0;
  EXPECT_EQ(boards, 0);
}

// The whole list, written out update by update, beside the pool: the same entry at every index, and
// a draw takes the one at the index that the engine gives.
TEST(OrderPool, HoldsWhatTheWholeListHoldsAtEveryIndex) {
  Play play("carlos_restaurant_2");
  struct Stretch {
    int updates;
    StringArray items;  // that each of these updates adds
  };
  const std::vector<Stretch> day = {
      {60, {"soup", "pie", "salad"}}, {45, {"soup", "salad"}},  {20, {}},     {30, {"salad"}},
      {40, {"pie", "soup"}},          {25, {"salad", "salad"}}, {1, {"pie"}}, {1, {"soup"}},
      {50, {"soup", "pie", "salad"}},
  };
  OrderPool pool;
  StringArray whole;
  for (const auto& [updates, items] : day) {
    for (int update = 0; update < updates; ++update) {
      pool.add(items);
      whole.insert(whole.end(), items.begin(), items.end());
      ASSERT_EQ(pool.size(), static_cast<int>(whole.size()));
      for (int index = 1; index <= pool.size(); ++index) {
        ASSERT_EQ(pool.at(index), whole[index - 1]) << "index " << index << " of " << whole.size();
      }
      headless::Random engines_next = play.engine.random;
      const int drawn = engines_next.whole(1, pool.size());
      EXPECT_EQ(pool.draw(), whole[drawn - 1]) << "index " << drawn << " of " << whole.size();
    }
  }
  EXPECT_THAT(food_lists::candidates(), ElementsAre("soup", "pie", "salad"));
}

}  // namespace
}  // namespace kalira
