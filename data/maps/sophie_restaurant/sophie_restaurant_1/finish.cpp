// Night. Kalira phones home and gets only the housekeeper; then she takes out her law book.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// The numbered lines, 0 to 10, are keyed from this prefix. The housekeeper's line has a key of
// another form, so it is given in full through say.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY1_DAY_END_"};

// Each use makes a new SplitScreen, so sliding in, pushing aside and bringing back must name the
// same layer and side. This helper sees to that.
SplitScreen call() { return callTo("home_R", SplitScreen::FROM_RIGHT); }

// The player is let come to rest before being hidden, and the actress KALIRA takes over from
// there. Sophie starts at y 900 and walks into the picture in the next part.
StepList opening() {
  return {
      untilStill(PLAYER),
      hide(PLAYER),
      byNight(),
      raisePhone({"phone_off_R", "phone_on_R", "phone_up_R", "phone_shadow_R"}),
      putDown("suitcase", {1305, 425}, -20),
      enter(KALIRA, "KaliraChef", "kalira", {1325, 525}),
      pace(KALIRA, 1),
      enter(SOPHIE, "AuntSophie", "sophie", {870, 900}),
      pace(SOPHIE, 1),
      gait(SOPHIE, "AuntSophieWalkCakes"),
  };
}

// Sophie lays a table meanwhile.
StepList kaliraDials() {
  // Both walk at once, but only Sophie is waited for. Her way is the longer, 440 + 170 = 610
  // pixels against Kalira's 25 + 475 = 500, and both have pace 1. Shorten her path and Kalira may
  // start dialing while still walking.
  return {
      walk(KALIRA, {{1325, 550}, {850, 550}}),
      walkAndWait(SOPHIE, {{430, 900}, {430, 730}}),
      gait(SOPHIE, ""),
      animate(SOPHIE, "AuntSophieWorkingU"),
      pauseFor(1),
      face(KALIRA, "sad"),
      perform(KALIRA, "KaliraChefDialing", 1),
      pose(KALIRA, "smartphone_normal2", "worried"),
  };
}

// Two flashes of 0.4 seconds each, with a beep at each change. It ends with phone_on_R shown and
// phone_off_R hidden, so it can be repeated as it stands.
StepList beepTwice() {
  return {
      hide("phone_on_R"), show("phone_off_R"), sound("bip_device"), pauseFor(0.4),

      show("phone_on_R"), hide("phone_off_R"), sound("bip_device"), pauseFor(0.4),
  };
}

// Topsy reads on, and leaves the phone to the housekeeper.
StepList itRingsAtHome() {
  // Housekeeper and Topsy are moved to the home's layer, so that they slide away with it when the
  // call ends. After the second ringing both lamp images are hidden, and phone_up_R takes their
  // place as the housekeeper answers.
  return {
      call().slideHomeIn(),
      enter(HOUSEKEEPER, "Housekeeper", "housekeeper", {1210, 502}),
      moveToLayer(HOUSEKEEPER, "home_R"),
      pose(HOUSEKEEPER, "pickup_phone_R"),
      enter(TOPSY, "Topsy", "topsy", {1551, 640}),
      moveToLayer(TOPSY, "home_R"),
      animate(TOPSY, "SeatedReadingBookD"),
      face(TOPSY, "neutral"),
      shadowOn(TOPSY),
      pauseFor(0.5),
      call().pushMapAside(),
      pauseFor(1),

      beepTwice(),
      pauseFor(1),
      beepTwice(),
      hide("phone_on_R"),
      hide("phone_off_R"),
      show("phone_up_R"),
      pose(HOUSEKEEPER, "phone3", "smile_normal"),
  };
}

// This home leaves more slowly than the others, and twice as far.
StepList hangUp() {
  // The layer's animation is only started by its step, which does not wait. The pause gives the
  // home time to leave before Sophie comes over.
  return {
      call().bringMapBack(),
      [] {
        MAP->getMapLayer("home_R")->animateX({.offset = 1820,
                                              .amplitude = 1820,
                                              .speed = 0.5,
                                              .function = Sine,
                                              .start = 0.75,
                                              .length = 0.5,
                                              .delay = 0.5});
      },
      pauseFor(2),
  };
}

