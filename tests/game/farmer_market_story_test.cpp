/*
 * Plays the story scenes of the farmer_market levels and checks who speaks, where people stand and
 * how they look. The table DAYS feeds one parameterised test for the lines and music; the other
 * tests each start a Play with the story on and run it to a chosen moment or to the end. They then
 * read the map through global handles such as KALIRA and MOREY, which can be empty while no such
 * person is on the map. Several tests vary reading_time, because walks and animations run on while
 * a line is open, so a quick and a slow reader can meet different states.
 */
#include "tests/support/scenes.h"

namespace kalira {
namespace {

class FarmerMarketScenes : public testing::TestWithParam<DayScenes> {};

TEST_P(FarmerMarketScenes, HaveTheirLinesAndMusic) { expectScenes(GetParam()); }

// A row gives the level, the speakers of the lines before the day in order, those of the lines
// after it, and the music. Other tests here lean on the counts: day 7 opens with 12 lines, and the
// line at index 11 after day 2 is spoken by moreys_father.
const DayScenes DAYS[] = {
    {"farmer_market_1",
     "luigi quierno luigi@-75 luigi@-75 luigi@-75 luigi luigi@-75 luigi@-75 luigi quierno luigi "
     "morey peter",
     "jennifer@-55 jennifer@10 kalira@40 jennifer@10 kalira@40 kalira@40 jennifer@40 jennifer@10 "
     "jennifer@10 jennifer@10 jennifer@10 jennifer@-25 kalira@40 jennifer@-25",
     "farmer_market", "farmer_market_intrigue_intro"},
    {"farmer_market_2", "quierno kalira quierno quierno kalira quierno kalira",
     "morey kalira kalira moreys_father morey moreys_father morey moreys_father morey "
     "moreys_father morey moreys_father morey",
     "farmer_market", "farmer_market_sad_intro"},
    {"farmer_market_3",
     "kalira richard kalira richard kalira richard richard kalira richard kalira richard",
     "morey morey morey morey morey kalira@40 peter_casual peter_casual kalira@35 peter_casual "
     "kalira@35",
     "farmer_market", ""},
    {"farmer_market_4",
     "peter kalira kalira kalira kalira kalira peter kalira kalira peter peter kalira kalira morey "
     "morey@70",
     "quierno kalira@40 kalira@40 kalira@40 quierno quierno quierno morey morey morey morey "
     "quierno",
     "farmer_market", ""},
    {"farmer_market_5", "kalira@40 kalira@40 quierno kalira@40 kalira@40 quierno",
     "kalira@40 peter_casual kalira@40 peter_casual kalira@40 peter_casual kalira@40 peter_casual "
     "kalira@40 peter_casual kalira@40 peter_casual kalira@40 peter_casual",
     "farmer_market", "farmer_market_intrigue_intro"},
    {"farmer_market_6",
     "morey@-20 morey@-20 morey morey moreys_father@15 kalira moreys_father@15 kalira "
     "moreys_father@15 kalira kalira moreys_father@25",
     "quierno morey quierno morey quierno kalira@40 quierno quierno kalira kalira kalira",
     "farmer_market", ""},
    {"farmer_market_7",
     "kalira kalira@-50 kalira quierno kalira kalira richard@25 kalira richard@25 richard@25 "
     "kalira kalira",
     "richard@40 kalira kalira@40 richard@40 richard@40 richard@40 richard@40 richard@40 "
     "richard@20 richard@20",
     "farmer_market", "farmer_market_ecstatic_intro"},
    {"farmer_market_8", "kalira morey@40 morey@40 morey@40 quierno kalira kalira kalira morey@40",
     "kalira@40 jennifer jennifer@-55 tony jennifer@-55 jennifer@40", "farmer_market", ""},
    {"farmer_market_9",
     "kalira peter_casual kalira peter_casual peter_casual peter_casual peter_casual peter_casual "
     "kalira peter_casual kalira peter_casual",
     "tony jennifer kalira@-15 kalira@-15 morey quierno kalira@-15 kalira@-15 kalira@-15 tony@-15",
     "farmer_market", ""},
    {"farmer_market_10", "morey quierno quierno kalira quierno kalira steve quierno steve steve",
     "kalira quierno@-150 quierno@-150 quierno@-150 jennifer kalira kalira moreys_father@10 kalira "
     "moreys_father@25 morey@-50 morey@-50 moreys_father@40 morey@-50 moreys_father@40 "
     "moreys_father@40 kalira kalira kalira kalira kalira",
     "farmer_market", ""},
};

INSTANTIATE_TEST_SUITE_P(Episode4, FarmerMarketScenes, testing::ValuesIn(DAYS), levelOf<DayScenes>);

TEST(FarmerMarketStory, TableauxStandWhereTheWalksHaveEnded) {
  // In each case one object, the tableau, takes the place of a person: it has to stand at the
  // given spot while the person is hidden.
  const struct {
    Name level;
    // The phase is part of the case because farmer_market_10 shows special0 twice, at (675, 630)
    // before the day and at (980, 655) after it. Without it, the last case would stop at the first
    // of the two.
    Phase phase;
    Name tableau, hidden;
    Position2 place;
  } cases[] = {
      {"farmer_market_1", Phase::Start, "special1", "luigi", {785, 650}},
      {"farmer_market_4", Phase::Start, "speical2", "peter", {870, 640}},
      {"farmer_market_10", Phase::Start, "special0", "morey", {675, 630}},
      {"farmer_market_10", Phase::Finish, "special0", "moreys_father", {980, 655}},
  };
  for (const auto& scene : cases) {
    Play play(scene.level, WITH_STORY);
    // Lines are closed at once, which leaves the walks the least time to end before the tableau
    // appears.
    play.reading_time = 0;
    ASSERT_TRUE(
        play.playUntil([&] { return play.phase() == scene.phase && isShown(scene.tableau); }));
    EXPECT_EQ(object(scene.tableau)->map_position, scene.place) << scene.level;
    EXPECT_FALSE(isShown(scene.hidden)) << scene.level;
  }
}

TEST(FarmerMarketStory, TheFathersLastWordIsFiledUnderHisSonsName) {
  Play play("farmer_market_2", WITH_STORY);
  play.playOut();
  // Index 11 is the twelfth line after the day. DAYS gives it to moreys_father, yet its key ends
  // in morey, so a key can't be built from the speaker's name.
  EXPECT_EQ(play.linesOf(Phase::Finish).at(11).key,
            "farmer_market.Cutscene_EP4_DAY2_DAY_END_11_morey");
}

TEST(FarmerMarketStory, OnlyASlowReaderSeesMoreyFinishTheBowls) {
  for (const double reading_time : {0, 10}) {
    Play play("farmer_market_7", WITH_STORY);
    play.reading_time = reading_time;
    // Twelve lines are all that day 7 has before play, so this stops as the last one comes up and
    // the bowls are looked at while it is still open.
    ASSERT_TRUE(play.playUntil([&] { return play.linesOf(Phase::Start).size() == 12; }));
    // Just one of the two bowls may show: at 0 s a line the dirty one is still there, at 10 s the
    // clean one has replaced it.
    EXPECT_EQ(isShown("clean_bowl"), reading_time > 0);
    EXPECT_EQ(isShown("dirty_bowl"), reading_time == 0);
  }
}

TEST(FarmerMarketStory, Day4EndsOnAFreshMapThatIsNotForPlay) {
  Play play("farmer_market_4", WITH_STORY);
  play.playOut();
  // Both must be gone once the day has been played out, though KALIRA is still there in the
  // closing scene, as the test of Morey's shadow below relies on.
  EXPECT_FALSE(KALIRA || object("law_book"));
  // The map that comes last must not start the day again, so the whole run holds a single
  // PlayBegins.
  EXPECT_EQ(play.all<event::PlayBegins>().size(), 1);
}

TEST(FarmerMarketStory, ThePartyIsDecoratedAndTheCakeIsMoved) {
  Play play("farmer_market_10", WITH_STORY);
  play.playOut();
  EXPECT_TRUE(isShown("deco_balloons_1") && isShown("fish_flag") && isShown("spiral_top"));
  EXPECT_TRUE(isShown("cake2") && !isShown("cake"));
  // The two positions are read after the whole run, so they are where the closing scene leaves
  // them.
  EXPECT_EQ(KALIRA->map_position, (Position2{500, 695}));
  EXPECT_EQ(MOREYSR->map_position, (Position2{890, 655}));
}

// The scenes wait for walks that tracks make, which begin only when the track gets to them: the
// walker must have arrived, and taken the track's last pose, by the next line.
TEST(FarmerMarketStory, EveryReaderSeesTheTracksWalkedToTheirEnd) {
  expectArrivals({
      {"farmer_market_1", Phase::Finish, 1, "jennifer", {815, 590}, "seated_hips_R"},
      {"farmer_market_1", Phase::Finish, 1, "kalira", {990, 590}, "seated_L"},
      {"farmer_market_4", Phase::Finish, 5, "morey", {700, 630}, "arm_hip_peace"},
      {"farmer_market_7", Phase::Start, 5, "richard", {760, 715}, "normal"},
      {"farmer_market_9", Phase::Finish, 4, "quierno", {1130, 430}, "arms_hip"},
      {"farmer_market_10", Phase::Start, 0, "morey", {650, 630}, "welcoming"},
      {"farmer_market_10", Phase::Start, 0, "kalira", {750, 630}, "tired"},
      {"farmer_market_10", Phase::Finish, 7, "moreys_father", {715, 645}, "arms_hip"},
  });
}

// Morey lies on the floor without a shadow, and sits down for good at the end of day 4, however
// quick the reader who sends him there.
TEST(FarmerMarketStory, MoreyCastsNoShadowWhereHeLiesOrSits) {
  {
    // The two poses are awaited in order within one run: the shadow has to be off while he lies,
    // and back on once he is up. Only the first wait tests MOREY itself, as he may not be on the
    // map yet when it begins.
    Play play("farmer_market_4", WITH_STORY);
    ASSERT_TRUE(play.playUntil([] { return MOREY && MOREY->pose == "lying_floor"; }));
    EXPECT_FALSE(MOREY->use_shadow);
    ASSERT_TRUE(play.playUntil([] { return MOREY->pose == "insecure"; }));
    EXPECT_TRUE(MOREY->use_shadow);
  }
  for (const double reading_time : {0.0, 10.0}) {
    SCOPED_TRACE(reading_time);
    Play play("farmer_market_4", WITH_STORY);
    play.reading_time = reading_time;
    // Her sleeping animation marks a moment late in the closing scene by which he must have sat
    // down. The phase and KALIRA are tested first, so that the animation is asked for only in that
    // scene and only while she exists.
    ASSERT_TRUE(play.playUntil([&play] {
      return play.phase() == Phase::Finish && KALIRA &&
             KALIRA->isFrameAnimationRunning("KaliraChefSleepingFrustratedL");
    }));
    EXPECT_EQ(MOREY->pose, "seated_insecure_D");
    EXPECT_FALSE(MOREY->use_shadow);
  }
}

}  // namespace
}  // namespace kalira
