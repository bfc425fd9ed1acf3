// Every scene shows the same on an engine that runs one step an update as on one that runs steps
// on.
#include <algorithm>
#include <map>
#include <set>

#include "data/game.h"
#include "headless/scene/body.h"
#include "tests/support/play.h"

namespace kalira {
namespace {

// Where a scene's own steps come one after the other, with nothing to hold between them, an engine
// that runs a step an update shows what lies between. Each row is a look that only such an engine
// shows, in the scene of that phase, and the steps that make it; `look` is a part of the look, ""
// for any.
struct OwnSteps {
  Name level;
  Phase phase;
  Name id;
  Name look;
};

constexpr Phase START = Phase::Start;
constexpr Phase FINISH = Phase::Finish;

const OwnSteps OWN_STEPS[] = {
    // A rider who has risen waits until he stands, and then until the cabin's top stands, before
    // the doors open: he stands below the floor for the update between.
    {"steve_restaurant_2", FINISH, "steve", " under_floor "},
    {"steve_restaurant_4", START, "peter_casual", " under_floor "},
    {"steve_restaurant_8", FINISH, "peter_casual", " under_floor "},
    {"steve_restaurant_9", FINISH, "steve", " under_floor "},
    {"steve_restaurant_10", FINISH, "jennifer", " under_floor "},
    {"steve_restaurant_10", FINISH, "richard", " under_floor "},
    {"steve_restaurant_10", FINISH, "topsy", " under_floor "},
    {"steve_restaurant_10", FINISH, "steve", " under_floor "},
    // The ride down first puts the rider in front, and then walks him to the doors: she already
    // stands there until they open; he stands for an update between the two, which is when the
    // scene, waiting for him to stand, gives him his look.
    {"steve_restaurant_1", FINISH, "kalira", " z100 "},
    {"steve_restaurant_8", FINISH, "peter_casual", " z100 "},
    // Waits in a row, each a step of its own: until she is in the corridor and until she stands;
    // until Peter stands and until the sting is over.
    {"steve_restaurant_1", START, "kalira", "insecure_looking_left_D"},
    {"farmer_market_5", FINISH, "peter_casual", "at -100,210"},
    // He waits at the cabin until it is back from taking her down, which takes longer where each
    // step takes an update.
    {"steve_restaurant_2", FINISH, "steve", "at 460,550"},
    // Her lists dropped and her work stopped, she stands until the wait for her to stand passes,
    // and then puts her hands on her hips.
    {"luigi_restaurant_5", START, "kalira", "normal/neutral"},
    // Openings in steps: the cast, and in a later step the phone parts, the props, the raised
    // stand, the walk-ons, the set-up.
    {"carlos_restaurant_1", FINISH, "phone_off", "at 912,545"},
    {"carlos_restaurant_1", FINISH, "phone_shadow", "at 912,550"},
    {"carlos_restaurant_3", FINISH, "kalira_office", "sad_tired"},
    {"carlos_restaurant_9", START, "fiesta_stand_right", "at 1560,620"},
    {"carlos_restaurant_9", FINISH, "jennifer", "evil_smile"},
    {"farmer_market_7", START, "kalira", "at 845,725"},
    {"farmer_market_10", FINISH, "morey", "at 475,655"},
    // A finish's map as its preparation leaves it, for the update of the switch, before the opening
    // that the step after it brings. In the office the cabin stands where the map has it until the
    // first ride up, and the opening moves Kalira's chair, and on day 8 the pendrive, to her desk.
    {"carlos_restaurant_2", FINISH, "elevator_bottom", "at 1222,860"},
    {"carlos_restaurant_2", FINISH, "elevator_top", "at 1222,582"},
    {"carlos_restaurant_4", FINISH, "elevator_bottom", "at 1222,860"},
    {"carlos_restaurant_4", FINISH, "elevator_top", "at 1222,582"},
    {"carlos_restaurant_4", FINISH, "chair_0_2", "at 920,565"},
    {"carlos_restaurant_5", FINISH, "elevator_bottom", "at 1222,860"},
    {"carlos_restaurant_5", FINISH, "elevator_top", "at 1222,582"},
    {"carlos_restaurant_5", FINISH, "chair_0_2", "at 920,565"},
    {"carlos_restaurant_6", FINISH, "chair_0_2", "at 920,565"},
    {"carlos_restaurant_8", FINISH, "chair_0_2", "at 920,565"},
    {"carlos_restaurant_8", FINISH, "pendrive", "at 850,430"},
    // Carlos's restaurant before its opening takes the table menu and the condiments away and
    // dresses the room for the fiesta.
    {"carlos_restaurant_7", FINISH, "condiments_2", "at 1400,350"},
    {"carlos_restaurant_7", FINISH, "menu_table_2", "at 1380,350"},
    {"carlos_restaurant_7", FINISH, "flowers_entry_left", "at 950,330"},
    {"carlos_restaurant_7", FINISH, "flowers_entry_right", "at 1200,330"},
    {"carlos_restaurant_9", FINISH, "flowers_entry_left", "at 950,330"},
    {"carlos_restaurant_9", FINISH, "flowers_entry_right", "at 1200,330"},
    // Sophie's restaurant before the home telephone is moved 35 px left and 20 px up, after a wait
    // until the heroine of play stands (day 1), or after the baking props (day 4); before the
    // napkins
    // are hidden (days 4 and 8) and the objects on the left drawn behind the guests (day 8), after
    // the party decorations.
    {"sophie_restaurant_1", FINISH, "phone_off_R", "at 1400,640"},
    {"sophie_restaurant_1", FINISH, "phone_shadow_R", "at 1400,650"},
    {"sophie_restaurant_4", FINISH, "phone_off", "at 420,640"},
    {"sophie_restaurant_4", FINISH, "phone_shadow", "at 420,650"},
    {"sophie_restaurant_4", FINISH, "napkin_1", "at 710,350"},
    {"sophie_restaurant_4", FINISH, "napkin_2", "at 1360,350"},
    {"sophie_restaurant_4", FINISH, "napkin_3", "at 400,590"},
    {"sophie_restaurant_8", FINISH, "napkin_1", "at 710,350"},
    {"sophie_restaurant_8", FINISH, "napkin_2", "at 1360,350"},
    {"sophie_restaurant_8", FINISH, "napkin_3", "at 400,590"},
    {"sophie_restaurant_8", FINISH, "objects_left", " z0 "},
    // The farmer market before its second step hides the napkins; Steve's restaurant before the
    // opening that follows the switch and an empty step puts the plants on the right behind the
    // guests (day 1), hides the napkins (day 4), or, after a second empty step, parks the cabin
    // below the floor (day 9); the hospital before its night dressing hides the morning light.
    {"farmer_market_6", FINISH, "napkin_1", "at 500,490"},
    {"farmer_market_6", FINISH, "napkin_2", "at 900,490"},
    {"farmer_market_6", FINISH, "napkin_3", "at 1270,490"},
    {"steve_restaurant_1", FINISH, "plants_right", " z0 "},
    {"steve_restaurant_4", FINISH, "napkin_1", "at 681,540"},
    {"steve_restaurant_4", FINISH, "napkin_2", "at 1074,540"},
    {"steve_restaurant_4", FINISH, "napkin_3", "at 1420,380"},
    {"steve_restaurant_5", FINISH, "morning", "at 360,250"},
    {"steve_restaurant_9", FINISH, "elevator_bottom", "at 460,340"},
    {"steve_restaurant_9", FINISH, "elevator_top", "at 460,100"},
    // The music cue in a step of its own, after she has walked up to Peter and before the kiss.
    {"sophie_restaurant_9", FINISH, "kalira", "at 1030,620"},
    // Tracks written one action a step: the cart's, and the bowl-washing.
    {"luigi_restaurant_3", FINISH, "cart", ""},
    {"luigi_restaurant_3", FINISH, "luigi", ""},
    {"farmer_market_7", START, "morey", "shocked/neutral"},
    {"farmer_market_7", START, "morey", "dejected/surprised"},
    {"farmer_market_7", START, "morey", "dejected/neutral"},
    // Where the chase stops him, and where the pan he throws then lands, depend on how far his laps
    // have gone; the pose in which a pose loop leaves a figure who walks off is drawn at random.
    {"luigi_restaurant_1", START, "luigi", ""},
    {"luigi_restaurant_1", START, "frying_pan", ""},
    {"luigi_restaurant_9", START, "luigi", "welcoming/happy"},
    {"sophie_restaurant_8", FINISH, "woman3", ""},
};

bool isOwnStep(Name level, Phase phase, Name look) {
  return std::ranges::any_of(OWN_STEPS, [&](const OwnSteps& row) {
    return row.level == level && row.phase == phase && look.starts_with(concat(row.id, " ")) &&
           look.find(row.look) != Name::npos;
  });
}

// The days that have a scene: each story day, and the one extra level with a finish.
StringArray daysWithScenes() {
  StringArray days;
  for (const headless::LevelData& level : gameContent().levels) {
    for (const osprel::Area& area : game().areas) {
      for (const osprel::Units& units : area.units) {
        for (const osprel::Unit& unit : units) {
          if (unit.path == concat(level.name, "/finish")) days.push_back(level.name);
        }
      }
    }
  }
  return days;
}

// How one shown object looks at the end of an update. Where it stands counts only while it stands
// still: walks and throws pass through places at other updates on either engine.
String lookOf(const osprel::MapObject& object) {
  const auto& body = *object.native;
  String look =
      concat(object.id, " ", object.data_name, " ", object.pose, "/", object.expression,
             object.use_shadow ? " shadow" : "", " z", object.offset_z, " ",
             object.map_layer ? object.map_layer->name : "-", " ",
             static_cast<int>(object.direction), " ", object.image_name, " ", body.animation);
  if (!object.isMoving()) look += concat(" at ", object.map_position.x, ",", object.map_position.y);
  return look;
}

using Looks = std::map<Phase, std::set<String>>;

// The looks that the scenes of the day show, the built-in player reading each line in 0.5 s.
Looks looksOfScenes(Name level, bool one_step_an_update) {
  Play play(level, {.one_step_an_update = one_step_an_update});
  Looks looks;
  // Who stands for one update in a new look and then walks off is left out: a walker between two
  // walks, where a wait ends and the next walk begins, or a figure whose walk begins in the step
  // after its pose. Either is seen only until it is known that he walks.
  // A new look of someone standing, until the next update tells whether he walks off.
  std::map<String, std::pair<Phase, String>> standing;
  std::map<String, String> last_look;
  const headless::Stage* stage = nullptr;
  const headless::Stage* played_on = nullptr;
  const auto keep = [&](const std::map<String, std::pair<Phase, String>>& seen) {
    for (const auto& [id, look] : seen) looks[look.first].insert(look.second);
  };
  EXPECT_TRUE(play.playUntil([&] {
    const Phase phase = play.phase();
    const bool new_map = stage != &play.engine.stage();
    stage = &play.engine.stage();
    if (phase == Phase::Play) played_on = stage;
    // Once a start has prepared the map for play, it is the day that shows; and a finish shows
    // from its own map on.
    const bool in_scene = (phase == Phase::Start && !play.engine.course.isLevelStarted()) ||
                          phase == Phase::Tutorial ||
                          (phase == Phase::Finish && stage != played_on);
    auto stood_before = std::exchange(standing, {});
    for (const headless::Body* body : stage->bodies()) {
      const osprel::MapObject& object = body->object;
      if (body->removed) continue;
      // A looping track goes on for as long as the scene lasts, and draws its poses at random.
      if (!in_scene || !object.visible || body->script.isLooping()) continue;
      // A finish switches maps in its first step and hides the heroine of play in its opening,
      // the next: one step at a time, she stands on the new map for an update.
      if (new_map && phase == Phase::Finish && one_step_an_update && &object == PLAYER.get()) {
        continue;
      }
      const String look = lookOf(object);
      if (object.isMoving()) stood_before.erase(object.id);
      if (!object.isMoving() && last_look[object.id] != look) {
        standing[object.id] = {phase, look};
      } else {
        looks[phase].insert(look);
      }
      last_look[object.id] = look;
    }
    keep(stood_before);
    if (phase != Phase::Over) return false;
    keep(standing);
    return true;
  }));
  return looks;
}

class SceneLooks : public testing::TestWithParam<String> {};

INSTANTIATE_TEST_SUITE_P(Game, SceneLooks, testing::ValuesIn(daysWithScenes()),
                         [](const auto& level) { return level.param; });

TEST_P(SceneLooks, AreTheSameWhereEachStepTakesAnUpdate) {
  const Looks run_on = looksOfScenes(GetParam(), false);
  const Looks one_by_one = looksOfScenes(GetParam(), true);
  for (const auto& [phase, looks] : one_by_one) {
    SCOPED_TRACE(concat("phase ", static_cast<int>(phase)));
    const auto& expected = run_on.at(phase);
    std::vector<String> unseen;
    std::ranges::set_difference(looks, expected, std::back_inserter(unseen));
    std::erase_if(unseen,
                  [&, in = phase](const String& look) { return isOwnStep(GetParam(), in, look); });
    EXPECT_THAT(unseen, IsEmpty());
  }
}

}  // namespace
}  // namespace kalira
