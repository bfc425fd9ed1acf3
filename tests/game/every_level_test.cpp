// What must hold for each level of the game.
#include <cstdlib>

#include "data/lib/area/restaurant.h"
#include "data/lib/util/progress_util.h"
#include "tests/support/play.h"

namespace kalira {
namespace {

StringArray levelNames() {
  StringArray names;
  for (const headless::LevelData& level : gameContent().levels) names.push_back(level.name);
  return names;
}

class EveryLevel : public testing::TestWithParam<String> {};

INSTANTIATE_TEST_SUITE_P(Game, EveryLevel, testing::ValuesIn(levelNames()),
                         [](const auto& level) { return level.param; });

void expectAWin(Play& play) {
  const event::Result result = play.playOut();
  EXPECT_TRUE(result.passed) << result.score << " points";
  EXPECT_EQ(result.task, TaskOutcome::Completed);
  EXPECT_GE(3 * result.pass_mark, result.score) << "the pass mark is too low";
  EXPECT_LE(play.bonuses("task"), 1);
}

// Each seed has another reader: one who closes lines at once, an ordinary one and a slow one.
TEST_P(EveryLevel, IsWonWithItsTaskAndItsScenes) {
  for (const bool upgraded : {false, true}) {
    for (const auto& [seed, reading_time] : {std::pair{1U, 0.5}, {2U, 0.0}, {3U, 10.0}}) {
      SCOPED_TRACE(concat("seed ", seed, upgraded ? ", upgraded" : ""));
      Play play(GetParam(), {.seed = seed, .upgraded = upgraded});
      play.reading_time = reading_time;
      expectAWin(play);
    }
  }
}

TEST_P(EveryLevel, IsWonAtOtherUpdateRates) {
  for (const int fps : {30, 144}) {
    SCOPED_TRACE(concat(fps, " updates a second"));
    Play play(GetParam(), {.fps = fps});
    expectAWin(play);
  }
}

TEST_P(EveryLevel, IsAFullDayAndIsLostByDoingNothing) {
  Play play(GetParam());
  const headless::LevelData& level = play.engine.course.level();
  EXPECT_GE(level.time_limit, 150);
  EXPECT_EQ(level.scores.size(), level.extra ? 1U : 3U);
  const event::Result result = play.idleOut();
  EXPECT_LT(result.score, result.pass_mark);
  EXPECT_GE(level.groups, 10);
}

// Plays a little, and between that clicks whatever takes a click, twice over, skips and dozes.
class Monkey {
 public:
  Monkey(Play& play, std::uint64_t seed)
      : play_(play),
        random_(seed, "monkey"),
        player_(play.engine, app::tacticFor(gameState().level_name), 0),
        wildness_(random_.real(0.002, 0.08)),
        skips_(random_.whole(0, 2) == 1) {}

  void act() {
    if (dozing_ > 0) return void(--dozing_);
    if (random_.real(0, 1) >= wildness_) return player_.act();
    headless::Input& input = play_.engine.input;
    const int whim = random_.whole(0, 100);
    if (whim < 2) {
      dozing_ = random_.whole(0, 600);
    } else if (whim < 5 && skips_) {
      input.skip();
    } else if (whim < 10) {
      input.next();
    } else if (whim < 30 && !last_click_.empty()) {
      input.click(last_click_);
    } else if (const StringArray ids = clickables(whim < 65); !ids.empty()) {
      last_click_ = random_.pick(ids);
      input.click(last_click_);
      if (whim % 4 == 0) input.click(last_click_);
    }
  }

 private:
  StringArray clickables(bool only_with_units) const {
    StringArray ids;
    for (const Object& thing : MAP->getMapObjects()) {
      if (only_with_units && thing->activation_script.empty()) continue;
      if (play_.engine.input.takesClick(*thing)) ids.push_back(thing->id);
    }
    for (const auto& button : play_.engine.screen->buttons()) {
      // In some levels the first click on the tray is the last of the day.
      const bool rare = button->id.starts_with("bottom") || button->id.ends_with("skip_cutscene");
      if (!only_with_units && (skips_ || !rare)) ids.push_back(button->id);
    }
    return ids;
  }

