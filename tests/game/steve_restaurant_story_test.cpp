/*
 * Plays the story scenes of the ten restaurant days and checks who speaks, where people and props
 * stand, and how doors, cabin and pictures move between the lines. One table of days drives a
 * parameterised test of lines and music; the other tests each start a Play with the story on, run
 * it up to a line or a condition, and then look at the map's objects. Objects and roles belong to
 * the level now running, so they are read after the Play exists and again at each check. Setting
 * the reading time to 0 exposes a scene that does not wait for its own movements.
 */
#include <algorithm>

#include "data/lib/area/doors.h"
#include "data/maps/steve_restaurant/scripts/elevator.h"
#include "tests/support/scenes.h"

namespace kalira {
namespace {

using namespace steve_restaurant;

class SteveScenes : public testing::TestWithParam<DayScenes> {};

TEST_P(SteveScenes, HaveTheirLinesAndMusic) { expectScenes(GetParam()); }

// Each row gives the level, the speakers of its opening lines, those of its closing lines, and the
// music. The speaker strings hold one entry per line in spoken order, so place 11 in the closing
// of day 1 is its twelfth entry, steve. Adding or dropping a line shifts the places used by the
// tests below.
const DayScenes DAYS[] = {
    {"steve_restaurant_1",
     "topsy@40 kalira@-15 topsy@40 kalira@-10 topsy@40 topsy@40 kalira@40 topsy@40 invisible "
     "kalira",
     "steve@-5 kalira steve@-15 kalira steve@-10 kalira steve@-10 kalira morey kalira kalira steve",
     "steve_restaurant", ""},
    {"steve_restaurant_2",
     "kalira kalira richard_hospital@20 topsy@40 richard_hospital@20 richard_hospital@20 topsy@40 "
     "richard_hospital@20 topsy@40 kalira kalira kalira",
     "kalira kalira steve@40 kalira kalira steve@40 kalira kalira kalira steve@40 steve@40 "
     "steve@40",
     "steve_restaurant", ""},
    {"steve_restaurant_3",
     "kalira@40 kalira@40 kalira@40 topsy@40 kalira@40 topsy@40 kalira@40 kalira@40 kalira@40 "
     "kalira@40 topsy@40",
     "steve kalira kalira steve steve@40 kalira@40 steve@40 kalira@40 steve@40 steve@40 steve@40 "
     "steve@40 steve@40",
     "steve_restaurant", "steve_restaurant_intrigue_intro"},
    {"steve_restaurant_4",
     "jennifer@-27 jennifer@-27 peter_casual kalira kalira kalira peter_casual peter_casual "
     "peter_casual peter_casual peter_casual peter_casual",
     "steve kalira steve kalira steve steve kalira steve kalira kalira steve steve",
     "steve_restaurant", ""},
    {"steve_restaurant_5",
     "jennifer@40 kalira@40 jennifer@40 jennifer@40 kalira@40 jennifer@40 kalira@40 jennifer@40 "
     "jennifer@40 kalira@40 jennifer@40",
     "kalira richard_hospital@15 topsy@40 richard_hospital@15 kalira richard_hospital@15 "
     "richard_hospital@15 richard_hospital@25 topsy@10 kalira",
     "hospital", ""},
    {"steve_restaurant_6",
     "richard_hospital@30 topsy@40 topsy@40 richard_hospital@30 topsy@40 richard_hospital@30 "
     "kalira@20 richard_hospital@15 kalira topsy@40 kalira kalira kalira",
     "steve kalira steve steve kalira steve kalira steve steve steve", "steve_restaurant", ""},
    {"steve_restaurant_7",
     "kalira@40 topsy@40 kalira@40 topsy@40 topsy@40 kalira@40 topsy@40 topsy@40 kalira@40 "
     "topsy@40 kalira@40 kalira@40",
     "kalira steve kalira steve steve kalira kalira kalira steve steve kalira steve",
     "steve_restaurant", ""},
    {"steve_restaurant_8", "kalira kalira kalira kalira kalira kalira kalira kalira",
     "kalira kalira@40 peter_casual@40 kalira@40 peter_casual@40 kalira@40 peter_casual@40 "
     "peter_casual@40 peter_casual@40 peter_casual@40 kalira@40 peter_casual@40 kalira@40",
     "steve_restaurant", "steve_restaurant_romantic_intro"},
    {"steve_restaurant_9", "jennifer kalira jennifer kalira jennifer jennifer jennifer kalira",
     "kalira kalira kalira kalira", "steve_restaurant", "steve_restaurant_ecstatic_intro"},
    {"steve_restaurant_10",
     "kalira richard@15 kalira richard@30 kalira richard@30 richard@30 topsy richard@30 topsy "
     "kalira",
     "jennifer kalira jennifer jennifer@-15 steve kalira@-15 kalira@-15 steve richard@15 "
     "kalira@-15 richard@15 kalira@-15 kalira@-15 kalira kalira@-15 topsy richard@15 richard@15 "
     "topsy richard@15 topsy kalira@-10 kalira@-10 topsy steve steve kalira@-10 topsy richard@15",
     "steve_restaurant", ""},
};

INSTANTIATE_TEST_SUITE_P(Episode5, SteveScenes, testing::ValuesIn(DAYS), levelOf<DayScenes>);

// Stops while the line is the newest event, so the checks that follow see the map as it is when
// the line comes up. The ending must include START_ or END_ with the number: "1_kalira" would also
// match a key that ends in "11_kalira", while "END_1_kalira" does not.
[[nodiscard]] bool playToLine(Play& play, Name key_ending) {
  return play.playUntil([&] {
    const auto* line =
        play.events.empty() ? nullptr : std::get_if<event::Line>(&play.events.back().second);
    return line && line->key.ends_with(key_ending);
  });
}

// They look like slips, but the texts are filed under them.
TEST(SteveStory, IrregularKeysAreKept) {
  // Places count from 0. Day 1 and day 7 have peter and steven in keys whose speaker is steve in
  // the table above, the key at place 4 of day 8 carries the number 5, and the one of day 10
  // repeats its 14 before DAY_END.
  const struct {
    Name level;
    Phase phase;
    std::size_t place;
    Name key_ending;
  } cases[] = {
      {"steve_restaurant_1", Phase::Finish, 11, "DAY1_DAY_END_11_peter"},
      {"steve_restaurant_7", Phase::Finish, 11, "DAY7_DAY_END_11_steven"},
      {"steve_restaurant_8", Phase::Start, 4, "DAY8_DAY_START_5_kalira"},
      {"steve_restaurant_10", Phase::Finish, 14, "DAY10_14_DAY_END_14_kalira"},
  };
  for (const auto& line : cases) {
    Play play(line.level, WITH_STORY);
    // The whole day has to be played first, as three of the rows ask for lines of the closing
    // scene. With at(), a scene that is too short throws instead of reading past its end.
    play.playOut();
    EXPECT_EQ(play.linesOf(line.phase).at(line.place).key,
              concat("steve_restaurant.Cutscene_EP5_", line.key_ending));
  }
}

TEST(Hospital, IsWhereSevenOfTheDaysBegin) {
  std::vector<int> days;
  for (int day = 1; day <= 10; ++day) {
    Play play(concat("steve_restaurant_", day), WITH_STORY);
    // The map is read straight after the start, before any update, so this is the place where the
    // opening scene begins and not one it changes to later.
    if (MAP->name == "hospital") days.push_back(day);
  }
  EXPECT_THAT(days, ElementsAre(1, 2, 3, 6, 7, 8, 10));
}

TEST(Hospital, TheDoorsOpenForKaliraAndCloseBehindHer) {
  Play play("steve_restaurant_2", WITH_STORY);
  // Measures the distance between the two halves, so the test does not depend on how far each of
  // them slides; together they must part by 200 and come back to the same distance.
  const auto gap = [] {
    return object(DOOR_RIGHT)->map_position.x - object(DOOR_LEFT)->map_position.x;
  };
  const int closed = gap();
  // She may not exist yet when the wait begins, so the role is tested before her position is read.
  ASSERT_TRUE(play.until([] { return KALIRA && KALIRA->map_position.y > 500; }));
  EXPECT_EQ(gap(), closed + 200);
  play.wait(2);
  EXPECT_EQ(gap(), closed);
}

TEST(SteveStory, AQuickReaderStillSeesEveryoneArriveBeforeTheLine) {
  const struct {
    Name level, line, who;
    Position2 place;
  } cases[] = {
      {"steve_restaurant_2", "END_0_kalira", "kalira", {750, 630}},
      {"steve_restaurant_4", "START_2_peter", "peter_casual", {800, 630}},
      {"steve_restaurant_5", "END_4_kalira", "bag_of_nuts", {662, 435}},
      {"steve_restaurant_8", "END_0_kalira", "peter_casual", {670, 650}},
      {"steve_restaurant_9", "END_3_kalira", "steve", {460, 520}},
      {"steve_restaurant_10", "END_4_steve", "steve", {685, 645}},
  };
  for (const auto& arrival : cases) {
    Play play(arrival.level, WITH_STORY);
    // With no time spent on reading, a line that did not wait for the walk would come up with the
    // person still on the way. The one who arrives need not be the speaker: in day 5 it is a bag
    // of nuts that must be in place before Kalira's line.
    play.reading_time = 0;
    ASSERT_TRUE(playToLine(play, arrival.line)) << arrival.level;
    EXPECT_EQ(object(arrival.who)->map_position, arrival.place) << arrival.level;
  }
}

TEST(SteveStory, StevesPhoneBuzzesTwiceAndTheCabinComesBackForHim) {
  Play play("steve_restaurant_2", WITH_STORY);
  play.reading_time = 10;
  ASSERT_TRUE(playToLine(play, "END_0_kalira"));
  play.events.clear();
  ASSERT_TRUE(playToLine(play, "END_11_steve"));
  EXPECT_THAT(play.sounds(), ElementsAre("bip_device", "bip_device"));
  EXPECT_EQ(object("smartphone")->map_position, (Position2{650, 480}));
  EXPECT_FALSE(KALIRA);
  EXPECT_EQ(ELEVATOR_TOP->map_position, ELEVATOR_TOP_POSITION);
}

TEST(SteveStory, TheCabinIsBackAtTheFloorWhenSteveStepsIn) {
  // The cabin's way back must not depend on the reader: at 0 s the lines leave it no spare time,
  // at 10 s they leave plenty. It must also have stopped, as a cabin passing through the right
  // position would satisfy the first check alone.
  for (const double reading_time : {0.0, 10.0}) {
    Play play("steve_restaurant_2", WITH_STORY);
    play.reading_time = reading_time;
    ASSERT_TRUE(playToLine(play, "END_11_steve"));
    ASSERT_TRUE(play.playUntil([] { return STEVE->offset_z == 100; }));
    EXPECT_EQ(ELEVATOR_TOP->map_position, ELEVATOR_TOP_POSITION) << reading_time;
    EXPECT_FALSE(ELEVATOR_TOP->isMoving()) << reading_time;
  }
}

TEST(SteveStory, RichardAndTopsyRideUpTogetherAndSheClosesTheDoors) {
  Play play("steve_restaurant_10", WITH_STORY);
  ASSERT_TRUE(playToLine(play, "END_4_steve"));
  ASSERT_TRUE(play.playUntil([] { return TOPSY->visible; }));
  EXPECT_EQ(TOPSY->map_position - RICHARD->map_position, (Position2{100, 0}));
  // Each rider holds a lock of their own until they are out. Richard's goes first and the doors
  // must still be open then, because Topsy is inside; the doors are shut once hers goes. The
  // picture of the closed left door stands for both states: hidden means open.
  ASSERT_TRUE(play.until([] { return !RICHARD->valueOf<Bool>(ELEVATOR_LOCK); }));
  EXPECT_FALSE(isShown("door_elevator_left"));
  ASSERT_TRUE(play.until([] { return !TOPSY->valueOf<Bool>(ELEVATOR_LOCK); }));
  EXPECT_TRUE(isShown("door_elevator_left"));
  EXPECT_EQ(std::ranges::count(play.logs(), ELEVATOR_GO_DOWN_WARNING), 2);
}

TEST(SteveStory, SpeakersKeepTheirPoseWhereTheSceneGivesNone) {
  expectSpokenPoses({
      {"steve_restaurant_2", Phase::Finish, "1_kalira", "conserved", "sad"},
      {"steve_restaurant_2", Phase::Finish, "3_kalira", "conserved", "sad"},
      {"steve_restaurant_2", Phase::Finish, "4_kalira", "conserved", "sad"},
  });
}

// Who gets up has a shadow from that moment: Kalira from Richard's bedside, Morey from the piano.
TEST(SteveStory, TheyCastAShadowFromTheMomentTheyRise) {
  // The role is held by reference because the table is built before the level starts: the person
  // is looked up when the condition runs, and the condition must allow for nobody being there yet.
  const struct {
    Name level;
    Role& who;
    Condition risen;
  } cases[] = {
      {"steve_restaurant_1", KALIRA,
       [] {
         return KALIRA && KALIRA->map_position.x == 670 && KALIRA->map_position.y < 605 &&
                KALIRA->map_position.y > 580;
       }},
      {"steve_restaurant_4", MOREY, [] { return MOREY && MOREY->pose == "shocked"; }},
  };
  for (const auto& [level, who, risen] : cases) {
    SCOPED_TRACE(level);
    Play play(level, WITH_STORY);
    ASSERT_TRUE(play.playUntil(risen));
    EXPECT_TRUE(who->use_shadow);
    // More than three opening lines must have been spoken by then, so the condition was met well
    // inside the scene and not by the way the map was set up.
    EXPECT_GT(play.linesOf(Phase::Start).size(), 3U);
  }
}

// Each dance is seen to its end, however fast the lines are read.
TEST(SteveStory, TheDancesInTheHospitalPlayToTheirEnd) {
  Play play("steve_restaurant_10", WITH_STORY);
  play.reading_time = 0;
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 0));
  EXPECT_FALSE(object("special0")->isAnyFrameAnimationRunning());
  // The second picture must have finished its animation and still be on show, so the scene may
  // neither cut it short nor hide it as soon as it ends.
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 7));
  EXPECT_FALSE(object("special1")->isAnyFrameAnimationRunning());
  EXPECT_TRUE(isShown("special1"));
}

