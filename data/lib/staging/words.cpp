/*
 * Each word packs its arguments into closures, with names copied into a `String`, and the person
 * is looked up when the closure runs. The kind of step it makes decides how `scene` groups it:
 * waits come from `holdWhile` and `holdWhileMoving`, pauses from `endingItsStep`, tracks from
 * `startingATrack`, and a bare closure is a plain word that can share a step with its neighbours.
 * Longer words such as `walkAndWait` are built from the shorter ones, so the same rule groups
 * their parts.
 */
#include "data/lib/staging/words.h"

#include <algorithm>

#include "data/lib/util/shorthand.h"

namespace kalira {

StepList pauseFor(double seconds) {
  // Marked as an ending, so that `scene` puts the next words in a new step; in this one they would
  // run before the pause had been waited out.
  return endingItsStep([seconds] { startWaiting(seconds); });
}

StepList untilStill(const Who& who) { return holdWhileMoving(who); }

StepList untilAllStill(std::initializer_list<Who> walkers) {
  // The walkers are copied because the array behind an initializer list does not live until the
  // step runs. With no walkers the wait passes at once.
  return holdWhile([all = std::vector<Who>(walkers)] {
    return std::ranges::any_of(all, [](const Who& who) { return who->isMoving(); });
  });
}

StepList untilAnimationEnds(const Who& who) {
  return holdWhile([who] { return who->isAnyFrameAnimationRunning(); });
}

StepList untilIdle(const Who& who) {
  return holdWhile([who] { return who->interpreter.running(); });
}

// The count must fall to zero, so overlapping copies of the sound all have to end, and a sound
// that is not playing does not hold the list.
StepList untilSoundEnds(Name sound_name) {
  return holdWhile(
      [name = String(sound_name)] { return sonra::manager().getPlayingCount(name) > 0; });
}

StepList pose(const Who& who, Name pose_name, Name expression) {
  return [who, body = String(pose_name), look = String(expression)] {
    setPose(who.get(), body, look);
  };
}

StepList pose(const Who& who, Name pose_name) {
  // Sets the body alone; the expression is left to `face`.
  return [who, name = String(pose_name)] { who->pose = name; };
}

StepList face(const Who& who, Name expression) {
  return [who, name = String(expression)] { who->expression = name; };
}

StepList atEase(const Who& who) { return pose(who, "normal", "neutral"); }

StepList animate(const Who& who, Name frame_animation) {
  return [who, name = String(frame_animation)] { who->startFrameAnimation(name); };
}

StepList stopAnimation(const Who& who) {
  return [who] { who->stopFrameAnimation(); };
}

StepList perform(const Who& who, Name frame_animation, double seconds) {
  // The pause makes the joined step an ending, so stopping the animation falls into the next step,
  // after the pause.
  return {together({animate(who, frame_animation), pauseFor(seconds)}), stopAnimation(who)};
}

StepList particles(const Who& who, Name effect) {
  return [who, name = String(effect)] { who->startParticleAnimation(name); };
}

StepList walk(const Who& who, const Route& route) {
  // The route becomes pixels as the walk begins, so `OWN_X` and `xOf` read the positions of that
  // moment, not of when the list was built.
  return [who, route] { who->movePath(pathFor(who.get(), route)); };
}

StepList walkAndWait(const Who& who, const Route& route) {
  // These stay two steps: `scene` begins a new one at the wait, so the walk is not started again
  // on each update that the wait holds.
  return {walk(who, route), untilStill(who)};
}

StepList walkTo(const Who& who, Spot target, std::optional<Direction> facing) {
  return [who, target, facing] {
    const Position2 position = target.positionFor(who.get());
    who->moveTo(position.x, position.y, facing);
  };
}

StepList walkToAndWait(const Who& who, Spot target) {
  return {walkTo(who, target), untilStill(who)};
}

StepList walkToPosition(const Who& who, Spot target) {
  return [who, target] { who->moveToPosition(target.positionFor(who.get())); };
}

StepList walkToPositionAndWait(const Who& who, Spot target) {
  return {walkToPosition(who, target), untilStill(who)};
}

StepList walkStraight(const Who& who, Direction toward, double pixels) {
  return [who, toward, pixels] { who->move(toward, pixels); };
}

StepList gait(const Who& who, Name frame_animation) {
  return [who, name = String(frame_animation)] { who->force_move_frame_animation_name = name; };
}

StepList pace(const Who& who, double speed_factor) {
  return [who, speed_factor] { who->force_move_speed = speed_factor; };
}

StepList turn(const Who& who, Direction toward) {
  return [who, toward] { who->direction = toward; };
}

StepList turnToward(const Who& who, const Who& target) {
  return [who, target] { who->turnToward(target.get()); };
}

StepList toss(const Who& who, int dx, int dy, int height) {
  return [who, dx, dy, height] { who->jumpFor(dx, dy, height); };
}

StepList place(const Who& who, Spot spot) {
  return [who, spot] { who->map_position = spot.positionFor(who.get()); };
}

// The offsets are added to the position at run time: from (400, 300), a nudge by (-35, -20) leads
// to (365, 280). Running it again moves the object again.
StepList nudge(const Who& who, int dx, int dy) { return place(who, {OWN_X + dx, OWN_Y + dy}); }

// Both parts are plain, so the joined step is plain too and can still be grouped with the words
// around it.
StepList sit(const Who& who, Spot seat) { return together({place(who, seat), shadowOff(who)}); }

StepList stand(const Who& who, Spot spot) { return together({place(who, spot), shadowOn(who)}); }

StepList shadowOn(const Who& who) {
  return [who] { who->use_shadow = true; };
}

StepList shadowOff(const Who& who) {
  return [who] { who->use_shadow = false; };
}

StepList show(const Who& who) {
  return [who] { who->visible = true; };
}

StepList hide(const Who& who) {
  return [who] { who->visible = false; };
}

StepList depth(const Who& who, int offset_z) {
  return [who, offset_z] { who->offset_z = offset_z; };
}

StepList tilt(const Who& who, double angle) {
  return [who, angle] { who->angle = angle; };
}

StepList picture(const Who& who, Name image) {
  return [who, name = String(image)] { who->image_name = name; };
}

StepList moveToLayer(const Who& who, Name layer) {
  // The layer is looked up as the step runs, so after a map switch the name refers to the new map.
  return [who, name = String(layer)] { who->map_layer = *MAP->getMapLayer(name); };
}

StepList destroy(const Who& who) {
  return [who] { MAP->queueDestroyMapObject(who.get()); };
}

StepList sound(Name sound_name) {
  return [name = String(sound_name)] { playSound(name); };
}

StepList bubble(const Who& who, Name key, double seconds, std::optional<int> dy) {
  return [who, text = String(key), seconds, dy] {
    gameState().showMessage(who.get(), text, seconds, dy);
  };
}

StepList track(const Who& who, const StepList& steps) {
  // The steps are grouped once, as the word is built, so a misplaced `withTheSwitch` raises its
  // fault then and not when the track starts.
  return startingATrack(who,
                        [who, steps = scene(steps)] { who->interpreter.registerScript(steps); });
}

StepList halt(const Who& who) {
  // Clears the path alone; the lists on his interpreter go on, and `cutTrack` is the word that
  // drops those.
  return [who] { who->clearPath(); };
}

namespace {

// Nothing that would follow it in a track of his own runs, so there it ends its step.
StepList droppingHisLists(const Who& who, std::function<void()> act) {
  // On someone else the drop is a plain word, so the words after it may run in the same step.
  return who.isSelf() ? endingItsStep(std::move(act)) : StepList(std::move(act));
}

}  // namespace

StepList cutTrack(const Who& who) {
  return droppingHisLists(who, [who] { who->interpreter.reset(); });
}

StepList newTrack(const Who& who, const StepList& steps) {
  return startingATrack(who, [who, steps = scene(steps)] {
    // The reset must come before the registration, or it would drop the new list along with the
    // old ones.
    who->interpreter.reset();
    who->interpreter.registerScript(steps);
  });
}

StepList loopTrack(const Who& who, const StepList& steps) {
  return startingATrack(who, [who, steps = scene(steps)] {
    who->interpreter.reset();
    who->interpreter.registerScript(steps, true);
  });
}

StepList unitTrack(const Who& who, Name unit) {
  // There is no reset here, unlike in `newTrack`; the rides put `cutTrack` in front to drop the
  // rider's earlier lists.
  return startingATrack(who, [who, path = String(unit)] { who->interpreter.loadScript(path); });
}

StepList unitLoop(const Who& who, Name unit) {
  return startingATrack(who,
                        [who, path = String(unit)] { who->interpreter.loadScript(path, true); });
}

}  // namespace kalira
