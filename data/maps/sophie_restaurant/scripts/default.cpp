// Runs first at every preparation of the map: the cast, the upgrades, the jukebox and the area's
// hook.
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/sophie_restaurant/scripts/area.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name PETER_CLEANER_WORK_ANIMATION_NAME = "PeterCleaningTableU";
constexpr Name PETER_CLEANER_FAIL_ANIMATION_NAME = "PeterShakingHead";
constexpr Name PETER_CLEANER_IDLE_ANIMATION_NAME = "PeterIdleBucket";
constexpr Name PETER_CLEANER_MOVE_ANIMATION_NAME = "PeterWalkBucket";
constexpr Name PETER_HELPER_IDLE_POSE = "bucket";

constexpr Name SMOOTHIE_MAKER = "upgradable_7";

// The first day on which each station is there. The order of rows does not matter, since every row
// is checked.
constexpr struct {
  Name station;
  int day;
} OPENINGS[] = {
    {"popcorn", 2},
    {"macarons_pink", 2},
    {"mille_feuille", 2},
    {"profiteroles", 3},
    {"cake", 4},
    {"blueberries", 4},
    {"raspberries", 4},
    {"melon", 5},
    {"orange", 5},
    {"ice_cream_vanilla", 6},
    {"glass_smoothie_kiwi", 6},
    {"sauce_dipping_chocolate", 7},
    {"macarons_green", 8},
};

// What differs between the plain and the upgraded jukebox. The particle animations are the same
// for both and stand apart.
struct Jukebox {
  Name JUKEBOX_ENTERTAINER_WORK_FRAME_ANIMATION_NAME;
  Name JUKEBOX_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME;
  Name JUKEBOX_READY_STATE_IMAGE_NAME;
  Name JUKEBOX_COOLDOWN_STATE_IMAGE_NAME;
};

constexpr Jukebox PLAIN_JUKEBOX{"JukeboxEntertaining", "JukeboxFail", "game.jukebox/jukebox_ready",
                                "game.jukebox/jukebox_cool_down"};
constexpr Jukebox UPGRADED_JUKEBOX{"JukeboxEntertainingUpgraded", "JukeboxFailUpgraded",
                                   "game.jukebox/jukebox_ready_upgraded",
                                   "game.jukebox/jukebox_cool_down_upgraded"};
constexpr Name JUKEBOX_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME = "MusicNotesJukeBox";
constexpr Name JUKEBOX_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME = "";
constexpr double UPGRADED_JUKEBOX_COOLDOWN = 30;

// The one place where the model is chosen, so animations and images cannot come from different
// jukeboxes. Both models are constants, so the returned reference stays good.
const Jukebox& jukeboxModel() {
  return isBought(JUKEBOX_ENTERTAINER_ID) ? UPGRADED_JUKEBOX : PLAIN_JUKEBOX;
}

// Hands over the animations once per preparation, while setJukeboxState picks the image again on
// each update.
void installJukebox() {
  // The shorter cooldown stays, for the entertainers of later maps too.
  if (isBought(JUKEBOX_ENTERTAINER_ID)) ENTERTAINERS_CYCLE_INTERVAL = UPGRADED_JUKEBOX_COOLDOWN;
  const Jukebox& model = jukeboxModel();
  prepareEntertainer(
      "", JUKEBOX_ENTERTAINER_ID,
      {.work_frame_animation_name = model.JUKEBOX_ENTERTAINER_WORK_FRAME_ANIMATION_NAME,
       .fail_frame_animation_name = model.JUKEBOX_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME,
       .work_particle_animation_name = JUKEBOX_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME,
       .fail_particle_animation_name = JUKEBOX_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME,
       .movement_allowed = false});
}

// Its image tells whether a click will make it play.
void setJukeboxState() {
  const Jukebox& model = jukeboxModel();
  const Name image = entertainers::isReady() ? model.JUKEBOX_READY_STATE_IMAGE_NAME
                                             : model.JUKEBOX_COOLDOWN_STATE_IMAGE_NAME;
  const Object jukebox = object(JUKEBOX_ENTERTAINER_ID);
  // Written only on a change, so an update in which the state stays the same leaves the object
  // alone.
  if (jukebox->image_name != image) jukebox->image_name = image;
}

