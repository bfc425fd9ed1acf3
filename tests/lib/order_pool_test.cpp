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

}  // namespace
}  // namespace kalira
