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
// shows, and the steps that make it; `look` is a part of the look, "" for any.
struct OwnSteps {
  Name level;
  Name id;
  Name look;
};

const OwnSteps OWN_STEPS[] = {
    // A rider rises and then waits for himself and for the cabin's top in two steps; he comes
    // down, and is hidden in the step after he stands.
    {"steve_restaurant_2", "steve", " under_floor "},
    {"steve_restaurant_4", "peter_casual", " under_floor "},
    {"steve_restaurant_8", "peter_casual", " under_floor "},
    {"steve_restaurant_9", "steve", " under_floor "},
    {"steve_restaurant_10", "jennifer", " under_floor "},
    {"steve_restaurant_10", "richard", " under_floor "},
    {"steve_restaurant_10", "topsy", " under_floor "},
    {"steve_restaurant_10", "steve", " under_floor "},
    // The ride down first sets the rider before the doors, and then walks him there.
    {"steve_restaurant_1", "kalira", " z100 "},
    {"steve_restaurant_8", "peter_casual", " z100 "},
    // Waits in a row, each a step of its own: until Steve stands and until the cabin is back; until
    // she is in the corridor and until she stands; until he is out of the cabin, idle and still;
    // until Peter stands and until the sting is over.
    {"steve_restaurant_2", "steve", "at 460,550"},
    {"steve_restaurant_1", "kalira", "insecure_looking_left_D"},
    {"steve_restaurant_10", "steve", "at 685,645"},
    {"farmer_market_5", "peter_casual", "at -100,210"},
    // What a beat does before a wait is a step of its own: her track dropped and her work stopped,
    // then the wait until she stands, then her look up.
    {"luigi_restaurant_5", "kalira", "normal/neutral"},
    // Openings in steps: the cast, and in the next step the phone parts, the props, the raised
    // stand, the set-up; the finish's walk-ons after its cast.
    {"carlos_restaurant_1", "phone_off", ""},
    {"carlos_restaurant_1", "phone_shadow", ""},
    {"carlos_restaurant_3", "kalira_office", "sad_tired"},
    {"carlos_restaurant_9", "fiesta_stand_right", ""},
    {"carlos_restaurant_9", "jennifer", "evil_smile"},
    {"farmer_market_4", "kalira", "at 980,590"},
    {"farmer_market_7", "kalira", "at 845,725"},
    {"farmer_market_10", "morey", "normal/neutral"},
    // The music cue in a step of its own, after she has walked up to Peter and before the kiss.
    {"sophie_restaurant_9", "kalira", "at 1030,620"},
    // Tracks written one action a step: the cart's, and the bowl-washing.
    {"luigi_restaurant_3", "cart", ""},
    {"luigi_restaurant_3", "luigi", ""},
    {"farmer_market_7", "morey", ""},
    // Luigi mingles in the steps of the director's looping round.
    {"luigi_restaurant_9", "luigi", "welcoming/happy"},
    // Where the chase stops him, and where the pan he throws then lands, depend on how far his laps
    // have gone; the pose that a guest's loop leaves her in is drawn at random.
    {"luigi_restaurant_1", "luigi", ""},
    {"luigi_restaurant_1", "frying_pan", ""},
    {"sophie_restaurant_8", "woman3", ""},
};

bool isOwnStep(Name level, Name look) {
  return std::ranges::any_of(OWN_STEPS, [&](const OwnSteps& row) {
    return row.level == level && look.starts_with(concat(row.id, " ")) &&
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
      // A finish switches maps in its first step and dresses the new one in the next: one step
      // at a time, the map shows as prepared for an update, the heroine of play on it, before
      // its opening hides her.
      if (new_map && phase == Phase::Finish && one_step_an_update) continue;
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
    std::erase_if(unseen, [](const String& look) { return isOwnStep(GetParam(), look); });
    EXPECT_THAT(unseen, IsEmpty());
  }
}

}  // namespace
}  // namespace kalira
