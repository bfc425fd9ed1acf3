// Day 2: read the law book between guests, for 40 seconds in all. The task cannot fail.
#include "data/lib/rules/errands.h"
#include "data/lib/rules/progress.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr Name LAW_BOOK = "task_law_book";
// The book is in her hands while she reads, so an unseen object has the progress and its bar.
constexpr Name TASK_LAW_BOOK_ID = "book_substitute";
constexpr Name EXCLAMATION_MARK = "cloud_exclamation";
constexpr Name READING = "KaliraChefReadingLawbook_Player";
constexpr double READING_TIME = 40;

// The bar stands over her while she reads, and over the book while it lies on the counter.
struct Place {
  Position2 at;
  int offset_z = 0;
};
constexpr Place READING_PLACE{{685, 200}, 300};
constexpr Place RESTING_PLACE{{705, 265}, -5};

void putAt(const Object& holder, const Place& place) {
  holder->map_position = place.at;
  holder->offset_z = place.offset_z;
}

void read(const Object& book, const Object& holder) {
  book->visible = false;
  setVisible(EXCLAMATION_MARK, false);
  putAt(holder, READING_PLACE);
  if (!fill(holder, READING_TIME)) return;
  tasks::complete();
  endWorkAt(holder);
  book->visible = true;
}

void update() {
  cleaners::update();
  tasks::setupProgressGui();
  const Object book = object(LAW_BOOK);
  const Object holder = object(TASK_LAW_BOOK_ID);
  if (!tasks::isCompleted()) putAt(holder, RESTING_PLACE);
  if (PLAYER->isFrameAnimationRunning(READING)) {
    read(book, holder);
  } else {
    book->visible = true;
    book->releaseActivationLock();
  }
  tasks::setProgress(holder->progress);
}

void prepare() {
  hideAll({"soup_1", "pepper_red_stacked", "pepper_red_0", "pepper_red_1", "empanada",
           "melted_chocolate", "ice_cream", "chicken_leg", "mussel", "lime_sliced"});
  stockCoffee();
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  letKaliraClean();
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object book = object(LAW_BOOK);
  book->visible = true;
  book->map_position.x += 20;
  book->offset_z = 60;
  book->activation_script = "carlos_restaurant_2/interactable_activate";
  createCloud(book, {.id = EXCLAMATION_MARK, .height = 80, .offset_z = 100});
  createTaskObject({.id = TASK_LAW_BOOK_ID,
                    .data_object = "EmptyInteractable",
                    .at = {685, 200},
                    .stand = Position2{684, 442},
                    .offset_z = -5});
}

// She reads only on a map that gives her a work animation when she gets to the book.
void pickUpBook() {
  const Object book = object(TASK_LAW_BOOK_ID);
  if (book->progress >= 1) return book->releaseActivationLock();
  sendHeroine({
      walkUpTo(book),
      together({
          turnAndRelease(book),
          [book] {
            if (!book || book->progress >= 1) return;
            if (!MAP->work_frame_animation_name.empty()) self()->startFrameAnimation(READING);
            book->display_progress = true;
            startWaiting(0.5);
          },
      }),
      release(book),
  });
}

}  // namespace

Units day2() {
  return {
      {"carlos_restaurant_2/default", prepare},
      {"carlos_restaurant_2/init", init},
      {"carlos_restaurant_2/interactable_activate", pickUpBook},
  };
}

}  // namespace kalira::carlos_restaurant
