// Dusk. Kalira tears open an envelope, and Steve comes up to find her dancing for joy.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY9_DAY_END_"};

// The cabin is lowered before Steve is put into it, and there he stays until victoryDance() brings
// him up. The poses form a second group because their owners must have entered first.
StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      lowerCabin,
      together({
          enter(KALIRA, "KaliraChef", "kalira", {900, 500}),
          enterSeated(MOREY, "Morey", "morey", {830, 300}),
          enterInCabin(STEVE, "Steve", "steve"),
      }),
      together({pose(MOREY, "seated_D", "happy"), pose(KALIRA, "holding_envelope", "neutral")}),
  };
}

// Morey is set playing here and goes on through the reading, until victoryDance() stops him. The
// two performed animations follow each other, 1.2 for the tearing and 2 for the reading, so the
// shocked pose cannot come before she has read.
StepList theEnvelope() {
  return {
      line(KALIRA, "0_kalira"),
      moreyPlaysPiano(),
      pose(KALIRA, "envelope_dejected", "sleeping"),
      face(KALIRA, "determined"),
      perform(KALIRA, "KaliraChefTearingEnvelope", 1.2),
      perform(KALIRA, "KaliraChefReadingEnvelopePapers", 2),
      pose(KALIRA, "envelope_paper_shocked", "surprised"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "envelope_paper_normal2", "confused2"),
      line(KALIRA, "2_kalira"),
      pose(KALIRA, "papers_positive", "happy"),
      pauseFor(0.6),
  };
}

// The dance is started but not waited for, so it goes on during Steve's whole ride and ends when
// he is out of the elevator. In his own steps he first waits to be still and then walks to y 520,
// with OWN_X keeping his x. A second untilStill() lets him finish that walk before he looks
// confused. The pirouette is not stopped, so her last line is spoken over it.
StepList victoryDance() {
  return {
      stopAnimation(MOREY),
      pose(MOREY, "seated_welcoming_D", "surprised"),
      pose(KALIRA, "flirty", "ecstatic"),
      animate(KALIRA, "KaliraChefVictoryDance"),
      rideUp(STEVE, {untilStill(SELF), walk(SELF, {{OWN_X, 520}})}),
      pauseFor(0.3),
      sting("bumper_happy"),
      untilOutOfElevator(STEVE),

      pose(MOREY, "seated_shy_D", "confused"),
      stopAnimation(KALIRA),
      pose(KALIRA, "kind", "happy"),
      animate(KALIRA, "KaliraChefPirouetteWelcoming"),
      untilStill(STEVE),
      pose(STEVE, "confused", "confused"),
      line(KALIRA, "3_kalira"),
  };
}

}  // namespace

StepList day9Finish() {
  return {
      switchMap("steve_restaurant", PLAYLIST_STEVE_RESTAURANT_ECSTATIC_INTRO),
      opening(),
      theEnvelope(),
      victoryDance(),
  };
}

}  // namespace kalira::steve_restaurant
