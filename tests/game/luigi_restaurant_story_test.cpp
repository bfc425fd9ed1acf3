/*
 * Plays the story scenes of the Luigi days and checks what the player would hear and see. A table
 * fixes speakers, offsets and music day by day; the other tests run a scene to a numbered line, a
 * pose or its end, then look at where characters stand, how they are posed and whether they cast a
 * shadow. Lines count from zero within a phase, Start or Finish. The roles are globals that can be
 * empty until a scene brings the character on, so a Play is made before a role is read. Some tests
 * vary the reading time, since positions must not depend on it.
 */
#include "tests/support/scenes.h"

namespace kalira {
namespace {

// Holds nothing of its own. GetParam hands a run one row of the table below, so a day that fails
// is reported by itself.
class LuigiScenes : public testing::TestWithParam<DayScenes> {};

TEST_P(LuigiScenes, HaveTheirLinesAndMusic) { expectScenes(GetParam()); }

// A row gives the level, the speakers of the Start phase, those of the Finish phase, and then the
// music. A number after @ is the line's vertical offset, the dy that the chase test reads. Where a
// list is split over two literals, the first must end in a space: the compiler joins them, and
// without it two speakers would run together into one word.
const DayScenes DAYS[] = {
    // The offset of Luigi's line 8 depends on where the chase stops.
    {"luigi_restaurant_1",
     "luigi luigi morey@45 kalira kalira morey luigi kalira luigi@0 luigi luigi luigi",
     "luigi@40 luigi@40 luigi@40 luigi@40 luigi@40 luigi@40 man0@-25 man0@-25 luigi@40 luigi",
     "luigi_restaurant", ""},
    {"luigi_restaurant_2",
     "morey@-50 kalira kalira morey@30 morey@-50 luigi@-75 morey@30 luigi@-75",
     "man1@-40 luigi luigi luigi man1@-40 luigi man1@-40 luigi man1@-40 luigi man1@-40 luigi",
     "luigi_restaurant", ""},
    {"luigi_restaurant_3",
     "kalira@40 morey@40 tony jennifer jennifer@-20 jennifer@-20 kalira jennifer@-20 kalira "
     "jennifer@-20 kalira morey@40",
     "tony@40 jennifer@40 tony@40 jennifer@40 tony@40 tony@40 morey@-20 kalira morey@-20 morey@-20 "
     "morey jennifer@40",
     "luigi_restaurant", "luigi_restaurant_question_mark_intro"},
    {"luigi_restaurant_4",
     "kalira luigi@40 kalira luigi luigi@40 kalira kalira kalira kalira luigi@40 luigi",
     "jennifer kalira@40 peter_casual@40 jennifer kalira kalira jennifer jennifer jennifer "
     "kalira@40",
     "luigi_restaurant", "luigi_restaurant_sad_intro"},
    {"luigi_restaurant_5",
     "dorothea@-75 dorothea@-75 luigi luigi@-75 luigi@-75 dorothea@-75 dorothea@-75 luigi "
     "dorothea@-75 dorothea@-75",
     "jennifer kalira@40 jennifer@40 kalira@40 jennifer@40 jennifer@40 kalira@40 jennifer@40 "
     "jennifer@40 jennifer jennifer jennifer kalira@40",
     "luigi_restaurant", "luigi_restaurant_sad_intro"},
    {"luigi_restaurant_6",
     "kalira@-40 luigi kalira@-40 luigi kalira kalira morey luigi morey luigi kalira kalira luigi",
     "luigi luigi dorothea@-110 luigi dorothea@-110 dorothea@-85", "luigi_restaurant", ""},
    {"luigi_restaurant_7",
     "tony tony tony kalira@-80 tony kalira@-80 kalira@-80 tony kalira@-80 tony",
     "luigi luigi kalira@40 luigi luigi kalira@40 luigi peter_casual@40 kalira@-105 kalira@-105 "
     "luigi luigi",
     "luigi_restaurant", ""},
    {"luigi_restaurant_8",
     "kalira@40 kalira@40 peter_casual@40 kalira dorothea dorothea dorothea morey@40 morey "
     "kalira@-175",
     "jennifer@40 kalira@40 jennifer@40 kalira@40 kalira@40 jennifer@40 jennifer@40 jennifer@40 "
     "kalira@40 kalira@40 jennifer jennifer",
     "luigi_restaurant", "luigi_restaurant_sad_intro"},
    {"luigi_restaurant_9",
     "dorothea jennifer dorothea dorothea jennifer jennifer kalira@10 kalira@10",
     "luigi luigi kalira@-35 dorothea@-35 kalira@-35 jennifer jennifer jennifer jennifer tony@40 "
     "tony@15 kalira",
     "luigi_restaurant", "luigi_restaurant_ecstatic_intro"},
    {"luigi_restaurant_10",
     "dorothea tony@40 tony dorothea tony tony dorothea dorothea dorothea jennifer",
     "kalira kalira kalira kalira kalira kalira kalira quierno kalira@5 quierno quierno",
     "luigi_restaurant", "luigi_restaurant_sad_intro"},
};

// The last argument makes the name of each case. Googletest demands that these names differ, so a
// level should stand in the table once.
INSTANTIATE_TEST_SUITE_P(Episode3, LuigiScenes, testing::ValuesIn(DAYS), levelOf<DayScenes>);

TEST(LuigiStory, TheChaseCanStopAnywhereOnItsLap) {
  constexpr Position2 LEFT{665, 760}, RIGHT{1255, 660};
  // The stops follow the lap: left along y 660, up at x 715, right along y 530 and down at x 1055.
  // Morey's refuge switches twice on the way, between {900, 660} and {715, 660}, and between
  // {1055, 530} and {1055, 560}. Luigi's offset is 0 except at three stops: -80 at {900, 530} and
  // {1055, 530}, -110 at {1055, 560}.
  const struct {
    Position2 stop, moreys_refuge;
    int luigis_dy;
  } cases[] = {
      {{900, 660}, LEFT, 0},     {{715, 660}, RIGHT, 0},   {{715, 600}, RIGHT, 0},
      {{715, 530}, RIGHT, 0},    {{900, 530}, RIGHT, -80}, {{1055, 530}, RIGHT, -80},
      {{1055, 560}, LEFT, -110}, {{1055, 600}, LEFT, 0},   {{1055, 660}, LEFT, 0},
  };
  for (const auto& chase : cases) {
    SCOPED_TRACE(testing::PrintToString(chase.stop));
    Play play("luigi_restaurant_1", WITH_STORY);
    ASSERT_TRUE(playUntilLine(play, Phase::Start, 6));
    for (const Object& runner : {Object(LUIGI), Object(MOREY)}) {
      runner->interpreter.reset();
      runner->clearPath();
      runner->map_position = chase.stop;
    }
    ASSERT_TRUE(playUntilLine(play, Phase::Start, 8));
    EXPECT_EQ(MOREY->map_position, chase.moreys_refuge);
    EXPECT_EQ(play.linesOf(Phase::Start).back().dy, chase.luigis_dy);

    // From here on the stop no longer matters: the same places are expected for all nine rows.
    ASSERT_TRUE(playUntilLine(play, Phase::Start, 10));
    EXPECT_EQ(LUIGI->map_position, (Position2{1055, 429}));
    EXPECT_FALSE(SPECIAL0);
    // Morey needs time to get to his last place and fade out, so his position and alpha are read
    // 15 seconds later.
    play.wait(15);
    EXPECT_EQ(MOREY->map_position, (Position2{1470, 580}));
    EXPECT_EQ(MOREY->alpha, 0);
  }
}

TEST(LuigiStory, TheCupHopsBackToWhereItStoodEvenForAQuickReader) {
  Play play("luigi_restaurant_4", WITH_STORY);
  play.reading_time = 0;
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 10));
  EXPECT_EQ(object("cup_coffee_left_0")->map_position, (Position2{855, 550}));
}

