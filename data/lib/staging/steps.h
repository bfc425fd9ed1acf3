// What a step of a scene is. A scene is written one action to a line, and an engine may run one
// step an update; so the words are grouped into steps by one rule, and a beat shows whole either
// way:
//
// - the words without a hold run in one step with the pause or the line that ends them;
// - a wait begins a step: while it holds, nothing else of its step runs, and the words after it run
//   in the update in which it passes;
// - a map switch ends its step, and the words after it begin the next one on the new map (those
//   that `withTheSwitch` wraps right after it run in the switch's own step);
// - so does a word that starts a track, or a run of them, so that each track has run up to its
//   first hold before the scene goes on (an engine runs a list queued on an idle object before the
//   next step); and a word that drops the lists of the track that it is in, since nothing after it
//   would run there.
//
// Where the scene's steps must come one after the other, `apart` keeps them so.
#pragma once

#include <functional>

#include "data/lib/staging/who.h"
#include "engine/steps.h"

namespace kalira {

using osprel::StepList;

// The steps of a scene, or of a track, grouped by the rule.
StepList scene(const StepList& words);
// The steps that a scene unit gives, grouped: `{"carlos_restaurant_2/start", scene<day2Start>}`.
template <StepList (*Build)()>
StepList scene() {
  return scene(Build());
}

// Whether the rule has made the step to run once. Only a wait may ask to run again: a step written
// by hand that waits is grouped with the words around it, which would then run again on each
// update. An engine may make a fault of it, as the tests' does.
bool runsOnce(const osprel::Step& step);

// Each of these words is a step of its own.
StepList apart(const StepList& words);

// Makes one step of several, so that their holds run side by side. Of its pauses the last counts.
StepList together(const StepList& steps);

// Words that run in the step of the map switch written just before them, on the new map, so that
// it never shows without them. They neither hold nor start a track.
StepList withTheSwitch(const StepList& words);

// The kinds of step that the rule tells apart, for the words that make them. Every wait is one of
// the first two: while the condition holds, or while he moves, the list waits. The second, the
// commonest, costs an update no more than a step written by hand.
StepList holdWhile(std::function<bool()> condition);
StepList holdWhileMoving(const Who& who);
// A step that ends the step it is grouped in: a pause, a line.
StepList endingItsStep(std::function<void()> act);
// A map switch, which ends its step too.
StepList switchingMaps(std::function<void()> act);
// A step that queues a list on someone's interpreter.
StepList startingATrack(const Who& on, std::function<void()> act);

}  // namespace kalira