  Play& play_;
  headless::Random random_;
  app::Player player_;
  double wildness_;
  bool skips_;
  int dozing_ = 0;
  String last_click_;
};

// These keep their locks by design.
bool mayStayLocked(const Object& thing) {
  return thing->id == "mouse" ||
         thing->activation_script == PROGRESS_INTERACTABLE_ACTIVATE_SCRIPT_PATH;
}

StringArray stuckObjects() {
  StringArray ids;
  for (const Object& thing : MAP->getMapObjects()) {
    if (thing->visible && thing->native->locked && !mayStayLocked(thing)) ids.push_back(thing->id);
  }
  return ids;
}

void expectToSettle(Play& play) {
  const auto hasSettled = [] { return app::isHeroineFree() && stuckObjects().empty(); };
  if (!play.until([&] { return hasSettled() || play.phase() != Phase::Play; }, 500)) {
    ADD_FAILURE() << "the heroine is in " << PLAYER->native->script.unit()
                  << "; locked: " << table::inspect(stuckObjects());
  }
  if (play.phase() != Phase::Play) {
    if (!gameState().level_failed) {
      EXPECT_THAT(stuckObjects(), IsEmpty());
    }
    return;
  }
  // Whatever she is in the middle of, a click calls her away. Only the kids of one level make her
  // drop it, as they run into her; she is called again once she has stumbled.
  play.click(MAP->checkout->id);
  std::size_t seen = play.events.size();
  bool was_run_into = false;
  const auto hasObeyed = [&] {
    for (; seen < play.events.size(); ++seen) {
      const auto* log = std::get_if<event::Log>(&play.events[seen].second);
      was_run_into = was_run_into || (log && log->text == "Klinci su se sudarili sa Kalira. ");
    }
    if (was_run_into && app::isHeroineFree()) {
      play.engine.input.click(MAP->checkout->id);
      was_run_into = false;
    }
    return PLAYER->map_position == MAP->checkout->activation_map_position && PLAYER->visible &&
           PLAYER->alpha > 0;
  };
  EXPECT_TRUE(play.until([&] { return hasObeyed() || play.phase() != Phase::Play; }, 60));
}

// Errands that do their object from where she stands, by design.
const struct {
  Name unit;
  Condition applies;
} FROM_AFAR[] = {
    // It walks her to a node of its own, and lets go of whatever is selected then.
    {MAIN_COUNTER_ACTIVATION, [] { return true; }},
    // Without the cloud, Luigi hands her the gloche where she stands.
    {"luigi_restaurant_10/luigi_interactable_activate",
     [] { return !isShown("gloche_exclamation_mark"); }},
    // Once the task has failed, a click on Steve lets go of him without a walk.
    {"barbecue_2/steve_interactable_activate", [] { return tasks::isFailed(); }},
};

// A click's errand acts on its object where she stands on its spot: it lets go of the object's
// lock, or sets her to work, only there (or where the spot was at a click on it), on her way, or
// after it has taken her on elsewhere. But she refuses a click where she stands, an object without
// a spot is done from anywhere, and a few errands do their object from afar.
class ErrandsAtTheirSpots {
 public:
  explicit ErrandsAtTheirSpots(headless::Engine& engine) : engine_(engine) {
    using Act = headless::Engine::ErrandAct;
    engine.errand_watch = [this](Act act, const osprel::MapObject& object,
                                 const osprel::MapObject* errand) {
      const Object& heroine = MAP->player;
      switch (act) {
        case Act::Clicked:
          return spots_at_clicks_[object.id].push_back(object.activation_map_position);
        case Act::SetsOff:
          if (&object == heroine.get()) last_sent_for_ = errand;
          return;
        case Act::LetsGo:
          if (errand == &object) check(*errand, "lets go of ");
          return;
        case Act::Animates:
          if (errand && &object == heroine.get() && last_sent_for_ != errand) {
            check(*errand, "works on ");
          }
          return;
      }
    };
  }
  ErrandsAtTheirSpots(const ErrandsAtTheirSpots&) = delete;
  ErrandsAtTheirSpots& operator=(const ErrandsAtTheirSpots&) = delete;
  ~ErrandsAtTheirSpots() { engine_.errand_watch = nullptr; }

  const StringArray& misplaced() const { return misplaced_; }

 private:
  void check(const osprel::MapObject& clicked, Name act) {
    const Object& heroine = MAP->player;
    const Position2 at = heroine->map_position;
    const Position2 spot = clicked.activation_map_position;
    if (heroine->isMoving() || at == spot ||
        std::ranges::count(spots_at_clicks_[clicked.id], at) > 0)
      return;
    if (spot == Position2{} || heroine->isFrameAnimationRunning(MAP->fail_frame_animation_name)) {
      return;
    }
    for (const auto& [unit, applies] : FROM_AFAR) {
      if (heroine->native->script.unit() == unit && applies()) return;
    }
    const auto text = [](Position2 point) { return concat("(", point.x, ", ", point.y, ")"); };
    misplaced_.push_back(concat(heroine->native->script.unit(), " at ", gameState().time, " s ",
                                act, clicked.id, " from ", text(at), ", not ", text(spot)));
  }