TEST(LuigiStory, TheCannoliComeToRestAllOverTheRoom) {
  Play play("luigi_restaurant_6", WITH_STORY);
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 8));
  const struct {
    Name id;
    Position2 place;
    // Angles are compared as they have added up, not wrapped at 360: 900 is two and a half turns,
    // and 305 and -305 are turns in opposite directions.
    double angle;
  } cases[] = {
      {"cupCake0", {790, 460}, 305},    {"cupCake1", {995, 575}, -305},
      {"cupCake2", {695, 645}, -305},   {"cupCake3", {945, 528}, 305},
      {"skateboard0", {930, 810}, 900},
  };
  for (const auto& thing : cases) {
    EXPECT_EQ(object(thing.id)->map_position, thing.place) << thing.id;
    EXPECT_EQ(object(thing.id)->angle, thing.angle) << thing.id;
  }
}

TEST(LuigiStory, LuigiAndMoreyHoldTheirRoundsUntilDorotheaHasWalkedOff) {
  Play play("luigi_restaurant_9", WITH_STORY);
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 0));
  // A minute on the first line must not set the rounds going. Luigi's place here is also a stop on
  // his round, so his position alone would not prove that he waited; the hidden third glass does.
  play.wait(60);
  EXPECT_EQ(LUIGI->map_position, (Position2{879, 460}));
  EXPECT_EQ(MOREY->map_position, (Position2{1434, 843}));
  EXPECT_TRUE(isShown("champagne01") && isShown("champagne02"));
  EXPECT_FALSE(isShown("champagne03"));

  ASSERT_TRUE(playUntilLine(play, Phase::Start, 4));
  // The stops are awaited in order, each search starting where the last one ended, with up to 15
  // seconds for a leg. The first stop is repeated at the end to show that the round starts over.
  for (const Position2 stop : Path{{879, 535}, {1305, 575}, {879, 460}, {879, 535}}) {
    EXPECT_TRUE(play.until([&] { return LUIGI->map_position == stop; }, 15));
  }
  EXPECT_TRUE(isShown("champagne03"));
  // Morey is back where he stood at the start, with his script at an end, although the third glass
  // has been put out meanwhile.
  EXPECT_EQ(MOREY->map_position, (Position2{1434, 843}));
  EXPECT_FALSE(MOREY->interpreter.running());
}

