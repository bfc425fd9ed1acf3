#include "tests/support/levels.h"

namespace kalira {

bool isTaskOver() { return !tasks::isOpen(); }

void keepOthersOut() {
  MAP->findCustomerSingleQueue("default")->locked = true;
  for (const Table& table : MAP->customer_multi_queues) table->locked = true;
}

TEST_P(NeglectedLevel, FailsTheTask) {
  Play play(GetParam().level);
  ASSERT_TRUE(play.until(isTaskOver));
  EXPECT_TRUE(tasks::isFailed());
  EXPECT_GE(gameState().time, GetParam().earliest);
  EXPECT_LE(gameState().time, GetParam().latest);
  EXPECT_EQ(play.idleOut().level_failed, GetParam().fails_level);
}

}  // namespace kalira
