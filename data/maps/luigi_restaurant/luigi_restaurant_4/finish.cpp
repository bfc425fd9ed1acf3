// Night. Jennifer comes back in tears for her purse, and will have none of Kalira's sympathy.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the evening as one list of steps, joined by day4Finish from six parts after the switch to
// the restaurant map. Its thread is the purse, which is never a prop here: it is part of Kalira's
// gait and pose, and then of Jennifer's. Cup and book, in contrast, are props that are shown or
// hidden as the seated actors put them down or take them up, so pose and prop have to change
// together.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY4_DAY_END_"};

// Kalira studies, and Peter is bored.
StepList opening() {
  // The cups and the mug have ids of their own because later parts hide and show cup_coffee_right
  // alone.
  return {
      openByNight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {950, 625}),
      enterSeated(PETERC, "PeterCasual", "peter_casual", {798, 622}),
      enter(JENNIFER, "Jennifer", "jennifer", {1850, 240}),
      props("game", "objects",
            {
                {.id = "cup_coffee_right",
                 .item = "coffee_cup",
                 .at = {855, 530},
                 .offset_z = 140,
                 .mirrored = true},
                {"cup_coffee_left", "coffee_cup", {900, 550}, 140},
            }),
      putDown("mug_coffee", "mug_coffee", {848, 555}, 140),
      pose(KALIRA, "reading_law_book_pose_L", "determined"),
      pose(PETERC, "seated_bored_R"),
      pauseFor(0.6),
  };
}

StepList jenniferArrives() {
  // Her walk is split in two so that she can stop and cry on the way. The book becomes a prop at
  // the end, because Kalira is about to leave her seat without it.
  return {
      face(JENNIFER, "sad"),
      walkAndWait(JENNIFER, {{1110, 240}, {1110, 320}}),
      pose(JENNIFER, "crying", "sleeping"),
      pauseFor(1.2),
      walkAndWait(JENNIFER, {{1110, 480}}),
      pose(JENNIFER, "arms_hip", "sad"),
      pose(PETERC, "seated_R", "surprised"),
      line(JENNIFER, "0_jenny"),
      pose(KALIRA, "seated_law_book_L", "smile_normal"),
      line(KALIRA, "1_kalira", SEATED),
      putDown("lawBook", "law_book_red", {900, 530}),
  };
}

StepList kaliraFetchesThePurse() {
  // Kalira changes to the purse gait while she is out of sight, so she comes back carrying it. Her
  // way back is measured from Jennifer, who has moved to (1110, 610) in the meantime: first to x
  // 1200 at her own height, then up to y 610. Moving Jennifer's stop moves this meeting too.
  return {
      stand(KALIRA, {940, 640}),
      pose(KALIRA, "normal2"),
      pace(KALIRA, 1.2),
      walk(KALIRA, {{940, 650}, {1470, 650}, BACK_DOOR}),
      pauseFor(1),
      walkAndWait(JENNIFER, {{1110, 610}}),
      pose(JENNIFER, "arms_crossed", "suspicious"),
      untilStill(KALIRA),
      together({slipOut(KALIRA), pauseFor(2)}),

      gait(KALIRA, "KaliraChefWalkPurse"),
      pace(KALIRA, 1),
      fadeIn(KALIRA, 3.5),
      walkAndWait(KALIRA, {{1470, 650}}),
      pose(JENNIFER, "surprised", "surprised"),
      walkAndWait(KALIRA, {{xOf(JENNIFER) + 90, OWN_Y}, {xOf(JENNIFER) + 90, yOf(JENNIFER)}}),
      pose(KALIRA, "purse_L"),
      pose(JENNIFER, "normal_shy"),
      pose(PETERC, "seated_shy_R"),
      pauseFor(1.2),
  };
}

// She takes it and makes for the door.
StepList peterHasHisDoubts() {
  // The cup is hidden while Peter's animation has him drinking. Kalira's pose without the purse
  // and Jennifer's with it follow directly on each other, which makes the handover.
  return {
      face(PETERC, "sad"),
      perform(PETERC, "SeatedShakingHeadR", 1.8),
      pose(PETERC, "seated_pointing_R", "smiling"),
      line(PETERC, "2_peter", SEATED),
      pose(PETERC, "seated_drinking_coffee_pose_R"),
      animate(PETERC, "PeterCasualDrinkingCoffeeR"),
      hide("cup_coffee_right"),
      pose(KALIRA, "normal", "worried"),
      pose(JENNIFER, "purse", "embarrassed"),
      line(JENNIFER, "3_jenny"),
      pauseFor(0.8),

      gait(JENNIFER, "JenniferWalkPurse"),
      face(JENNIFER, "sad"),
      walk(JENNIFER, {{1105, 610}, {1105, 400}}),
      pose(KALIRA, "arms_crossed", "embarrassed"),
      untilStill(JENNIFER),
  };
}

// Peter sits back to enjoy the show.
StepList kaliraCallsAfterHer() {
  // The cup returns as the drinking stops. From here on Jennifer's poses must be the ones with the
  // purse, or it would vanish from her hands.
  return {
      pose(JENNIFER, "purse_arms_closed"),
      line(KALIRA, "4_kalira"),
      stopAnimation(PETERC),
      show("cup_coffee_right"),
      pose(PETERC, "seated_grabbing_popcorn_R", "smug"),
      pose(KALIRA, "thoughtful", "worried"),
      line(KALIRA, "5_kalira"),

      pose(JENNIFER, "arms_crossed_purse", "angry"),
      pauseFor(1.1),
      pose(JENNIFER, "arms_hip_purse", "annoyed"),
      pauseFor(1.1),
      pose(JENNIFER, "positive_purse", "suspicious"),
      line(JENNIFER, "6_jenny"),
      pose(JENNIFER, "explaining_purse"),
      line(JENNIFER, "7_jenny"),
      face(JENNIFER, "neutral"),
      perform(JENNIFER, "JenniferShakeHeadPurse", 1.5),
      pose(JENNIFER, "arms_mad_purse", "angry"),
      pose(PETERC, "seated_hips_R", "annoyed"),
      line(JENNIFER, "8_jenny"),
  };
}

// Kalira goes back to her book.
StepList jenniferStormsOut() {
  // Kalira's gait is still the one with the purse, set in kaliraFetchesThePurse, and has to be
  // cleared before she walks back. The book prop is hidden just before the pose in which she holds
  // it.
  return {
      walk(JENNIFER, {{1105, 240}, {1800, 240}}),
      pose(KALIRA, "insecure"),
      pauseFor(2),
      atEase(JENNIFER),

      gait(KALIRA, ""),
      face(KALIRA, "neutral"),
      walk(KALIRA, {{1200, 645}, {960, 645}}),
      pose(PETERC, "seated_shy_R"),
      untilStill(KALIRA),
      sit(KALIRA, {952, 625}),
      hide("lawBook"),
      pose(KALIRA, "seated_holding_law_book_L", "confused"),
      line(KALIRA, "9_kalira", SEATED),
      pose(PETERC, "seated_gesturing_R", "happy"),
      pauseFor(1.5),
  };
}

}  // namespace

StepList day4Finish() {
  return {
      switchMap("luigi_restaurant", PLAYLIST_LUIGI_RESTAURANT_SAD_INTRO),
      opening(),
      jenniferArrives(),
      kaliraFetchesThePurse(),
      peterHasHisDoubts(),
      kaliraCallsAfterHer(),
      jenniferStormsOut(),
  };
}

}  // namespace kalira::luigi_restaurant