TEST(LuigiStory, MoreyStopsWorkingToCarryTheThirdGlass) {
  Play play("luigi_restaurant_9", WITH_STORY);
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 0));
  ASSERT_TRUE(play.until([] { return MOREY->isFrameAnimationRunning("MoreyWorkingU"); }, 60));
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 4));
  ASSERT_TRUE(play.until([] { return isShown("champagne03"); }, 15));
  EXPECT_FALSE(MOREY->isFrameAnimationRunning("MoreyWorkingU"));
  EXPECT_TRUE(play.until([] { return MOREY->isFrameAnimationRunning("MoreyWorkingU"); }, 15));
}

TEST(LuigiStory, ThePartyEndsWithEveryoneInHisPlaceWhateverTheReader) {
  // The two extremes: a reader who gives the lines no time, and one who lingers on them. Both must
  // end in the same picture, with no bumper_romantic left playing.
  for (const double reading_time : {0.0, 10.0}) {
    Play play("luigi_restaurant_9", WITH_STORY);
    play.reading_time = reading_time;
    play.playOut();
    EXPECT_EQ(TONY->map_position, (Position2{970, 470}));
    EXPECT_EQ(DOROTHEA->map_position, (Position2{1040, 680}));
    EXPECT_EQ(MOREY->map_position, (Position2{1155, 320}));
    EXPECT_EQ(MAN2->map_position, (Position2{700, 390}));
    EXPECT_EQ(WOMAN2->pose, "panic");
    EXPECT_EQ(sonra::manager().getPlayingCount("bumper_romantic"), 0);
  }
}

TEST(LuigiStory, KaliraWalksDownOnlyWhenSheHasLookedRoundEvenForAQuickReader) {
  Play play("luigi_restaurant_1", WITH_STORY);
  play.reading_time = 0;
  ASSERT_TRUE(playUntilLine(play, Phase::Start, 3));
  EXPECT_EQ(KALIRA->map_position, (Position2{1150, 430}));
  // The position alone could be met while she is passing through; a script that is no longer
  // running shows that she has finished looking round.
  EXPECT_FALSE(KALIRA->interpreter.running());
}