// On an engine that runs one step an update, a picture that stands for two never shows beside
// them, and they come back together in the update it goes.
TEST(Tableaux, ShowWholeWhereEachStepTakesAnUpdate) {
  const struct {
    Name level;
    Name picture;
    Name first;
    Name second;
  } cases[] = {
      {"steve_restaurant_1", "special0", "kalira", "richard_hospital"},
      {"sophie_restaurant_1", "special0", "sophie", "kalira"},
      {"sophie_restaurant_1", "special1", "sophie", "kalira"},
  };
  for (const auto& row : cases) {
    const Name picture = row.picture;
    const Name first = row.first;
    const Name second = row.second;
    SCOPED_TRACE(concat(row.level, " ", picture));
    Play play(row.level, {.one_step_an_update = true});
    bool was_shown = false;
    bool has_gone = false;
    // Looks at the map in each update. The flag for "was shown" is set after the comparison, so
    // the first update without the picture is the one where both people must be back. Later
    // updates are not compared, since the two may leave again. Outside the opening scene nothing
    // is compared, and reaching the play phase ends the run.
    ASSERT_TRUE(play.playUntil([&] {
      const Object image = object(picture);
      if (!image || play.phase() != Phase::Start) return play.phase() == Phase::Play;
      if (image->visible) {
        EXPECT_FALSE(isShown(first) || isShown(second));
      } else if (was_shown && !has_gone) {
        has_gone = true;
        EXPECT_TRUE(isShown(first) && isShown(second));
      }
      was_shown = was_shown || image->visible;
      return false;
    }));
    // Without this the test would pass for a picture that was never shown, because the run ends at
    // the play phase either way.
    EXPECT_TRUE(has_gone);
  }
}

}  // namespace
}  // namespace kalira
