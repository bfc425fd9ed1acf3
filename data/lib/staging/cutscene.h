// The words that only cutscenes need, beside those of words.h.
#pragma once

#include "data/lib/load/playlists.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"

namespace kalira {

// Lines. Each holds until the player closes it; `dy` lowers the bubble.

inline constexpr int SEATED = 40;

StepList say(const Who& speaker, Name key, std::optional<int> dy = {});

// The lines of one scene, whose keys begin alike.
class Dialogue {
 public:
  explicit constexpr Dialogue(Name key_prefix) : prefix_(key_prefix) {}

  StepList operator()(const Who& speaker, Name key_ending, std::optional<int> dy = {}) const;
  // Narration.
  StepList caption(Name key_ending) const;

 private:
  Name prefix_;
};

// The cast.

StepList enter(Role& role, Name data_object, Name id, Spot spot = DEFAULT_POSITION);
StepList enterHidden(Role& role, Name data_object, Name id, Spot spot = DEFAULT_POSITION);
// Without a shadow.
StepList enterSeated(Role& role, Name data_object, Name id, Spot seat);

StepList walkThenPose(const Who& who, const Route& route, Name pose_name, Name expression,
                      double delay = 0);
// In place of his lists: the pose at once, or when his walk has ended.
StepList freeze(const Who& who, Name pose_name, Name expression);
StepList poseOnArrival(const Who& who, Name pose_name, Name expression);
// Drops his lists, even the one that this step is in.
StepList poseLoop(const Who& who, const PoseList& poses, PoseInterval interval = {});
// The pose list of a party guest: two ways of chatting, happily or not, and one of drinking.
PoseList partyPoses(Name chatting, Name listening, Name drinking);

// A picture that stands in for two characters, who are hidden until it ends.
StepList tableau(Role& slot, Name image, Name id, Spot spot, const Who& first, const Who& second);
StepList endTableau(const Who& slot, const Who& first, const Who& second);
// A tableau may also be made ahead, hidden, and shown any number of times: where it is, or at a
// spot.
StepList prepareTableau(Role& slot, Name image, Name id, Position2 at = DEFAULT_POSITION);
StepList showTableau(const Who& slot, const Who& first, const Who& second);
StepList showTableau(const Who& slot, Spot spot, const Who& first, const Who& second);

// Props.

struct Prop {
  Name id;
  Name item;
  Position2 at;
  int offset_z = 84;
  double angle = 0;
  bool mirrored = false;
  bool hidden = false;
};

// Their images are "<group>.<group>/<item>", or "<group>.<sheet>/<item>".
StepList props(Name group, std::initializer_list<Prop> table);
StepList props(Name group, Name sheet, std::initializer_list<Prop> table);
// One prop, at a spot that may depend on where someone stands.
StepList propAt(Name group, Name id, Name item, Spot spot, int offset_z);

// One ring, which lasts 1.7 s; it does not hold.
StepList ring(const Who& phone);

// The time of day.

StepList showLayer(Name layer);
StepList hideLayer(Name layer);
// For the maps that have a "background" and a "background_night".
StepList byDay();
StepList byNight();
// For those that have a "background_dusk" in its place.
StepList beforeDusk();
StepList atDusk();

// Music and maps.

// Fades the music out, and with it plays a bumper.
StepList fadeMusic();
StepList sting(Name bumper);
// The last step of a start, and the first of a finish. With a playlist it hands the music over.
// What must stand on the new map from its first update follows it in `withTheSwitch`.
StepList switchMap(Name area);
StepList switchMap(Name area, Name playlist);

}  // namespace kalira