TEST(LuigiStory, KaliraDucksOnlyWhenJenniferNearsTheDoor) {
  Play play("luigi_restaurant_3", WITH_STORY);
  // The condition is asked from the start of the scene, perhaps before she is on the map, so the
  // role is tested before its pose.
  ASSERT_TRUE(play.playUntil([] { return KALIRA && KALIRA->pose == "scared_pose"; }));
  // She is still walking, so x gets a lower bound; y is exact because it stays the same on that
  // stretch.
  EXPECT_GE(JENNIFER->map_position.x, 1000);
  EXPECT_EQ(JENNIFER->map_position.y, 242);
  EXPECT_TRUE(KALIRA->use_shadow);
}

TEST(LuigiStory, EveryoneIsInPlaceWhenTheSceneGoesOnWhateverTheReader) {
  expectArrivals({
      // Morey speaks after the chase.
      {"luigi_restaurant_6", Phase::Start, 8, "luigi", {1015, 500}},
      // Dorothea has her say.
      {"luigi_restaurant_9", Phase::Finish, 3, "dorothea", {1040, 680}},
  });
}

// Two moments that are no line: Kalira is shocked once she stands, and spins once Morey has brought
// the tray, however fast the player reads.
TEST(LuigiStory, KaliraWaitsForWhomSheReactsToWhateverTheReader) {
  const struct {
    Name level;
    Name moment;
    // A plain function pointer, so the lambdas below can capture nothing and get the Play handed
    // to them instead.
    bool (*reached)(Play&);
    Name who;
    // Left empty where it is enough that the character stands still, as for Kalira's shock.
    std::optional<Position2> place;
  } cases[] = {
      {"luigi_restaurant_5",
       "Kalira is shocked",
       [](Play&) { return KALIRA && KALIRA->pose == "shocked"; },
       "kalira",
       {}},
      {"luigi_restaurant_9", "Kalira spins",
       [](Play& play) {
         // The phase is part of the condition, so the same spin during the Start phase would not
         // end the wait.
         return play.phase() == Phase::Finish && KALIRA &&
                KALIRA->isFrameAnimationRunning("KaliraChefPirouetteWelcoming");
       },
       "morey", Position2{1360, 640}},
  };
  for (const auto& scene : cases) {
    for (const double reading_time : {0.0, 10.0}) {
      SCOPED_TRACE(concat(scene.level, ", when ", scene.moment, ", reading for ", reading_time));
      Play play(scene.level, WITH_STORY);
      play.reading_time = reading_time;
      ASSERT_TRUE(play.playUntil([&] { return scene.reached(play); }));
      // Looked up only once the moment has come, when the character is sure to be wanted on the
      // map.
      const Object who = object(scene.who);
      EXPECT_FALSE(who->isMoving());
      if (scene.place) {
        EXPECT_EQ(who->map_position, *scene.place);
      }
    }
  }
}

// The guest who jumps up from his seat at the party casts a shadow until he sits down again.
TEST(LuigiStory, TheGuestWhoJumpsUpCastsAShadowUntilHeSits) {
  Play play("luigi_restaurant_9", WITH_STORY);
  ASSERT_TRUE(play.playUntil(
      [&play] { return play.phase() == Phase::Finish && MAN2 && MAN2->pose == "scared"; }));
  EXPECT_TRUE(MAN2->use_shadow);
  // The wait ends in the update in which the pose changes, so the shadow has to be gone in that
  // same update.
  ASSERT_TRUE(play.playUntil([] { return MAN2->pose != "scared"; }));
  EXPECT_FALSE(MAN2->use_shadow);
}

TEST(LuigiStory, SpeakersKeepTheirPoseWhereTheSceneGivesNone) {
  expectSpokenPoses({{"luigi_restaurant_4", Phase::Start, "0_kalira", "arms_hip", "worried"}});
}

