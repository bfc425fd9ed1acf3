// The words that step lists are written in. Each gives steps and does nothing until they run. Only
// those that say so hold the list: `pauseFor`, `perform`, the two `...AndWait`, and every
// `until...`.
#pragma once

#include <functional>
#include <initializer_list>

#include "data/lib/staging/steps.h"
#include "data/lib/staging/who.h"

namespace kalira {

// Holds.
StepList pauseFor(double seconds);
StepList untilStill(const Who& who);
// Until all stand still at once.
StepList untilAllStill(std::initializer_list<Who> walkers);
StepList untilAnimationEnds(const Who& who);
// Until the lists on his interpreter have run out.
StepList untilIdle(const Who& who);
StepList untilSoundEnds(Name sound_name);

// Body and face.
StepList pose(const Who& who, Name pose_name, Name expression);
StepList pose(const Who& who, Name pose_name);
StepList face(const Who& who, Name expression);
// "normal" and "neutral".
StepList atEase(const Who& who);
StepList animate(const Who& who, Name frame_animation);
StepList stopAnimation(const Who& who);
// Plays the animation, holds for the time and stops it.
StepList perform(const Who& who, Name frame_animation, double seconds);
StepList particles(const Who& who, Name effect);

// Walks. They go on beside the list.
StepList walk(const Who& who, const Route& route);
StepList walkAndWait(const Who& who, const Route& route);
// By the way that the engine finds.
StepList walkTo(const Who& who, Spot target, std::optional<Direction> facing = {});
StepList walkToAndWait(const Who& who, Spot target);
// The engine's other walk to one spot, for the scenes that name it.
StepList walkToPosition(const Who& who, Spot target);
StepList walkToPositionAndWait(const Who& who, Spot target);
StepList walkStraight(const Who& who, Direction toward, double pixels);
// The walk animation, and the speed factor, of his walks from now on; "" and 0 give back his own.
StepList gait(const Who& who, Name frame_animation);
StepList pace(const Who& who, double speed_factor);
StepList turn(const Who& who, Direction toward);
StepList turnToward(const Who& who, const Who& target);
// A throw by (dx, dy), in an arc.
StepList toss(const Who& who, int dx, int dy, int height);

// Teleports. Who sits has no shadow.
StepList place(const Who& who, Spot spot);
StepList nudge(const Who& who, int dx, int dy);
StepList sit(const Who& who, Spot seat);
StepList stand(const Who& who, Spot spot);
StepList shadowOn(const Who& who);
StepList shadowOff(const Who& who);

// Looks.
StepList show(const Who& who);
StepList hide(const Who& who);
StepList depth(const Who& who, int offset_z);
StepList tilt(const Who& who, double angle);
StepList picture(const Who& who, Name image);
StepList moveToLayer(const Who& who, Name layer);
StepList destroy(const Who& who);

StepList sound(Name sound_name);
// A bubble that closes by itself.
StepList bubble(const Who& who, Name key, double seconds, std::optional<int> dy = {});

// Tracks: lists that run on someone's interpreter, beside this one. In them he is SELF. Their steps
// are grouped as a scene's are.
StepList track(const Who& who, const StepList& steps);
// Drops what is left of his walk.
StepList halt(const Who& who);
// These three first drop the lists that he has. His walk and his animation go on.
StepList cutTrack(const Who& who);
StepList newTrack(const Who& who, const StepList& steps);
StepList loopTrack(const Who& who, const StepList& steps);
// A step-list unit as a track.
StepList unitTrack(const Who& who, Name unit);
StepList unitLoop(const Who& who, Name unit);

}  // namespace kalira