  headless::Engine& engine_;
  std::map<String, std::vector<Position2>> spots_at_clicks_;
  const osprel::MapObject* last_sent_for_ = nullptr;  // whose errand set her walking last
  StringArray misplaced_;
};

// A level, on an engine that runs steps without a hold on in one update (false) or one an update.
using LevelAndEngine = std::tuple<String, bool>;

class EveryLevelOnEitherEngine : public testing::TestWithParam<LevelAndEngine> {};

std::string levelAndEngine(const testing::TestParamInfo<LevelAndEngine>& info) {
  const auto& [level, one_step_an_update] = info.param;
  return level + (one_step_an_update ? "_one_step_an_update" : "");
}

INSTANTIATE_TEST_SUITE_P(Game, EveryLevelOnEitherEngine,
                         testing::Combine(testing::ValuesIn(levelNames()), testing::Bool()),
                         levelAndEngine);

// KALIRA_MONKEY_SEEDS=100 makes it a long run.
TEST_P(EveryLevelOnEitherEngine, SurvivesARandomPlayer) {
  const auto& [level, one_step_an_update] = GetParam();
  const char* wanted = std::getenv("KALIRA_MONKEY_SEEDS");
  for (unsigned seed = 1; seed <= (wanted ? std::strtoul(wanted, nullptr, 10) : 3); ++seed) {
    SCOPED_TRACE(concat("seed ", seed));
    Play play(level,
              {.seed = seed, .upgraded = seed % 2 == 0, .one_step_an_update = one_step_an_update});
    Monkey monkey(play, seed);
    const ErrandsAtTheirSpots errands(play.engine);
    const auto romp = [&](const Condition& enough) {
      return play.until([&] { return enough() || (monkey.act(), false); }, 3000);
    };
    const double quitting_time = gameState().level.time_limit * (0.5 + seed % 6 * 0.1);
    ASSERT_TRUE(romp([&] {
      return play.engine.course.result() ||
             (play.phase() == Phase::Play && gameState().time >= quitting_time);
    }));
    play.engine.input.discard();
    expectToSettle(play);
    play.idleOut();
    EXPECT_TRUE(romp([&] { return play.phase() == Phase::Over; }));
    EXPECT_LE(std::ranges::count(play.sounds(), "task_completed"), 1);
    EXPECT_THAT(errands.misplaced(), IsEmpty());
  }
}

// In play as in the scenes: whoever sits or lies has no shadow, and gets it back on standing up.
TEST(InPlay, WhoSitsOrLiesCastsNoShadow) {
  const auto atStart = [] { return gameState().time > 0.5; };
  const auto chasing = [] { return object("perma_kid1")->map_position == Position2{870, 655}; };
  const struct {
    Name level;
    Condition reached;
    Name who;
    bool shadow;
    headless::Options options = NO_STORY;
  } cases[] = {
      {"carlos_restaurant_9", atStart, "perma_richard", false},
      {"carlos_restaurant_10", atStart, "perma_phillipe", false},
      {"sophie_restaurant_8", atStart, "perma_james", false},
      {"luigi_restaurant_3", atStart, "permanent_tony_id", false},
      {"luigi_restaurant_2", atStart, "luigi_permanent_id", true},  // he stands at his worktop
      {"farmer_market_7", atStart, "dad_permanent_id", false},
      {"barbecue_1", atStart, "topsy_perma", false},
      {"barbecue_x1", atStart, "phillipe_perma_customer", false},
      {"steve_restaurant_3", atStart, "morey_entertainer", false},
      {"barbecue_2", atStart, "steve_swimwear_task", false},
      {"barbecue_6", atStart, "steve_interactable", false},
      {"luigi_restaurant_x1", atStart, "perma_kid2", false},
      {"luigi_restaurant_x1", chasing, "perma_kid1", true},
      {"luigi_restaurant_x1", chasing, "perma_kid2", false},  // he gets up a second later
      {"carlos_restaurant_1", [] { return TEEN2 && TEEN2->pose == "seated_R"; }, "teen2", false,
       WITH_STORY},
      {"carlos_restaurant_1",
       [] { return TEEN2 && TEEN2->pose == "normal" && TEEN2->map_position.y > 500; }, "teen2",
       true, WITH_STORY},
  };
  for (const auto& [level, reached, who, shadow, options] : cases) {
    SCOPED_TRACE(concat(level, " ", who));
    Play play(level, options);
    ASSERT_TRUE(play.playUntil(reached));
    EXPECT_EQ(object(who)->use_shadow, shadow);
  }
}

}  // namespace
}  // namespace kalira