// Peter sits on, as he sat, while Kalira goes for the purse and Jennifer walks over.
TEST(LuigiStory, PeterKeepsHisPoseWhileKaliraFetchesThePurse) {
  Play play("luigi_restaurant_4", WITH_STORY);
  // Pose and movement together mark the moment she sets off; the pose alone could be met while she
  // still stands.
  ASSERT_TRUE(play.playUntil([&play] {
    return play.phase() == Phase::Finish && KALIRA && KALIRA->pose == "normal2" &&
           KALIRA->isMoving();
  }));
  // Kept as a value of its own before time goes on. Comparing with it, and not with a fixed name,
  // ties the test to Peter not changing and leaves open which pose he sits in.
  const String peters_pose = PETERC->pose;
  ASSERT_TRUE(play.playUntil([] { return JENNIFER->pose == "arms_crossed"; }));
  EXPECT_EQ(PETERC->pose, peters_pose);
}

// Whoever sits down loses the shadow as he sits, not a beat later.
TEST(LuigiStory, TheyCastNoShadowFromTheMomentTheySit) {
  const struct {
    Name level;
    // A reference, because the table is built before any Play exists: the role is read afresh in
    // every update of the wait, and tested for being empty first.
    Role& who;
    Name seated_pose;
  } cases[] = {
      {"luigi_restaurant_3", TONY, "sitting_L"},
      {"luigi_restaurant_4", LUIGI, "seated_thoughtful_R"},
      {"luigi_restaurant_5", JENNIFER, "seated_defeated_R"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    Play play(row.level, WITH_STORY);
    ASSERT_TRUE(play.playUntil([&row] { return row.who && row.who->pose == row.seated_pose; }));
    EXPECT_FALSE(row.who->use_shadow);
  }
}

// On an engine that runs one step an update, a party guest who sits is seen in a seated pose from
// the update in which he comes on.
TEST(PartyGuests, SitFromTheFirstUpdateWhereEachStepTakesAnUpdate) {
  const std::vector<Name> carlos_guests = {"man2", "man3", "teen1", "teen2"};
  const std::vector<Name> luigi_guests = {"man2", "woman0", "man3", "teen1", "teen2"};
  const struct {
    Name level;
    Phase phase;
    std::vector<Name> seated;
  } cases[] = {
      {"carlos_restaurant_9", Phase::Start, carlos_guests},
      {"carlos_restaurant_9", Phase::Finish, carlos_guests},
      {"carlos_restaurant_10", Phase::Start, carlos_guests},
      {"luigi_restaurant_9", Phase::Start, luigi_guests},
      {"luigi_restaurant_9", Phase::Finish, luigi_guests},
      {"luigi_restaurant_10", Phase::Start, luigi_guests},
      {"farmer_market_10", Phase::Finish, {"man2", "man0", "woman0", "teen2"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(concat(row.level, row.phase == Phase::Start ? " start" : " finish"));
    Play play(row.level, {.one_step_an_update = true});
    // Counts sightings, not guests: one guest seated for ten updates adds ten. It must end above
    // zero, or the test would pass without having seen anybody sit.
    int seen_seated = 0;
    // Keeps the first offender alone, which is the one that tells when things went wrong. It stays
    // empty if there is none.
    String first_wrong;
    ASSERT_TRUE(play.playUntil([&] {
      // Relies on the phases being ordered. For a Start row the wait goes on through Start,
      // looking at the guests in each update, and ends once the phase is past it; for a Finish row
      // the earlier phases are passed over.
      if (play.phase() != row.phase) return play.phase() > row.phase;
      for (const Name id : row.seated) {
        const Object guest = object(id);
        // The shadow tells sitting from standing here: a guest who casts one is taken to be on his
        // feet, and any pose is allowed. Without a shadow the pose must begin with "seated", so
        // man2 in "normal" would be noted as "man2 in normal".
        if (!guest || !guest->visible || guest->use_shadow) continue;
        ++seen_seated;
        if (first_wrong.empty() && !guest->pose.starts_with("seated")) {
          first_wrong = concat(id, " in ", guest->pose);
        }
      }
      return false;
    }));
    EXPECT_GT(seen_seated, 0);
    EXPECT_EQ(first_wrong, "");
  }
}

}  // namespace
}  // namespace kalira
