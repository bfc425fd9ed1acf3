/*
 * Pairs the path of each library unit with the function that does its work, in one list for
 * start-up and one for the scripts that areas share.
 */
#include "data/lib/library.h"

#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/generic_scripts/generic_scripts.h"
#include "data/lib/load/playlists.h"
#include "data/lib/scripts/phone_ringing.h"
#include "data/lib/util/progress_util.h"
#include "data/lib/util/tasks.h"

namespace kalira {

Units startUpUnits() {
  return {
      {"data/lib/util/tasks", tasks::load},
      {"data/lib/generic_lib/cleaners", cleaners::load},
      {"data/lib/generic_lib/entertainers", entertainers::load},
      {"data/lib/load/playlists", registerPlaylists},
  };
}

// An object's activation_script holds one of these paths: arm() writes the entertainer queue's
// path into a table, and this list ties that path to entertainerQueueActivate().
Units sharedUnits() {
  return {
      {CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH, cleanQueueActivate},
      {ENTERTAINERS_ENTERTAINER_ACTIVATE_SCRIPT_PATH, entertainerActivate},
      {ENTERTAINERS_ENTERTAINER_QUEUE_ACTIVATE_SCRIPT_PATH, entertainerQueueActivate},
      {MOUSE_ACTIVATE_SCRIPT_PATH, mouseActivate},
      {PROGRESS_INTERACTABLE_ACTIVATE_SCRIPT_PATH, progressInteractableActivate},
      {PHONE_RINGING_SCRIPT_PATH, phoneRingingSteps},
  };
}

}  // namespace kalira
