/*
 * Sets up Morey as violinist, as cleaner or as both, and can hand the cleaning to the heroine
 * instead. Both jobs are registered under the cleaner's id, which is what makes them share one
 * object.
 */
#include "data/lib/area/morey.h"

#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/util/shorthand.h"
#include "data/lib/util/upkeep.h"

namespace kalira {
namespace {

constexpr Name MOREY_ENTERTAINER_WORK_FRAME_ANIMATION_NAME = "MoreyPlayingViolin";
constexpr Name MOREY_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME = "MoreyFailViolin";
constexpr Name MOREY_ENTERTAINER_MOVE_FRAME_ANIMATION_NAME = "MoreyWalkViolin";
constexpr Name MOREY_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME = "MusicNotesMorey";
constexpr Name MOREY_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME = "";

}  // namespace

void prepareMoreyAsViolinist(const StringArray& loc_keys) {
  prepareEntertainer(
      "MoreyInteractable", MOREY_CLEANER_ID,
      {.work_frame_animation_name = MOREY_ENTERTAINER_WORK_FRAME_ANIMATION_NAME,
       .fail_frame_animation_name = MOREY_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME,
       .idle_frame_animation_name = MOREY_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME,
       .move_frame_animation_name = MOREY_ENTERTAINER_MOVE_FRAME_ANIMATION_NAME,
       .work_particle_animation_name = MOREY_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME,
       .fail_particle_animation_name = MOREY_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME,
       .text_keys_table = loc_keys});
}

// Only the idle animation varies. The cleaning, failing and walking ones are fixed, so a cleaner
// hired through hireMoreyWithViolin() idles with the violin but is still given the bucket walk for
// this job.
void prepareMoreyAsCleaner(Name idle_animation) {
  prepareCleaner("Morey", MOREY_CLEANER_ID, MOREY_CLEANING_ANIMATION_NAME,
                 MOREY_FAIL_ANIMATION_NAME, idle_animation,
                 MOREY_CLEANER_MOVE_FRAME_ANIMATION_NAME);
}

void hireMoreyWithViolin() { prepareMoreyAsCleaner(MOREY_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME); }

// Hiding him is a separate step, as giving her the job registers her under her own id and does not
// name him.
void letKaliraCleanForMorey() {
  letKaliraClean();
  setVisible(MOREY_CLEANER_ID, false);
}

bool poseIdleViolinist(Name idle_pose) {
  // Leaves the pose alone when the entertainer is off, and the result tells the caller that he may
  // set another.
  if (!MAP->valueOf<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME)) return false;
  setHelperIdlePose(MOREY_CLEANER_ID, idle_pose);
  return true;
}

}  // namespace kalira
