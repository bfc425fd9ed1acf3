/*
 * Plays the story of the barbecue days with the engine and checks their scenes. A table gives the
 * speakers and music of each day. Further tests stop at a chosen line or moment and look at
 * positions, overlay, sounds and events, above all where a scene waits for a click, fades or can
 * be skipped. The last ones check poses and shadows. The click helpers send a click and run an
 * update, since a click takes effect there; two of the checks run again with a clock that stands
 * still in cutscenes.
 */
#include <sstream>

#include "app/command.h"
#include "data/game.h"
#include "tests/support/scenes.h"

namespace kalira {
namespace {

class BarbecueScenes : public testing::TestWithParam<DayScenes> {};

TEST_P(BarbecueScenes, HaveTheirLinesAndMusic) { expectScenes(GetParam()); }

// The names are the speakers of the opening and then of the ending, in order, so a name's place
// from 0 is the number in its line's key: the tenth name of barbecue_4's opening is steve, and his
// line ends in START_9_steve. A dash is a line that nobody on the map speaks.
const DayScenes DAYS[] = {
    {"barbecue_1", "kalira_office steve kalira_office kalira_office steve steve steve steve steve",
     "jennifer jennifer kalira tony jennifer kalira tony steve tony steve steve steve tony",
     "barbecue", ""},
    {"barbecue_2",
     "moreys_father@25 morey moreys_father@25 moreys_father@25 moreys_father@25 moreys_father@25 "
     "morey@-70 moreys_father@25 morey steve_swimwear@10 morey steve_swimwear@10",
     "kalira@40 kalira james steve_swimwear james james kalira kalira james james james "
     "steve_swimwear kalira",
     "barbecue", "barbecue_happy_intro"},
    {"barbecue_3", "kalira kalira steve_swimwear kalira steve_swimwear kalira@-10",
     "steve kalira kalira steve steve steve kalira kalira steve steve", "barbecue",
     "barbecue_intrigue_intro"},
    {"barbecue_4", "kalira richard@15 richard@15 topsy kalira richard@15 topsy kalira topsy steve",
     "kalira kalira kalira kalira kalira kalira kalira kalira kalira kalira", "barbecue", ""},
    {"barbecue_5",
     "kalira@10 jennifer jennifer kalira@10 kalira@10 tony steve jennifer steve jennifer tony",
     "steve tony tony", "barbecue", ""},
    {"barbecue_6",
     "kalira@-15 kalira@-15 steve_swimwear kalira@-15 steve_swimwear kalira@-15 steve_swimwear "
     "kalira@-15 steve_swimwear steve_swimwear@15 steve_swimwear@15",
     "kalira peter_casual kalira peter_casual@40 kalira@40 peter_casual@40 kalira@40 kalira@40 "
     "peter_casual@40 kalira@40 peter_casual@40 kalira peter_casual kalira peter_casual",
     "barbecue", "barbecue_sad_intro"},
    {"barbecue_7",
     "kalira morey@40 morey@40 morey@40 morey@40 morey@40 kalira kalira morey@40 kalira",
     "man0 morey man0 man1 man0 man1 morey man0 morey man1 man1 man0", "barbecue", ""},
    {"barbecue_8", "james james man1@-70 kalira james kalira kalira james kalira",
     "steve steve steve steve kalira@40 steve kalira@40 kalira@40 steve steve", "barbecue", ""},
    {"barbecue_9", "steve@-60 steve@-60 kalira steve@-60 kalira steve@-60 kalira steve@-60",
     "kalira kalira steve kalira steve steve", "barbecue", ""},
    {"barbecue_10", "kalira steve steve",
     "emily emily emily kalira emily kalira emily kalira emily emily kalira kalira emily - "
     "kalira@25 kalira@25 kalira@25 kalira@25 kalira@25 kalira@25 kalira@25 emily@25 emily@25 "
     "kalira@25 emily@25 emily@25 emily kalira",
     "barbecue", "barbecue_happy_intro"},
    {"barbecue_x1", "man0 kalira woman3 kalira", "man0 man0", "barbecue", ""},
};

// levelOf names each instance, so a failure can be traced to its day.
INSTANTIATE_TEST_SUITE_P(Episode6, BarbecueScenes, testing::ValuesIn(DAYS), levelOf<DayScenes>);

using pavra::Color;

Handle<pavraui::GuiObject> overlay() { return vistal::sceneManager().scene.getObject("overlay"); }

Handle<pavraui::GuiObject> gui(Name menu, Name id) {
  return vistal::sceneManager().scene.getMenu(concat("menu/game/", menu))->getObject(id);
}

bool isClickAwaited() { return headless::engine().input.isAnyClickAwaited(); }

// The click counts in the update, so a check right after next() alone would still see the old
// state.
void clickNowhere(Play& play) {
  play.engine.input.next();
  play.update();
}

// Stops at the first open line whose key has this ending, and gives false if none comes. The
// result must be checked, or a test would go on in the wrong scene.
[[nodiscard]] bool playToLine(Play& play, Name key_ending) {
  return play.playUntil([&] {
    // Null while no line is open.
    const event::Line* line = play.engine.input.openLine();
    return line && line->key.ends_with(key_ending);
  });
}

TEST(FlyingBurger, LandsWhereTheDaysPickupsLie) {
  Play play("barbecue_4", WITH_STORY);
  ASSERT_TRUE(playToLine(play, "START_9_steve"));
  Path landings;
  // In the order of the day's pickups: the part at index 0 belongs to fake_interactable_1. The
  // places are noted now, because the scene's parts need not be there once play begins.
  for (const Name part :
       {"bun_bottom", "cabbage_leaf", "patty", "tomato_slice", "bun_top_stacked"}) {
    landings.push_back(object(concat("scene_", part))->map_position);
  }
  EXPECT_EQ(STEVE->map_position, (Position2{1300, 670}));

  ASSERT_TRUE(play.playUntil([&] { return play.phase() == Phase::Play; }));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(object(concat("fake_interactable_", i + 1))->map_position, landings[i]);
  }
}

TEST(Photo, IsTakenByOneClickBehindAnOpenGate) {
  Play play("barbecue_7", WITH_STORY);
  ASSERT_TRUE(playToLine(play, "END_9_customer2"));
  // These clicks come before the scene waits for one. The first closes the line, and none of the
  // others may be saved up for the photo.
  for (int i = 0; i < 30; ++i) clickNowhere(play);
  ASSERT_TRUE(play.until(isClickAwaited, 10));
  // No timer may take the photo: after 20 seconds the button still shows, the gate is open and no
  // shutter has sounded.
  play.wait(20);
  EXPECT_TRUE(isShown("camera_button"));
  EXPECT_TRUE(gameState().tutorial_active && gameState().interpreter_input_allowed);
  EXPECT_TRUE(play.engine.input.takesClick("button_skip_cutscene"));
  EXPECT_THAT(play.sounds(), Not(Contains("camera_shutter")));

  play.engine.input.click("camera_button");
  play.update();
  // The shutter has to be the latest sound, in the same update that hides the button and shuts the
  // gate.
  EXPECT_EQ(play.sounds().back(), "camera_shutter");
  EXPECT_FALSE(isShown("camera_button"));
  EXPECT_FALSE(gameState().tutorial_active || gameState().interpreter_input_allowed);
  EXPECT_THAT(tempState().select_gui_data, IsEmpty());

  // The flash is still almost full a sixteenth of a second after the click and gone after an
  // eighth.
  play.wait(1.0 / 16);
  EXPECT_EQ(overlay()->color, Color::Blank);
  EXPECT_GT(overlay()->alpha, 250);
  play.wait(1.0 / 16);
  EXPECT_EQ(overlay()->alpha, 0);
}

// Clicks that came on every update before the button showed take the photo only once it has been
// seen.
void expectThePhotoToWaitForItsButton(const headless::Options& options) {
  Play play("barbecue_7", options);
  ASSERT_TRUE(playToLine(play, "END_9_customer2"));
  // Noted with the line still open, to compare once the photo is taken.
  const double time = gameState().time;
  bool button_seen = false;
  // Stops after 600 updates, or 10 seconds, so that a photo that never comes fails the test
  // instead of hanging it.
  for (int i = 0; i < 600 && !table::has(play.sounds(), "camera_shutter"); ++i) {
    clickNowhere(play);
    // Remembered from update to update, since the click that takes the photo hides the button
    // again.
    button_seen = button_seen || isShown("camera_button");
  }
  EXPECT_TRUE(button_seen);
  EXPECT_THAT(play.sounds(), Contains("camera_shutter"));
  if (options.clock_stops_in_cutscenes) {
    EXPECT_EQ(gameState().time, time);
  }
}

TEST(Photo, TakesNoClickMadeBeforeItsButtonShows) { expectThePhotoToWaitForItsButton(WITH_STORY); }

TEST(Dive, SplashesBesideWhereTonyTakesOff) {
  Play play("barbecue_5", WITH_STORY);
  // Stops in the first update that has the splash, while Tony is still where he took off. The
  // splash lies 240 to his left at the same height.
  ASSERT_TRUE(play.playUntil([] { return bool(object("splash")); }));
  EXPECT_EQ(object("splash")->map_position, (Position2{425, 645}));
  EXPECT_EQ(TONY->map_position, (Position2{665, 645}));
}

void expectEachStillToNeedAFreshClick(const headless::Options& options) {
  Play play("barbecue_10", options);
  ASSERT_TRUE(playToLine(play, "START_2_steve"));
  clickNowhere(play);
  // Kalira stands in a different place in each still, which tells that the picture has changed.
  for (const Position2 kalira : {Position2{890, 645}, {1015, 550}, {630, 660}}) {
    ASSERT_TRUE(play.until([&] { return KALIRA->map_position == kalira; }, 5));
    // The change has to happen in full darkness, or the figures would be seen to jump.
    EXPECT_EQ(overlay()->alpha, 255);
    while (overlay()->alpha > 20) clickNowhere(play);
    // The clicks made while the picture cleared must be forgotten: 20 seconds later the still is
    // up and waits for a new one.
    play.wait(20);
    ASSERT_TRUE(isClickAwaited());
    EXPECT_EQ(overlay()->alpha, 0);
    EXPECT_EQ(KALIRA->map_position, kalira);
    if (options.clock_stops_in_cutscenes) {
      // With the clock stopped, the fades and waits so far cannot have leaned on it.
      EXPECT_EQ(gameState().time, 0);
    }
    clickNowhere(play);
  }
  // The click on the third still starts the day within a single update.
  EXPECT_EQ(play.phase(), Phase::Play);
}

TEST(Stills, EachNeedsAFreshClickAfterItsFade) { expectEachStillToNeedAFreshClick(WITH_STORY); }

// Another engine may hold the game's clock still while a cutscene plays.
TEST(ClickWaits, NeedNoClock) {
  const headless::Options still_clock{.clock_stops_in_cutscenes = true};
  expectThePhotoToWaitForItsButton(still_clock);
  expectEachStillToNeedAFreshClick(still_clock);
}

TEST(Stills, TakeAnyClickFromTheConsole) {
  // The three nexts close the three lines of the opening. Each still then gets 9 seconds and one
  // click; the second gets a click on Kalira, which has to count like a click on nothing.
  std::istringstream in(
      "wait 9\nnext\nnext\nnext\n"
      "wait 9\nnext\nwait 9\nclick kalira\nwait 9\nnext\nlook\n");
  std::ostringstream out;
  std::ostringstream errors;
  app::runCommand(game(), KALIRA_SOURCE_CONTENT, {"play", "barbecue_10", "--manual"},
                  {in, out, errors});
  // The clock at zero shows that the last click, and no wait, started the day.
  EXPECT_THAT(out.str(), HasSubstr("barbecue_10: play, clock 0:00.0"));
  EXPECT_EQ(errors.str(), "");
}

TEST(Stills, SkippedInTheDarkLeaveTheDayInTheLight) {
  Play play("barbecue_10", WITH_STORY);
  // Stops partway through a fade, where a skip could leave the overlay dark for the whole day.
  ASSERT_TRUE(play.playUntil([] { return overlay()->alpha > 100; }));
  play.engine.input.skip();
  play.wait(1);
  EXPECT_EQ(play.phase(), Phase::Play);
  EXPECT_EQ(overlay()->alpha, 0);
  // The opening's own objects have to go as well.
  EXPECT_FALSE(object("dj_cut_scene"));
}

TEST(Ending, SkippedStillEndsTheGame) {
  Play play("barbecue_10", WITH_STORY);
  // Skips after the first line of the ending. The count stays at 1 below, so no later line is
  // spoken, yet the credits and the closing music still come.
  ASSERT_TRUE(play.playUntil([&] { return play.linesOf(Phase::Finish).size() == 1; }));
  play.engine.input.skip();
  play.update();
  EXPECT_EQ(play.phase(), Phase::Over);
  EXPECT_EQ(play.linesOf(Phase::Finish).size(), 1U);
  EXPECT_EQ(play.all<event::Credits>().size(), 1U);
  EXPECT_EQ(play.engine.audio.music, "finish");
  EXPECT_EQ(overlay()->alpha, 0);
}

TEST(Ending, ItsCaptionIsWhiteOnBlackAndTheWindowComesBack) {
  Play play("barbecue_10", WITH_STORY);
  const auto window = gui("message", "image_message_0");
  const auto label = gui("message", "label_message_0");
  // Kept for comparison, because the caption takes the window's image away and has to bring it
  // back.
  const String usual_image = window->image;

  ASSERT_TRUE(playToLine(play, "END_13_scene"));
  // The line stays open meanwhile, which leaves the overlay time to fill.
  play.wait(5);
  EXPECT_EQ(overlay()->color, Color::Clear);
  EXPECT_EQ(overlay()->alpha, 255);
  EXPECT_EQ(window->image, "");
  EXPECT_EQ(label->text_color, Color::White.hex());

  ASSERT_TRUE(playToLine(play, "END_14_kalira"));
  EXPECT_EQ(overlay()->alpha, 0);
  EXPECT_EQ(window->image, usual_image);
  EXPECT_EQ(label->text_color, Color::Black.hex());
}

TEST(Ending, OutlastsBothTheChaseAndTheCredits) {
  // With one row the credits end before the chase does, and with 300 long after it. The ending has
  // to wait for whichever is last.
  for (const int rows : {1, 300}) {
    Play play("barbecue_10", WITH_STORY);
    ASSERT_TRUE(playToLine(play, "END_27_kalira"));
    const auto credits = gui("dynamic", "credits");
    const auto label = gui("dynamic", "credits_text");
    // A text of n - 1 line breaks has n rows. It is set before the credits start to roll.
    label->text = String(rows - 1, '\n');
    // Measured with the label's own font and width, on which the height depends.
    const double text_height = glyfa::renderer().getTextHeight(label->font, label->text, label->w);

    ASSERT_TRUE(play.playUntil([&] { return credits->isAnimated(); }));
    const double from = credits->y;
    play.wait(2);
    EXPECT_TRUE(credits->visible);
    EXPECT_EQ(credits->alpha, 255);
    // The credits climb 100 a second, so 200 in the two seconds waited.
    EXPECT_NEAR(credits->y, from - 200, 0.01);

    ASSERT_TRUE(play.until([&] { return play.phase() == Phase::Over; }));
    // The roll ends when the whole text is above the top edge, with 52 to spare.
    EXPECT_EQ(credits->y, -text_height - 52);
    EXPECT_EQ(overlay()->alpha, rows == 1 ? 0 : 255);
    EXPECT_EQ(KALIRA->pose, "broom_normal_look_L");
    EXPECT_FALSE(isShown("mouse_cutscene") || isShown("mouse_cutscene_2"));
    EXPECT_EQ(play.all<event::Credits>().size(), 1U);
    EXPECT_EQ(play.all<event::Music>().back().playlist, "finish");
  }
}

TEST(Critic, RatesTwiceHisMoodAndAMissingMoodAsNothing) {
  for (const std::optional<int> mood : {std::optional(4), std::optional<int>()}) {
    Play play("barbecue_x1", WITH_STORY);
    ASSERT_TRUE(playToLine(play, "critic_1_2_0"));
    // Assigning to the base part empties the variables and leaves the rest of the game state as it
    // is. That is how a missing mood comes about.
    static_cast<osprel::VariableHolder&>(gameState()) = {};
    if (mood) gameState().variable<Int>("phillipe_finishing_mood") = *mood;
    play.playOut();

    // A mood of 4 is doubled to 8. A mood that was never stored counts as 0, and the line must
    // still carry a number.
    const String rating = mood ? "8" : "0";
    EXPECT_EQ(play.linesOf(Phase::Finish).back().key,
              "{%f} barbecue.TasksExtra_barbecue_x1_critic_1_2_1 {" + rating + "}");
    EXPECT_THAT(play.logs(), Contains("Scene mood: " + rating));
  }
}

// Where a scene gives a speaker no new pose, he says his line as he stood.
TEST(Episode6Scenes, SpeakersKeepTheirPoseWhereTheSceneGivesNone) {
  // Each row gives the day, the scene, the end of the line's key, then the pose and the face
  // expected while the line is spoken. Several lines in a row with the same values mean that the
  // speaker has not moved.
  expectSpokenPoses({
      {"barbecue_1", Phase::Start, "5_steve", "positive", "smug"},
      {"barbecue_1", Phase::Start, "6_steve", "positive", "smug"},
      {"barbecue_1", Phase::Start, "7_steve", "positive", "smug"},
      {"barbecue_1", Phase::Start, "8_steve", "positive", "smug"},
      {"barbecue_1", Phase::Finish, "5_kalira", "arms_crossed", "worried"},
      {"barbecue_1", Phase::Finish, "6_tony", "insecure", "sad"},
      {"barbecue_2", Phase::Finish, "2_james", "normal", "happy"},
      {"barbecue_3", Phase::Start, "1_kalira", "normal2", "annoyed"},
      {"barbecue_3", Phase::Finish, "8_steve", "positive", "smile"},
      // On the phone she keeps the face she took the call with.
      {"barbecue_4", Phase::Finish, "1_kalira", "smartphone_shy", "happy"},
      {"barbecue_4", Phase::Finish, "2_kalira", "smartphone", "happy"},
      {"barbecue_4", Phase::Finish, "3_kalira", "smartphone_thoughtful", "happy"},
      {"barbecue_4", Phase::Finish, "4_kalira", "smartphone_conserved", "happy"},
      {"barbecue_4", Phase::Finish, "5_kalira", "smartphone_explaining", "happy"},
      {"barbecue_4", Phase::Finish, "6_kalira", "smartphone_flirty", "happy"},
      {"barbecue_4", Phase::Finish, "7_kalira", "smartphone", "happy"},
      {"barbecue_4", Phase::Finish, "8_kalira", "smartphone_conserved", "happy"},
      {"barbecue_5", Phase::Start, "5_tony", "normal", "neutral"},
      {"barbecue_5", Phase::Start, "8_steve", "normal", "neutral"},
      // At the table they keep the faces they sat down with.
      {"barbecue_6", Phase::Finish, "3_peter", "seated_pointing_R", "sad"},
      {"barbecue_6", Phase::Finish, "4_kalira", "seated_letgo_L", "angry"},
      {"barbecue_6", Phase::Finish, "5_peter", "seated_shy_R", "sad"},
      {"barbecue_6", Phase::Finish, "6_kalira", "seated_pointing_L", "angry"},
      {"barbecue_6", Phase::Finish, "7_kalira", "seated_shy_L", "angry"},
      {"barbecue_6", Phase::Finish, "8_peter", "seated_thoughtful_R", "sad"},
      {"barbecue_6", Phase::Finish, "9_kalira", "seated_explaining_L", "angry"},
      {"barbecue_6", Phase::Finish, "10_peter", "seated_shy_R", "sad"},
      {"barbecue_6", Phase::Finish, "12_peter", "normal", "embarrassed"},
      {"barbecue_6", Phase::Finish, "13_kalira", "conserved", "smug"},
      {"barbecue_7", Phase::Start, "2_morey", "seated_shy_D", "sad"},
      {"barbecue_7", Phase::Start, "3_morey", "seated_thoughtful2_D", "sad"},
      {"barbecue_7", Phase::Start, "4_morey", "seated_welcoming_D", "sad"},
      {"barbecue_7", Phase::Start, "5_morey", "seated_thoughtful_D", "sad"},
      {"barbecue_7", Phase::Start, "8_morey", "seated_insecure_D", "sad"},
      {"barbecue_7", Phase::Finish, "0_customer1", "gesturing_blank_autograph", "neutral"},
      {"barbecue_7", Phase::Finish, "1_morey", "normal", "neutral"},
      {"barbecue_8", Phase::Finish, "4_kalira", "seated_holding_papers2", "worried_sad"},
      {"barbecue_8", Phase::Finish, "6_kalira", "holding_papers_L", "worried_sad"},
      {"barbecue_8", Phase::Finish, "7_kalira", "seated_holding_papers_shy_L", "worried_sad"},
      // Emily's visit: the two talk on as they stood, and over coffee only their bodies move.
      {"barbecue_10", Phase::Finish, "4_emily", "looking_right_D", "happy"},
      {"barbecue_10", Phase::Finish, "5_kalira", "normal", "neutral"},
      {"barbecue_10", Phase::Finish, "6_emily", "looking_right_D", "happy"},
      {"barbecue_10", Phase::Finish, "7_kalira", "normal", "neutral"},
      {"barbecue_10", Phase::Finish, "8_emily", "looking_right_D", "happy"},
      {"barbecue_10", Phase::Finish, "9_emily", "looking_right_D", "happy"},
      {"barbecue_10", Phase::Finish, "10_kalira", "normal", "neutral"},
      {"barbecue_10", Phase::Finish, "11_kalira", "leaning_over_L", "neutral"},
      {"barbecue_10", Phase::Finish, "12_emily", "looking_right_D", "happy"},
      {"barbecue_10", Phase::Finish, "15_kalira", "seated_drinking_coffee_shy_L",
       "smile_looking_right"},
      {"barbecue_10", Phase::Finish, "16_kalira", "seated_drinking_coffee_thoughtful_L",
       "smile_looking_right"},
      {"barbecue_10", Phase::Finish, "17_kalira", "seated_opening_arms_L", "smile_looking_right"},
      {"barbecue_10", Phase::Finish, "18_kalira", "seated_explaining_L", "smile_looking_right"},
      {"barbecue_10", Phase::Finish, "19_kalira", "seated_pointing_L", "smile_looking_right"},
      {"barbecue_10", Phase::Finish, "20_kalira", "seated_shy_L", "smile_looking_right"},
      {"barbecue_10", Phase::Finish, "21_emily", "seated_explaining_R", "neutral"},
      {"barbecue_10", Phase::Finish, "22_emily", "seated_hips_R", "neutral"},
      {"barbecue_10", Phase::Finish, "23_kalira", "seated_thoughtful_coffee_cup_L",
       "smile_looking_right"},
      {"barbecue_10", Phase::Finish, "24_emily", "seated2_R", "neutral"},
  });
}

// In the last day's stills whoever sits or lies has no shadow, and whoever rises has his back.
TEST(Episode6Scenes, TheStillsShadeOnlyWhoStands) {
  // The same figure can change between stills: steve_swimwear has no shadow in the second and has
  // one in the third.
  const struct {
    int still;
    Name id;
    bool shadow;
  } cases[] = {
      {1, "topsy", false},         {1, "woman0", false}, {2, "steve_swimwear", false},
      {2, "peter_casual", false},  {2, "james", false},  {2, "topsy", true},
      {3, "steve_swimwear", true}, {3, "james", true},   {3, "peter_casual", true},
      {3, "woman0", true},
  };
  // Where Kalira stands tells which still is up.
  const Position2 kalira_in[] = {{890, 645}, {1015, 550}, {630, 660}};
  Play play("barbecue_10", WITH_STORY);
  ASSERT_TRUE(playToLine(play, "START_2_steve"));
  clickNowhere(play);
  for (int still = 1; still <= 3; ++still) {
    // The place alone is not enough, as it changes while the screen is dark. A still is ready once
    // it also waits for a click.
    ASSERT_TRUE(play.until(
        [&] { return KALIRA->map_position == kalira_in[still - 1] && isClickAwaited(); }, 10));
    for (const auto& [in_still, id, shadow] : cases) {
      if (in_still != still) continue;
      EXPECT_EQ(object(id)->use_shadow, shadow) << id << " in still " << still;
    }
    clickNowhere(play);
  }
  EXPECT_EQ(play.phase(), Phase::Play);
}

// The critic's party sits without shadows, and gets them back as it rises.
TEST(Episode6Scenes, TheCriticsPartySitsWithoutShadows) {
  const Name party[] = {"man0", "man1", "woman0", "woman3"};
  Play play("barbecue_x1", WITH_STORY);
  // The party is looked at twice. In the opening, once the woman has sat down, just these two are
  // checked.
  ASSERT_TRUE(play.playUntil([] { return object("clipboard") && WOMAN0->pose == "seated_L"; }));
  for (const Name id : {"man1", "woman0"}) EXPECT_FALSE(object(id)->use_shadow) << id;
  // The ending's phase may begin before its figures are on the map, so MAN0 has to exist too.
  ASSERT_TRUE(play.playUntil([&play] { return play.phase() == Phase::Finish && MAN0; }));
  for (const Name id : party) EXPECT_FALSE(object(id)->use_shadow) << id;
  // Stops in the first update that finds him off his seat, so the shadow must be back by the time
  // he moves.
  ASSERT_TRUE(play.playUntil([] { return MAN0->map_position != Position2{1222, 614}; }));
  EXPECT_TRUE(MAN0->use_shadow);
}

}  // namespace
}  // namespace kalira
