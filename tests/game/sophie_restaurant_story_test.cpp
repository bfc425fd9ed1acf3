/*
 * Plays the story scenes of ten levels and checks who speaks, which music runs and what stands on
 * the stage. A table feeds one parameterised test, and the tests after it each bring a Play to a
 * chosen moment and inspect it there. That moment is reached with playUntilLine, playUntil or
 * playOut, and only then are the globals such as LAYER_OBJECTS, MAP and the characters read, since
 * they show the state of the running level. Setting reading_time to 0 makes an impatient reader,
 * which shows whether a scene waits for its own actions and sounds.
 */
#include "tests/support/scenes.h"

namespace kalira {
namespace {

class SophieScenes : public testing::TestWithParam<DayScenes> {};

TEST_P(SophieScenes, HaveTheirLinesAndMusic) { expectScenes(GetParam()); }

// Each row gives the speakers of the opening scene, then those of the finish. Tests further down
// count the same lines from 0: in the finish of day 4, entry 12 is the last richard, which matches
// "12_richard" in the pose test. A line added to or taken from a scene therefore shifts the line
// numbers there as well.
const DayScenes DAYS[] = {
    {"sophie_restaurant_1",
     "sophie kalira sophie kalira sophie@0 kalira sophie kalira sophie sophie",
     "kalira housekeeper kalira sophie kalira sophie kalira kalira kalira kalira@-45 kalira",
     "sophie_restaurant", ""},
    {"sophie_restaurant_2",
     "kalira peter_casual kalira kalira sophie@-60 peter_casual peter_casual sophie@-60 "
     "peter_casual sophie@-45 kalira sophie@-45",
     "peter@40 kalira@40 peter@40 peter@40 kalira@40 peter@40 kalira@40 peter@40 kalira@40 "
     "peter@40 kalira@40 peter",
     "sophie_restaurant", ""},
    {"sophie_restaurant_3",
     "kalira@40 sophie@40 sophie@40 sophie@40 sophie@40 kalira sophie@40 kalira sophie@40 sophie "
     "peter@-95 peter@-95",
     "peter kalira@40 peter kalira@40 peter peter kalira@40", "sophie_restaurant", ""},
    {"sophie_restaurant_4",
     "james kalira@40 james@40 kalira@40 kalira@40 james@40 james@40 kalira@40 james@40 james@40 "
     "kalira@40",
     "kalira kalira sophie@40 kalira kalira kalira richard richard kalira kalira richard richard "
     "richard",
     "sophie_restaurant", ""},
    {"sophie_restaurant_5",
     "sophie@-50 sophie@-50 kalira sophie@-50 sophie@-50 kalira peter peter@-80 sophie@-50 "
     "sophie@-50 sophie",
     "kalira@40 peter@40 peter@40 kalira@40 peter@40 kalira@40 peter@40 kalira@40 kalira@40 "
     "peter@40 kalira@40 kalira@40",
     "sophie_restaurant", ""},
    {"sophie_restaurant_6",
     "kalira sophie sophie kalira@-70 sophie sophie james kalira james kalira james james kalira",
     "sophie james sophie sophie james kalira sophie sophie sophie", "sophie_restaurant",
     "sophie_restaurant_question_mark_intro"},
    {"sophie_restaurant_7", "peter sophie sophie@-120 sophie peter kalira",
     "sophie kalira peter peter", "sophie_restaurant", "sophie_restaurant_ecstatic_intro"},
    {"sophie_restaurant_8", "james kalira kalira sophie@-40 sophie",
     "sophie kalira james@-65 peter@-65 james peter@-65 james peter@-65 kalira james@-65 peter@-65 "
     "james",
     "sophie_restaurant", "sophie_restaurant_happy_intro"},
    {"sophie_restaurant_9", "kalira sophie sophie kalira sophie sophie sophie sophie sophie",
     "kalira peter", "sophie_restaurant", ""},
    {"sophie_restaurant_10",
     "kalira james@40 kalira@40 james@40 kalira@40 james@40 kalira@40 james",
     "kalira woman0@-45 sophie peter@-15 kalira sophie@-50 sophie@-50 sophie@-50 sophie@-50 "
     "sophie@-50 kalira sophie@-50 peter@-15 sophie@-50 sophie@-50 woman0",
     "sophie_restaurant", "sophie_restaurant_question_mark_intro"},
};

// The last argument builds the test names from the rows. Test names within a suite have to be
// unique, so a level may have only one row in DAYS.
INSTANTIATE_TEST_SUITE_P(Episode2, SophieScenes, testing::ValuesIn(DAYS), levelOf<DayScenes>);

TEST(SophieStory, EachCallPushesTheRoomAsideAndBringsItBack) {
  // Lines count from 0, so day 1 is stopped at the housekeeper's line and day 4 at the first line
  // of richard. The two rows push the room in opposite directions, by -350 and 350, and the home
  // layer leaves on the side that it came from.
  const struct {
    Name level, home;
    std::size_t line_of_the_call;
    double room_x, home_x_afterwards;
  } cases[] = {
      {"sophie_restaurant_1", "home_R", 1, -350, 3640},
      {"sophie_restaurant_4", "home_L", 6, 350, -1820},
  };
  for (const auto& call : cases) {
    SCOPED_TRACE(call.level);
    Play play(call.level, WITH_STORY);
    ASSERT_TRUE(playUntilLine(play, Phase::Finish, call.line_of_the_call));
    EXPECT_NEAR(LAYER_OBJECTS->x, call.room_x, 0.01);
    EXPECT_NEAR(MAP->getMapLayer(call.home)->x, 0, 0.01);
    // Checked again after the rest of the scene has run, because a call that left its layers
    // shifted would look right up to here.
    play.playOut();
    EXPECT_NEAR(LAYER_OBJECTS->x, 0, 0.01);
    EXPECT_NEAR(MAP->getMapLayer(call.home)->x, call.home_x_afterwards, 0.01);
  }
}

TEST(SophieStory, TheMusicComesBackWhenTheRomanticStingHasEnded) {
  for (const Name level : {"sophie_restaurant_4", "sophie_restaurant_6", "sophie_restaurant_9"}) {
    SCOPED_TRACE(level);
    Play play(level, WITH_STORY);
    play.reading_time = 0;
    const auto stings = [] { return sonra::manager().getPlayingCount("bumper_romantic") > 0; };
    // The start of the sting has to be seen first. Otherwise an earlier music event that already
    // carries a playlist could end the next wait before the sting has played.
    ASSERT_TRUE(play.playUntil(stings));
    ASSERT_TRUE(
        play.playUntil([&] { return play.all<event::Music>().back().playlist.has_value(); }));
    EXPECT_FALSE(stings());
    EXPECT_EQ(play.all<event::Music>().back().playlist, "sophie_restaurant");
    EXPECT_TRUE(object("automation")) << "the scene is over";
  }
}

// The finish of day 9 shows the tower on the new map in the switch's own step, so that the map is
// never seen without it, where each step takes an update too.
TEST(SophieStory, TheTowerStandsFromTheFirstUpdateOfTheDay9Finish) {
  for (const bool one_step_an_update : {false, true}) {
    SCOPED_TRACE(one_step_an_update ? "one step an update" : "steps run on");
    Play play("sophie_restaurant_9", {.one_step_an_update = one_step_an_update});
    // Holds the stage of the latest update in play and serves only for comparison. The first
    // update of the finish on another stage is thus the first one on the new map, and a tower that
    // appeared one update later would fail the test.
    const headless::Stage* played_on = nullptr;
    ASSERT_TRUE(play.playUntil([&] {
      if (play.phase() == Phase::Play) played_on = &play.engine.stage();
      return play.phase() == Phase::Finish && &play.engine.stage() != played_on;
    }));
    EXPECT_TRUE(isShown("eiffel"));
  }
}

TEST(SophieStory, AQuickReaderStillWaitsForTheCakeToBeServed) {
  Play play("sophie_restaurant_2", WITH_STORY);
  play.reading_time = 0;
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 2));
  EXPECT_TRUE(isShown("cake_0"));
  EXPECT_EQ(KALIRA->map_position, (Position2{720, 455}));
  EXPECT_EQ(SOPHIE->map_position, (Position2{870, 520}));
}

