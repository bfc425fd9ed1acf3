#include "data/lib/rules/guest_orders.h"
#include "tests/support/play.h"

namespace kalira {
namespace {

TEST(DishPool, DrawsByTheNumberOfAdditionsWithoutTheLast) {
  Play play("carlos_restaurant_2");
  gameState().final_items = {{"soup", {"food"}, {}}, {"wine", {}, {}}, {"pie", {"food"}, {}}};
  DishPool pool;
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
}

}  // namespace
}  // namespace kalira