// The cakes appear as Sophie stops working, as if she had just set them down. Their ids matter
// later: theLawBook tosses "cake0" and "cake1". Her walk to x 640 is not waited for and goes on
// under Kalira's first line.
StepList topsyWillNotTalk() {
  return {
      stopAnimation(SOPHIE),
      props("sophie_restaurant",
            {{"cake0", "cake", {410, 640}, 75}, {"cake1", "cake", {450, 585}, 100}}),
      walk(SOPHIE, {{640, OWN_Y}}),
      pose(KALIRA, "smartphone_conserved", "embarrassed"),
      line(KALIRA, "0_kalira"),
      pauseFor(0.6),

      pose(HOUSEKEEPER, "phone_positive_R", "worried"),
      pose(TOPSY, "seated_book_relaxed_D", "sad"),
      perform(TOPSY, "TopsySeatedBookShakingHeadD", 2.4),
      pose(HOUSEKEEPER, "phone3_conserved", "sad"),
      say(HOUSEKEEPER, "sophie_restaurant.Cutscene_EP2_DAY1_1_DAY_END_housekeeper"),
      pauseFor(0.6),
      pose(KALIRA, "smartphone_dejected", "sleeping"),
      line(KALIRA, "2_kalira"),
      hangUp(),
  };
}

// Sophie ends at {750, 550}, 100 pixels to the left of Kalira, who has stood at {850, 550} since
// she dialed. Kalira changes her pose during the walk, but the talk waits until Sophie is still.
StepList sophieComesOver() {
  return {
      walk(SOPHIE, {{650, 730}, {650, 550}, {750, 550}}),
      pose(KALIRA, "arms_crossed", "tired"),
      untilStill(SOPHIE),
      pose(SOPHIE, "positive", "smile_looking_right"),
      line(SOPHIE, "3_sophie"),
      pose(KALIRA, "tired", "sad_tired"),
      line(KALIRA, "4_kalira"),
      pose(SOPHIE, "conserved", "surprised"),
      line(SOPHIE, "5_sophie"),
      pose(KALIRA, "arms_crossed", "embarrassed"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "normal", "sad"),
      line(KALIRA, "7_kalira"),
  };
}

// She digs it out of her suitcase and drops it on the table, so that both cakes jump off.
StepList theLawBook() {
  // Kalira stops at {1325, 475}, just below the suitcase at {1305, 425}, and carries the book to
  // Sophie's table. The 0.6 seconds after the dropping animation starts bring it to the impact.
  // Then crack, book, cakes and Sophie's fright must start together. The book lands at x 425,
  // between the cakes at 410 and 450, and they fly off to opposite sides, by -65 and 60.
  return {
      pose(KALIRA, "normal2", "annoyed"),
      walk(KALIRA, {{1325, 550}, {1325, 475}}),
      pose(SOPHIE, "thoughtful", "thinking"),
      untilStill(KALIRA),
      face(KALIRA, "neutral"),
      perform(KALIRA, "KaliraChefWork", 0.6),
      pose(KALIRA, "holding_law_book", "determined"),
      line(KALIRA, "8_kalira"),

      pose(SOPHIE, "arms_crossed", "confused"),
      gait(KALIRA, "KaliraChefWalkLawBook"),
      depth(KALIRA, -30),
      walkAndWait(KALIRA, {{1325, 625}, {425, 625}, {425, 630}}),
      animate(KALIRA, "KaliraChefDroppingLawBook"),
      pauseFor(0.6),

      together({
          sound("small_crack"),
          pace("cake0", 3),
          toss("cake0", -65, -10, 160),
          pace("cake1", 3),
          toss("cake1", 60, -10, 160),
          pose(SOPHIE, "shocked", "surprised"),
          putDown("law_book_red", {425, 580}, 100),
          pauseFor(0.2),
      }),
      together({stopAnimation(KALIRA), pose(KALIRA, "arms_hip", "smile_normal"),
                line(KALIRA, "9_kalira", -45)}),
  };
}

// Kalira is pleased with herself; Sophie is not so sure.
StepList closing() {
  // The music is faded under the pirouette, so that the closing sound is heard alone. The last
  // step waits for that sound to end, so the scene does not cut it off.
  return {
      face(KALIRA, "happy"),
      animate(KALIRA, "KaliraChefPirouetteWelcoming"),
      fadeMusic(),
      pauseFor(1.6),
      stopAnimation(KALIRA),
      pose(KALIRA, "arms_hip", "smile_normal"),
      sound("bumper_question_mark"),
      line(KALIRA, "10_kalira"),
      pose(SOPHIE, "arms_closed", "worried"),
      pauseFor(1.4),
      untilSoundEnds("bumper_question_mark"),
  };
}

}  // namespace

// The parts are not independent: each takes up the actors, props and places the one before left
// behind, so they cannot be reordered or played alone. The map is switched first, because
// everything after it is placed on that map.
StepList day1Finish() {
  return {
      switchMap("sophie_restaurant"),
      opening(),
      kaliraDials(),
      itRingsAtHome(),
      topsyWillNotTalk(),
      sophieComesOver(),
      theLawBook(),
      closing(),
  };
}

}  // namespace kalira::sophie_restaurant
