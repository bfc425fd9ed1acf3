/*
 * Flies objects across the map along zigzag paths, each driven by a step list on its own
 * interpreter. The release functions pass tables of rows to installButterflies, which merges each
 * row into shared settings and hands the result to installSceneButterfly. That checks the
 * settings, draws the path, makes the object and registers its steps. The heights of the path are
 * drawn at installation, so a looping flight repeats the same zigzag.
 */
#include "data/lib/util/butterflies.h"

#include <cmath>

#include "data/lib/staging/words.h"
#include "data/lib/util/factories.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

constexpr int LEFT_EDGE = -100;
constexpr int RIGHT_START = 1900;
constexpr int RIGHT_EDGE = 2000;

// The upper bound of qbind::rand is exclusive, so 0 and 200 give 0 to 199. An empty or inverted
// range gives min.
int drawHeight(int min, int max) { return min < max ? qbind::rand(min, max) : min; }

// Divides the crossing into equal steps in x, with a fresh random height at each. From 1900
// leftwards with 15 parts, a step is about -126.7 and the count is 2000 * 15 / 1900 + 2 = 17 in
// whole numbers, which ends at x = -253.
Path drawPath(const Butterfly& params, int start) {
  const int span = params.reverse ? RIGHT_EDGE - start : start;
  const int parts = params.path_points_limit;
  const auto height = [&] { return drawHeight(params.amplitude_min, params.amplitude_max); };
  // A span or part count of zero would break the divisions below, so such a flight gets a single
  // point at the edge.
  if (span <= 0 || parts <= 0) return {{params.reverse ? RIGHT_EDGE : LEFT_EDGE, height()}};

  // The path runs on for a step or two past the far edge.
  const int steps = params.reverse ? parts + 1 : (start - LEFT_EDGE) * parts / span + 2;
  const double step_width = (params.reverse ? 1.0 : -1.0) * span / parts;
  Path path;
  for (int step = 1; step <= steps; ++step) {
    // Counted from start each time, so that rounding errors do not add up.
    path.push_back({static_cast<int>(std::lround(start + step * step_width)), height()});
  }
  return path;
}

bool isComplete(const Butterfly& params) {
  if (!params.id) {
    qbind::log::error(
        "Parameter 'id' is missing in method installSceneButterfly(). Example "
        "installSceneButterfly({id = 'id_string'})");
  } else if (!params.flying_frame_animation_name) {
    qbind::log::error(
        "Parameter 'flying_frame_animation_name' is missing in method installSceneButterfly(). "
        "Example installSceneButterfly({flying_frame_animation_name = "
        "'flying_frame_animation_name_string'})");
  } else if (!tabora::dataManager().findFrameAnimation(*params.flying_frame_animation_name)) {
    qbind::log::warn(concat("Couldnt find frame animation: ", *params.flying_frame_animation_name,
                            " in .lsx files."));
  } else {
    return true;
  }
  return false;
}

}  // namespace

void installSceneButterfly(const Butterfly& params) {
  if (!isComplete(params)) return;
  const Position2 start{params.starting_x.value_or(params.reverse ? LEFT_EDGE : RIGHT_START),
                        params.starting_y};
  const Path path = drawPath(params, start.x);

  const Object flier = createCharacter("Generic", *params.id, start.x, start.y);
  if (!flier) return qbind::log::error("Couldnt create object!");
  // createCharacter has already shown it; it stays hidden until the show step, after the initial
  // delay.
  flier->visible = false;
  flier->offset_z = params.offset_z;
  flier->force_move_speed = params.move_speed;
  flier->map_layer = MAP->getMapLayer(params.layer);
  flier->startFrameAnimation(*params.flying_frame_animation_name);

  // No pause at all for none: it would be a step of its own.
  StepList flight;
  if (params.initial_delay > 0) flight += pauseFor(params.initial_delay);
  flight += {place(SELF, start), show(SELF)};
  for (const Position2 point : path) flight += walkAndWait(SELF, {point});
  if (params.allow_loop) {
    // Holds copies, since the step runs when params may be gone.
    flight += [x = start.x, min = params.amplitude_min, max = params.amplitude_max] {
      self()->map_position = {x, drawHeight(min, max)};
    };
    flight += pauseFor(params.loop_delay);
  } else {
    flight += destroy(SELF);
  }
  flier->interpreter.registerScript(scene(flight), params.allow_loop);
}

void installButterflies(const Butterfly& in_common, std::initializer_list<ButterflyRow> table) {
  for (const ButterflyRow& row : table) {
    // A fresh copy for each row, so that nothing carries over. Fields without a column, such as
    // amplitude_max and layer, stay as they are in in_common.
    Butterfly butterfly = in_common;
    butterfly.id = row.id;
    butterfly.flying_frame_animation_name = row.animation;
    butterfly.reverse = row.reverse;
    butterfly.path_points_limit = row.path_points_limit;
    butterfly.initial_delay = row.initial_delay;
    butterfly.move_speed = row.move_speed;
    butterfly.amplitude_min = row.amplitude_min;
    butterfly.loop_delay = row.loop_delay;
    installSceneButterfly(butterfly);
  }
}

// The garden flock has the same ids, and createCharacter reuses a taken id, so both flocks on one
// map would share six objects.
void releaseStreetButterflies(int offset_z) {
  installButterflies(
      {.offset_z = offset_z, .amplitude_max = 200},
      {
          // id, animation, reverse, points, initial delay, speed, lowest y, loop delay
          {"butterfly_0", "CR_Butterfly1", false, 15, 0, 0.25, 0, 2},
          {"butterfly_1", "CR_Butterfly2", true, 20, 5, 0.25, 0, 1},
          {"butterfly_2", "CR_Butterfly3", false, 15, 10, 0.3, 70, 2},
          {"butterfly_3", "CR_Butterfly1", false, 20, 15, 0.2, 20, 1},
          {"butterfly_4", "CR_Butterfly2", true, 15, 20, 0.2, 50, 2},
          {"butterfly_5", "CR_Butterfly3", false, 20, 25, 0.35, 100, 1},
      });
}

void releaseGardenButterflies(int offset_z) {
  constexpr std::pair<ButterflyRow, int> FLIGHTS[] = {
      // id, animation, reverse, points, initial delay, speed, lowest y, loop delay; highest y
      {{"butterfly_0", "CR_Butterfly1", false, 15, 0, 0.25, 150, 2}, 300},
      {{"butterfly_1", "CR_Butterfly2", true, 20, 5, 0.25, 150, 1}, 450},
      {{"butterfly_2", "CR_Butterfly3", false, 15, 10, 0.3, 70, 2}, 250},
      {{"butterfly_3", "CR_Butterfly1", false, 20, 15, 0.2, 20, 1}, 200},
      {{"butterfly_4", "CR_Butterfly2", true, 15, 20, 0.2, 50, 2}, 300},
      {{"butterfly_5", "CR_Butterfly3", false, 20, 25, 0.35, 100, 1}, 350},
  };
  // The highest y is no column of ButterflyRow, so each row goes in alone with its own
  // amplitude_max.
  for (const auto& [row, highest_y] : FLIGHTS) {
    installButterflies({.offset_z = offset_z, .amplitude_max = highest_y}, {row});
  }
}

}  // namespace kalira
