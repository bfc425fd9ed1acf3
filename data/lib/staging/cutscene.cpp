/*
 * Builds the steps of cutscenes. The functions here do nothing to the scene when called: they
 * return steps, which act when the scene reaches them, so positions, roles and the map are read at
 * that time. Characters and pictures are written into a Role by the step that makes them, and
 * later steps find them there. Changes that must be seen at once are joined with together().
 */
#include "data/lib/staging/cutscene.h"

#include "data/lib/area/ambience.h"

namespace kalira {
namespace {

constexpr double MUSIC_FADE_TIME = 1.5;

// Made where it stands: a spot that depends on someone is read when the step runs.
StepList prop(Name group, Name sheet, const Prop& row, Spot spot) {
  // The names are copied into Strings that the step owns, since it runs after this call has
  // returned.
  const PropRecord record{String(group), String(row.item), String(row.id), String(sheet)};
  return [record, spot, offset_z = row.offset_z, angle = row.angle, mirrored = row.mirrored,
          hidden = row.hidden] {
    // The prop is not made yet, so an empty object stands in for the one that the spot is asked
    // for.
    const Position2 at = spot.positionFor(Object());
    // A copy is handed over, and the step's own record stays whole for another run.
    const Object made = createPropItem(PropRecord(record), at.x, at.y);
    made->offset_z = offset_z;
    made->angle = angle;
    // A negative scale flips the picture from left to right.
    made->scale_x = mirrored ? -1 : 1;
    made->visible = !hidden;
  };
}

}  // namespace

StepList say(const Who& speaker, Name key, std::optional<int> dy) {
  return endingItsStep(
      [speaker, text = String(key), dy] { tabora::actions::showMessage(speaker.get(), text, dy); });
}

StepList Dialogue::operator()(const Who& speaker, Name key_ending, std::optional<int> dy) const {
  // The key is the two parts joined: the prefix "party_" and the ending "hello" give
  // "party_hello".
  return say(speaker, concat(prefix_, key_ending), dy);
}

StepList Dialogue::caption(Name key_ending) const {
  // The empty speaker is what makes this a caption.
  return endingItsStep(
      [key = concat(prefix_, key_ending)] { tabora::actions::showMessage({}, key); });
}

StepList enter(Role& role, Name data_object, Name id, Spot spot) {
  // The role is kept by its address, because it is filled only when the step runs. It must outlive
  // the scene's steps.
  return [global = &role, data = String(data_object), name = String(id), spot] {
    // Read before the assignment, so the spot is worked out from whatever the role held until now.
    const Position2 at = spot.positionFor(*global);
    *global = createCharacter(data, name, at.x, at.y);
  };
}

// In one step, so that no frame shows the character otherwise.
StepList enterHidden(Role& role, Name data_object, Name id, Spot spot) {
  return together({enter(role, data_object, id, spot), hide(role)});
}

StepList enterSeated(Role& role, Name data_object, Name id, Spot seat) {
  return together({enter(role, data_object, id, seat), shadowOff(role)});
}

StepList walkThenPose(const Who& who, const Route& route, Name pose_name, Name expression,
                      double delay) {
  return startingATrack(
      who, [who, route, body = String(pose_name), look = String(expression), delay] {
        // The route is passed as a function, so that the path is worked out for the walker from
        // self() when it is asked for, and not when the scene is put together.
        movePathThenSetPose(
            who.get(), [route] { return pathFor(self(), route); }, body, look, delay);
      });
}

StepList freeze(const Who& who, Name pose_name, Name expression) {
  // The old track is cut as well, or a later step of it could change the pose again.
  return together({cutTrack(who), pose(who, pose_name, expression)});
}

StepList poseOnArrival(const Who& who, Name pose_name, Name expression) {
  return newTrack(who, {untilStill(SELF), pose(SELF, pose_name, expression)});
}

StepList poseLoop(const Who& who, const PoseList& poses, PoseInterval interval) {
  return startingATrack(
      who, [who, poses, interval] { randomizePoseAndExpression(who.get(), poses, interval); });
}

PoseList partyPoses(Name chatting, Name listening, Name drinking) {
  return {
      {String(chatting), "happy", "neutral"},
      {String(listening), "happy", "neutral"},
      {String(drinking), "neutral"},
  };
}

StepList tableau(Role& slot, Name image, Name id, Spot spot, const Who& first, const Who& second) {
  return together({
      [global = &slot, name = String(image), slot_id = String(id), spot, first] {
        // A spot that depends on someone counts from `first`, so the picture can take his place.
        const Position2 at = spot.positionFor(first.get());
        *global = createSpecial(name, slot_id, at.x, at.y);
      },
      hide(first),
      hide(second),
  });
}

StepList endTableau(const Who& slot, const Who& first, const Who& second) {
  // The picture is hidden and not removed, so its role still holds it for another showing.
  return together({hide(slot), show(first), show(second)});
}

StepList prepareTableau(Role& slot, Name image, Name id, Position2 at) {
  // Made and hidden in the same step, so the picture is not seen before showTableau().
  return [global = &slot, name = String(image), slot_id = String(id), at] {
    *global = createSpecial(name, slot_id, at.x, at.y);
    (*global)->visible = false;
  };
}

StepList showTableau(const Who& slot, const Who& first, const Who& second) {
  return together({show(slot), hide(first), hide(second)});
}

StepList showTableau(const Who& slot, Spot spot, const Who& first, const Who& second) {
  // The picture is moved before it is shown, so that it does not appear at its old place.
  return together({place(slot, spot), showTableau(slot, first, second)});
}

StepList props(Name group, std::initializer_list<Prop> table) { return props(group, group, table); }

StepList props(Name group, Name sheet, std::initializer_list<Prop> table) {
  StepList steps;
  for (const Prop& row : table) steps += prop(group, sheet, row, row.at);
  // Joined into one step, the props of a table appear together, not one after another.
  return together(steps);
}

StepList propAt(Name group, Name id, Name item, Spot spot, int offset_z) {
  // DEFAULT_POSITION only fills the row's place: prop() takes its position from `spot`. The angle,
  // mirroring and hiding keep their defaults.
  return prop(group, group, {id, item, DEFAULT_POSITION, offset_z}, spot);
}

StepList ring(const Who& phone) {
  return startingATrack(phone, [phone] { phoneRinging(phone.get()); });
}

StepList showLayer(Name layer) {
  // The layer is looked up when the step runs, so it must be on the map of that moment.
  return [name = String(layer)] { MAP->getMapLayer(name)->visible = true; };
}

StepList hideLayer(Name layer) {
  return [name = String(layer)] { MAP->getMapLayer(name)->visible = false; };
}

// This and the three below set both layers of their pair, so they work whichever was showing
// before.
StepList byDay() { return together({hideLayer(NIGHT_LAYER), showLayer("background")}); }

StepList byNight() { return together({showLayer(NIGHT_LAYER), hideLayer("background")}); }

StepList beforeDusk() { return together({hideLayer(DUSK_LAYER), showLayer("background")}); }

StepList atDusk() { return together({showLayer(DUSK_LAYER), hideLayer("background")}); }

StepList fadeMusic() {
  return [] { vistal::sceneManager().stopPlaylists(MUSIC_FADE_TIME); };
}

// Both start in the same step, so the bumper sounds over the fading music.
StepList sting(Name bumper) { return together({fadeMusic(), sound(bumper)}); }

StepList switchMap(Name area) {
  return switchingMaps([name = String(area)] { gameState().prepareMap(name); });
}

StepList switchMap(Name area, Name playlist) {
  return switchingMaps([name = String(area), music = String(playlist)] {
    // The music is handed off before the new map is prepared; the form without a playlist has no
    // such handoff.
    handOffPlaylist(music);
    gameState().prepareMap(name);
  });
}

}  // namespace kalira