// Runs as the scene's update hook. The entertainers are updated first, so that the jukebox's image
// shows their state of this same update and not of the one before.
void update() {
  entertainers::update();
  const Object peter = object(PETER_CLEANER_ID);
  // Peter exists only on maps where hirePeter was called. While his interpreter runs he is busy
  // with a list of steps, and the idle pose would cut into it.
  if (peter && !peter->interpreter.running()) {
    poseIdleCleaner(PETER_CLEANER_ID, PETER_HELPER_IDLE_POSE);
  }
  attendToCustomers();
  setJukeboxState();
}

void prepare() {
  bindMapGlobals();
  bindCast({
      {KALIRA, "kalira"},     {KALIRAD, "kalira_disguised"},
      {STEVE, "steve"},       {TOPSY, "topsy"},
      {RICHARD, "richard"},   {JENNIFER, "jennifer"},
      {MOREY, "morey"},       {MOREYSR, "moreys_father"},
      {PETER, "peter"},       {PETERC, "peter_casual"},
      {JAMES, "james"},       {SOPHIE, "sophie"},
      {QUIERNO, "quierno"},   {LUIGI, "luigi"},
      {SPECIAL0, "special0"}, {SPECIAL1, "special1"},
      {SPECIAL2, "special2"}, {SPECIAL3, "special3"},
      {WOMAN0, "woman0"},     {WOMAN1, "woman1"},
      {WOMAN2, "woman2"},     {WOMAN3, "woman3"},
      {MAN0, "man0"},         {MAN1, "man1"},
      {MAN2, "man2"},         {MAN3, "man3"},
      {TEEN0, "teen0"},       {TEEN1, "teen1"},
      {TEEN2, "teen2"},
  });

  // Done whether or not the day has opened the station, because stockStationsOfDay only hides it.
  // The station must exist on the map, as the result is used unchecked.
  if (isBought(SMOOTHIE_MAKER)) station("glass_smoothie_kiwi")->current_overprocess_time = 0;
  installJukebox();
  // Set last, when the cast is bound and the jukebox is installed, since update relies on both.
  hooks()._onSceneStartUpdate = update;
}

// SELF is the customer who runs the script. Customers come in to one point and leave by another, a
// little to the left and lower.
StepList walkIn() { return walkTo(SELF, {1075, 240}); }

StepList walkOut() { return walkTo(SELF, {1015, 280}); }

}  // namespace

// It only hides and never shows, so the stations must be visible beforehand. On day 4 the cake and
// the berries stay, and everything from the melon (5) on is hidden. On day 1 all thirteen rows are
// hidden, from day 8 none.
void stockStationsOfDay(int day) {
  for (const auto& opening : OPENINGS) {
    if (day < opening.day) setVisible(opening.station, false);
  }
}

// After this, update finds him by the same id and keeps him in his idle pose between jobs.
void hirePeter() {
  prepareCleaner("Peter", PETER_CLEANER_ID, PETER_CLEANER_WORK_ANIMATION_NAME,
                 PETER_CLEANER_FAIL_ANIMATION_NAME, PETER_CLEANER_IDLE_ANIMATION_NAME,
                 PETER_CLEANER_MOVE_ANIMATION_NAME);
}

void putUpBunting() {
  showAll({"bastille_flag_5", "bastille_flag_1", "bastille_flag_2", "bastille_flag_3",
           "bastille_flag_4", "bastille_table_deco_0", "bastille_table_deco_1",
           "bastille_table_deco_2", "bastille_carpet", "bastille_deco_0", "bastille_deco_1"});
}

// Must come before createBalloonBunch, which does nothing unless the right-hand balloons are
// visible.
void decorateForParty() {
  putUpBunting();
  showAll({"bastille_balloon_left", "bastille_balloon_right"});
}

Units areaDefault() {
  return {
      {"scripts/default", prepare},
      {"scripts/customer_spawn", walkIn},
      {"scripts/customer_exit", walkOut},
  };
}

}  // namespace kalira::sophie_restaurant