TEST(SophieStory, PeterComesBackFromHisCallWithoutThePhoneAtHisEar) {
  // The quick reader cuts the call short; the slow one lets it run out.
  for (const double reading_time : {0.0, 10.0}) {
    SCOPED_TRACE(reading_time);
    Play play("sophie_restaurant_3", WITH_STORY);
    play.reading_time = reading_time;
    ASSERT_TRUE(playUntilLine(play, Phase::Start, 10));
    EXPECT_EQ(PETER->map_position, (Position2{690, 550}));
    EXPECT_FALSE(PETER->isAnyFrameAnimationRunning());
  }
}

TEST(SophieStory, TheBoxesOfDay7StandInPlayWhereTheSceneHadThem) {
  Play play("sophie_restaurant_7", WITH_STORY);
  const auto placesOf = [](const StringArray& ids) {
    Path places;
    for (const String& id : ids) places.push_back(object(id)->map_position);
    return places;
  };
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 0));
  // Read while the scene is still on and compared once play has begun. The ids don't run in
  // parallel: box_closed3 belongs to task_box_3 and box_closed4 to task_box_2, hence the swapped
  // order in the comparison.
  const Path staged = placesOf({"box_closed1", "box_closed2", "box_closed3", "box_closed4"});
  ASSERT_TRUE(play.playUntil([&] { return play.phase() == Phase::Play; }));
  EXPECT_EQ(placesOf({"task_box_0", "task_box_1", "task_box_3", "task_box_2"}), staged);
}

