// The office. A lawyer brings word that Jennifer is coming, and all but Kalira run.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds the cutscene that ends day 2, in the office. Two of the cast are entered hidden and come
// up by elevator, the first to raise the alarm and the second to find the room deserted.
// day2Finish() plays the lists in order and adds a last exchange of its own. Kalira's idle
// animations run on underneath the others' moves until a later step stops them.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY2_DAY_END_"};

// JENNIFER and LAWYER1 are given no position, since rideUp brings them in later. Kalira's reading
// animation has no duration and lasts until alarm() stops it.
StepList opening() {
  return {
      byDay(),
      enterSeated(KALIRA, "KaliraOffice", "kalira_office", {900, 575}),
      pose(KALIRA, "seated_thoughtful_L", "sad_tired"),
      animate(KALIRA, "KaliraOfficeReadingManualL"),
      enterHidden(JENNIFER, "Jennifer", "jennifer"),
      enterHidden(LAWYER1, "Man3", "lawyer1"),
      enterLawyer2(),
      enterLawyer3(),
      props("office",
            {
                {"vase", "vase", {818, 530}},
                {"keyboard", "keyboard", {880, 483}},
                {"folder_kalira", "folder_kalira", {836, 486}},
                {"earphone_office", "earphone_office", {877, 525}},
            }),
  };
}

// Kalira reads on during the whole ride, because her animation is stopped only after
// untilOutOfElevator. LAWYER1 first keeps his own y as far as x 662 and then goes to y 708. The
// cabin is sent down once he is clear of it, ahead of the ride that brings Jennifer in
// jenniferArrives().
StepList alarm() {
  return {
      together({pose(LAWYER1, "arms_hip", "worried"), shadowOn(LAWYER1), rideUp(LAWYER1)}),
      untilOutOfElevator(LAWYER1),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_thoughtful_L", "yawn"),
      pose(LAWYER1, "scared"),
      pace(LAWYER1, 2),
      walkAndWait(LAWYER1, {{662, OWN_Y}, {662, 708}}),
      sendCabinDown(),
      line(LAWYER1, "0_lawyer1"),
  };
}

// The walks do not wait, so the pauses of 0.3 and 0.5 stagger the three departures while the
// earlier ones are still running. LAWYER3's track is cut before his animation is stopped, as a
// track still running could give him further steps. LAWYER1 has no pace step here because alarm()
// has already set his to 2.
StepList flight() {
  return {
      cutTrack(LAWYER3),
      stopAnimation(LAWYER3),
      stand(LAWYER2, {1410, 567}),
      stopAnimation(LAWYER2),
      gait(LAWYER1, "Man3WalkScared"),
      walkTo(LAWYER1, {1919, 120}),
      pauseFor(0.3),

      pose(LAWYER2, "seated_scared", "surprised"),
      gait(LAWYER2, "Woman0WalkScared"),
      pace(LAWYER2, 2),
      walkTo(LAWYER2, {1919, 120}),
      pauseFor(0.5),

      gait(LAWYER3, "Man2WalkScared"),
      pace(LAWYER3, 2),
      walk(LAWYER3, {{770, OWN_Y}, {770, 720}, {1730, 720}, {1730, 180}, {2200, 0}}),
      pauseFor(1),
  };
}

// She was entered hidden, so show and shadowOn go along with the ride. The steps handed to rideUp
// are her own, with SELF standing for her, and walk her to (662, 483). The first untilStill holds
// back Kalira's surprise until that walk is over.
StepList jenniferArrives() {
  return {
      pose(KALIRA, "seated_L", "smug"),
      animate(KALIRA, "KaliraOfficeSeatedLookingAroundL"),
      together({
          shadowOn(JENNIFER),
          show(JENNIFER),
          rideUp(JENNIFER, {face(SELF, "neutral"), walkTo(SELF, {662, 483})}),
      }),
      untilOutOfElevator(JENNIFER),
      untilStill(JENNIFER),

      // Kalira sees her cross the room.
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_explaining_L", "surprised"),
      pauseFor(1.5),
      pose(KALIRA, "seated_thoughtful_L", "confused"),
      pauseFor(1),
      untilStill(JENNIFER),
  };
}

// Jennifer speaks her first two lines from (662, 483) and then comes to (750, 576), level with
// Kalira's seat at (900, 575) and 150 short of it. The looks around use perform with a duration of
// 2, so unlike animate they need no stopAnimation after them.
StepList talk() {
  return {
      pose(JENNIFER, "positive", "satisfied"),
      line(JENNIFER, "1_jennifer"),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "2_jennifer"),
      atEase(JENNIFER),
      walkToAndWait(JENNIFER, {750, 576}),
      pose(JENNIFER, "conserved", "suspicious"),
      line(JENNIFER, "3_jennifer"),

      // Both look round the empty office.
      perform(JENNIFER, "JenniferLookingAround", 2),
      pauseFor(1),
      pose(KALIRA, "seated_looking_around_L", "mad_suspicious"),
      perform(KALIRA, "KaliraOfficeSeatedLookingAroundL", 2),
      pauseFor(1),

      pose(KALIRA, "seated_explaining_L", "confused2"),
      line(KALIRA, "4_kalira", 20),
      pose(JENNIFER, "arms_crossed", "disappointed"),
      line(JENNIFER, "5_jennifer"),
      pauseFor(1.1),
      pose(KALIRA, "seated_L", "neutral"),
      line(KALIRA, "6_kalira", 20),
      pose(JENNIFER, "lean1", "annoyed"),
      line(JENNIFER, "7_jennifer"),
      pose(JENNIFER, "lean2", "suspicious"),
      line(JENNIFER, "8_jennifer"),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "9_jennifer"),
      pose(JENNIFER, "conserved", "satisfied"),
      line(JENNIFER, "10_jennifer"),
      pose(KALIRA, "seated_thoughtful_L", "thinking"),
      line(KALIRA, "11_kalira", 20),
      pose(JENNIFER, "hanging_up", "angry"),
      line(JENNIFER, "12_jennifer"),
      pose(KALIRA, "seated_explaining_L", "annoyed"),
      line(KALIRA, "13_kalira", 30),
      pose(JENNIFER, "arms_crossed", "annoyed"),
      line(JENNIFER, "14_jennifer"),
      pose(KALIRA, "seated_shy_L", "embarrased"),
      line(KALIRA, "15_kalira", 30),
  };
}

}  // namespace

// The walk back to the elevator waits, so her pose and last line come at the door and not on the
// way. She does not ride down: the scene closes on Kalira's face.
StepList day2Finish() {
  return {
      switchMap("office", PLAYLIST_OFFICE_MAD_INTRO),
      opening(),
      alarm(),
      flight(),
      jenniferArrives(),
      talk(),

      // Her last word comes from the elevator door.
      pauseFor(0.6),
      atEase(JENNIFER),
      walkToAndWait(JENNIFER, office::ELEVATOR_FRONT_POSITION),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "16_jennifer"),
      pose(KALIRA, "seated_thoughtful2", "sad"),
      pauseFor(2),
  };
}

}  // namespace kalira::carlos_restaurant
