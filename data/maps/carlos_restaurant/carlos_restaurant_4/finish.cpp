// The office. Jennifer catches Kalira asleep, and none of the papers that she is handed pleases
// her.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Plays one cutscene from a single list of steps, which day4Finish joins out of smaller lists.
// Steps run in order, except those grouped in together or put on a character's own track. Poses,
// places and running animations carry over between lists, so each list relies on how the one
// before it left the cast.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY4_DAY_END_"};

// UPRIGHT and LEANING differ by 3 in y alone, 575 against 578. A move to LEANING needs a later one
// back, or Kalira stays shifted for the rest of the scene.
constexpr Position2 UPRIGHT{917, 575};
constexpr Position2 LEANING{917, 578};

// Jennifer enters hidden because the elevator brings her up in the next list. The sleeping
// animation is left running here; rudeAwakening has to stop it.
StepList opening() {
  return {
      byDay(),
      props("office",
            {
                {"file_stack_1", "file_stack_1", {785, 640}},
                {"file_stack_medium1", "file_stack_3", {860, 645}, -40},
                {"file_stack_medium2", "file_stack_3", {965, 485}},
                {"legal_briefs_1", "legal_briefs", {860, 455}},
                {.id = "legal_briefs_2", .item = "legal_briefs", .at = {846, 466}, .angle = -10},
                {"keyboard", "keyboard", {880, 483}},
                {"earphone_office", "earphone_office", {877, 525}},
            }),
      place("chair_0_2", {928, 565}),
      enterSeated(KALIRA, "KaliraOffice", "kalira_office", {918, 567}),
      depth(KALIRA, 10),
      pose(KALIRA, "seated_thoughtful_L", "yawn"),
      animate(KALIRA, "KaliraOfficeSleepingL"),
      enterHidden(JENNIFER, "Jennifer", "jennifer"),
      enterLawyer1(),
      enterLawyer2(),
      enterLawyer3(),
  };
}

// Kalira wakes on her own track, 0.75 seconds in, while Jennifer's first line plays. After the
// line she is put at UPRIGHT, the track is cut and the animation stopped once more, so she ends up
// awake and in place even if the track had not got that far. LAWYER3 has a track too, which is cut
// before the animation is stopped so that it cannot set another.
StepList rudeAwakening() {
  return {
      rideUp(JENNIFER, {pose(SELF, "arms_hip", "angry"), walkTo(SELF, {750, 576})}),
      untilOutOfElevator(JENNIFER),
      pauseFor(1),
      untilStill(JENNIFER),

      track(KALIRA, {pauseFor(0.75), stopAnimation(SELF), pose(SELF, "seated_L", "confused2"),
                     place(SELF, {920, 575})}),
      line(JENNIFER, "0_jennifer"),
      place(KALIRA, UPRIGHT),
      cutTrack(KALIRA),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_shy_L", "embarrassed"),
      pauseFor(1),

      // The lawyers cower.
      pose(JENNIFER, "lean1"),
      stopAnimation(LAWYER1),
      stand(LAWYER1, {322, 916}),
      pose(LAWYER1, "scared_pose", "worried"),
      stopAnimation(LAWYER2),
      stand(LAWYER2, {1391, 596}),
      depth(LAWYER2, 0),
      pose(LAWYER2, "scared_pose", "worried"),
      cutTrack(LAWYER3),
      stopAnimation(LAWYER3),
      pose(LAWYER3, "scared_pose", "worried"),
      line(JENNIFER, "1_jennifer"),
  };
}