TEST(SophieStory, TheCrowdStaysFrozenAfterThePunch) {
  Play play("sophie_restaurant_8", WITH_STORY);
  ASSERT_TRUE(playUntilLine(play, Phase::Finish, 11));
  play.wait(10);
  EXPECT_EQ(WOMAN2->pose, "panic");
  EXPECT_EQ(TEEN1->pose, "seated_drinking_R_pose");
  EXPECT_EQ(MAN4->expression, "annoyed");
  EXPECT_EQ(SPECIAL0->map_position, (Position2{930, 620}));
  EXPECT_FALSE(PETER->visible || JAMES->visible);
}

TEST(SophieStory, AQuickReaderStillHearsEachBumperOut) {
  const struct {
    Name level;
    Phase after_the_scene;
    Name bumper;
  } cases[] = {
      {"sophie_restaurant_1", Phase::Over, "bumper_question_mark"},
      {"sophie_restaurant_5", Phase::Play, "bumper_sad"},
  };
  for (const auto& scene : cases) {
    SCOPED_TRACE(scene.level);
    Play play(scene.level, WITH_STORY);
    play.reading_time = 0;
    // The bumper of day 1 belongs to the finish, so the level is played out; the one of day 5
    // belongs to the opening, which ends where play begins.
    if (scene.after_the_scene == Phase::Over) {
      play.playOut();
    } else {
      ASSERT_TRUE(play.playUntil([&] { return play.phase() == scene.after_the_scene; }));
    }
    // Without this check a bumper that had not sounded at all would pass the next one, as its
    // count would be 0 too.
    EXPECT_THAT(play.sounds(), Contains(scene.bumper));
    EXPECT_EQ(sonra::manager().getPlayingCount(scene.bumper), 0);
  }
}

TEST(SophieStory, SpeakersKeepTheirPoseWhereTheSceneGivesNone) {
  // The number before each speaker is the line within that phase, counted from 0: james has entry
  // 6 and kalira entry 7 in the opening of day 4.
  expectSpokenPoses({
      {"sophie_restaurant_4", Phase::Start, "6_james", "seated_pointing_R", "concerned"},
      {"sophie_restaurant_4", Phase::Start, "7_kalira", "seated_opening_arms_L", "surprised"},
      {"sophie_restaurant_4", Phase::Finish, "12_richard", "smartphone_conserved", "annoyed"},
  });
}

}  // namespace
}  // namespace kalira
