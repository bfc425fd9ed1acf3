// Day 3: pick up the three law books and bring them to the barrel. Until then their table takes no
// guests. The task cannot fail.
#include "data/lib/rules/pickups.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name QUEUE_LOCKED_BY_TASK_DATA_NAME = "table2queue";
constexpr Name TASK_BARREL_ID = "task_barrel";
constexpr Name ARROW_ID = "arrow";
constexpr Name LAW_BOOK1_ID = "law_book1_id";
constexpr Name LAW_BOOK2_ID = "law_book2_id";
constexpr Name LAW_BOOK3_ID = "law_book3_id";
// Counts the books, and then the barrel as one more.
constexpr Name PICKED_BOOK_COUNTER_VARIABLE_ID = "picked_book_counter";
constexpr Name DISABLE_ARROW_VARIABLE_ID = "disable_arrow";

// A book has two places: init() creates it at the one on the table, and stackBooks() moves the
// same object to the one on the barrel.
struct Book {
  Name id;
  Name data_object;
  Position2 on_table;
  int offset_z;
  Position2 on_barrel;
};

// From one book to the next, y drops by 25 and the offset rises by 20. The loops and BOOK_COUNT
// follow this table, so another row would also raise the number of books to be picked up.
constexpr Book BOOKS[] = {
    {LAW_BOOK1_ID, "FM_Law_Book_blue", {880, 525}, 100, {420, 940}},
    {LAW_BOOK2_ID, "FM_Law_Book_red", {930, 500}, 120, {450, 925}},
    {LAW_BOOK3_ID, "FM_Law_Book_blue", {870, 475}, 140, {480, 940}},
};
constexpr int BOOK_COUNT = std::size(BOOKS);

// Runs from 0 to 4: up to 2 means that books are still on the table, 3 that she has them all, and
// 4 that they lie on the barrel.
Int& picked() { return gameState().variable<Int>(PICKED_BOOK_COUNTER_VARIABLE_ID); }

Bool& isArrowDisabled() { return gameState().variable<Bool>(DISABLE_ARROW_VARIABLE_ID); }

// Found anew by its name on each call. init() uses it to lock the table and to place the stand for
// the books, stackBooks() to unlock it.
Table bookTable() { return MAP->findCustomerMultiQueue(QUEUE_LOCKED_BY_TASK_DATA_NAME); }

void prepare() {
  hideAll({"salmon", "juice_apple", "pear_green", "pie", "cheese", "toast_flag", "milk", "walnut",
           "bacon", "baguette"});
  if (!gameState().isLevelStarted()) return;

  picked() = 0;
  isArrowDisabled() = false;
  tasks::setupGui();
  hireMoreyWithoutViolin();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    // Toggled on each update, so the arrow blinks from the third book until she is sent to the
    // barrel.
    if (picked() >= BOOK_COUNT && !isArrowDisabled()) toggleVisibility(object(ARROW_ID));
    // The comparison is strict: three books alone do not complete the task, and the step to 4 in
    // stackBooks() does.
    if (picked() > BOOK_COUNT) tasks::complete();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  bookTable()->locked = true;
  // All three books share one stand, the place from which the table itself is activated.
  for (const Book& book : BOOKS) {
    createTaskObject({.id = book.id,
                      .data_object = book.data_object,
                      .at = book.on_table,
                      .stand = bookTable()->activation_object->activation_map_position,
                      .activation_script = "farmer_market_3/book_pickup",
                      .offset_z = book.offset_z});
  }
  const Object barrel =
      createTaskObject({.id = TASK_BARREL_ID,
                        .data_object = "FM_BarrelInteractable",
                        .at = {449, 1010},
                        .stand = Position2{460, 872},
                        .activation_script = "farmer_market_3/interactable_activate",
                        .offset_z = -70});
  // The arrow is set 100 above the barrel on the map: from {449, 1010} that gives {449, 910}.
  createArrow(ARROW_ID, barrel->map_position - Position2{0, 100}, 300);
}

// The book takes clicks again while she lifts it, so the first click claims it.
void pickUpBook() {
  const Object book = tempState().selected;
  // A click that is turned down still has to give the lock back, or the book would stay locked.
  if (tasks::isCompleted() || !claimPickup(book)) return book->releaseActivationLock();
  sendHeroine({
      untilStill(SELF),
      walkUpToUnlessThere(book),
      release(book),
      turn(SELF, Direction::Up),
      together({animate(SELF, MAP->work_frame_animation_name), pauseFor(1)}),
      // Counted as it goes from the table, so that the barrel takes the books at once.
      together({stopAnimation(SELF), hide(book), [] { ++picked(); }}),
  });
}

// The books were merely hidden when picked up, so moving and showing them again is enough. The
// arrow is hidden explicitly, because the blinking may have stopped with it visible.
void stackBooks() {
  for (const Book& book : BOOKS) {
    object(book.id)->map_position = book.on_barrel;
    setVisible(book.id, true);
  }
  ++picked();
  bookTable()->locked = false;
  setVisible(ARROW_ID, false);
}

void carryToBarrel() {
  const Object barrel = tempState().selected;
  // Before the third book the barrel does nothing but give its lock back, so she does not walk
  // there for nothing.
  if (picked() < BOOK_COUNT) return barrel->releaseActivationLock();
  // Set at the click and not on arrival, so the arrow stops blinking while she is still walking.
  isArrowDisabled() = true;
  sendHeroine({untilStill(SELF), walkUpToUnlessThere(barrel), release(barrel), stackBooks});
}

}  // namespace

Units day3() {
  return {
      {"farmer_market_3/default", prepare},
      {"farmer_market_3/init", init},
      {"farmer_market_3/book_pickup", pickUpBook},
      {"farmer_market_3/interactable_activate", carryToBarrel},
  };
}

}  // namespace kalira::farmer_market