// Kalira looks about for a paper and holds it out with a word; Jennifer leans in and takes it.
StepList handOver(Name searching_face, Name key_ending) {
  // The fixed pauses come to 2.85 seconds (2 + 0.35 + 0.5), plus the time of the spoken line. It
  // leaves Kalira back at UPRIGHT but still in the giving pose, and Jennifer still leaning, so the
  // caller has to pose both next.
  return {
      together({
          pose(JENNIFER, "arms_crossed", "suspicious"),
          face(KALIRA, searching_face),
          animate(KALIRA, "KaliraOfficeSeatedLookingAroundL"),
          pauseFor(2),
      }),
      together({stopAnimation(KALIRA), pose(KALIRA, "seated_taking", "neutral"), pauseFor(0.35)}),
      together(
          {pose(KALIRA, "seated_giving"), place(KALIRA, LEANING), line(KALIRA, key_ending, 20)}),
      together({pose(JENNIFER, "lean3"), pauseFor(0.5)}),
      place(KALIRA, UPRIGHT),
  };
}

// The first two papers use handOver; the third is spelled out because handOver cannot do without a
// line. There Kalira leans first and is back at UPRIGHT before she gives, the reverse of handOver.
StepList threePapers() {
  return {
      handOver("sad_tired", "2_kalira"),
      pose(KALIRA, "seated_thoughtful_L", "thinking"),
      pose(JENNIFER, "holding_paper_reading", "annoyed"),
      pauseFor(2),
      line(JENNIFER, "3_jennifer"),

      handOver("smug", "4_kalira"),
      pose(KALIRA, "seated_shy_L", "smilelookingright"),
      pose(JENNIFER, "holding_paper_conserved", "angry"),
      pauseFor(1.5),
      line(JENNIFER, "5_jennifer"),
      pose(KALIRA, "seated_explaining_L", "smile_wishful"),
      line(KALIRA, "6_kalira", 20),
      pose(JENNIFER, "holding_paper", "evil_smile"),
      line(JENNIFER, "7_jennifer"),

      // The third goes across without a word.
      together(
          {pose(KALIRA, "seated_explaining_L", "smug"), place(KALIRA, LEANING), pauseFor(0.5)}),
      together({place(KALIRA, UPRIGHT), pose(KALIRA, "seated_taking"), pauseFor(0.35)}),
      pose(KALIRA, "seated_giving", "smug"),
      pauseFor(0.5),
      pose(JENNIFER, "holding_paper", "surprised"),
      pauseFor(1),
      pose(JENNIFER, "lean3", "disappointed"),
      pauseFor(0.5),
      pose(KALIRA, "seated_explaining_L", "smile_wishful"),
      pauseFor(0.5),
      pose(JENNIFER, "holding_paper_reading"),
      pauseFor(2),
  };
}

// The lawyers change pose during the silence before the last line. The final wait keeps the scene
// open until the sound has finished; without it the list would end as soon as the sound had begun.
StepList quarrel() {
  return {
      pose(JENNIFER, "holding_paper_conserved", "satisfied"),
      line(JENNIFER, "8_jennifer"),
      pose(JENNIFER, "arms_crossed", "evil_smile"),
      line(JENNIFER, "9_jennifer"),
      pose(KALIRA, "seated_explaining_L", "annoyed"),
      line(KALIRA, "10_kalira", 20),
      pose(JENNIFER, "lean1", "annoyed"),
      line(JENNIFER, "11_jennifer"),
      pose(KALIRA, "seated_thoughtful_L", "surprised"),
      pose(JENNIFER, "arms_hip", "angry"),
      pauseFor(2),

      pose(LAWYER1, "scared_head"),
      place(LAWYER1, {322, 886}),
      pose(LAWYER2, "scared_pose"),
      sit(LAWYER2, {1376, 556}),
      pose(LAWYER3, "scared"),
      pose(KALIRA, "seated_shy_L", "angry"),
      pose(JENNIFER, "arms_mad", "angry"),
      line(JENNIFER, "12_jennifer"),

      pose(JENNIFER, "arms_hip", "angry"),
      rideDown(JENNIFER),
      sting("bumper_mad"),
      untilSoundEnds("bumper_mad"),
  };
}

}  // namespace

// The map comes first because opening moves chair_0_2 without creating it.
StepList day4Finish() {
  return {
      switchMap("office", PLAYLIST_OFFICE), opening(), rudeAwakening(), threePapers(), quarrel(),
  };
}

}  // namespace kalira::carlos_restaurant
