/*
 * Keeps lists in the player's profile of what was found or seen, and shows off what is new. Both
 * public functions read a list into a local copy, add entries made by entryFor, and must write it
 * back with setArray before they save. For new stations, four pictures each get a step list with
 * one shineOn step per station, so that they move from station to station together.
 */
#include "data/lib/util/discoveries.h"

#include "data/lib/util/factories.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

constexpr double HIGHLIGHT_TIME = 4;
// The pictures wait here until their first step moves them to a station.
constexpr Position2 OFF_THE_MAP{-100, 0};

// One of the four pictures that together make a highlight.
struct Highlight {
  Name id;
  Name sheet;
  Name image;
  Position2 offset;
  // Added to the station's own offset_z; 1001 to 1004 keep the pictures in table order.
  int above_station;
  void (*animate)(const Object& prop);
};

// Starts at the peak of the sine, 191 + 64 = 255, so it takes over from full opacity, and then
// swings down as far as 127.
void pulse(const Object& prop) {
  prop->animateAlpha({.offset = 191,
                      .amplitude = 64,
                      .speed = 0.5,
                      .function = Sine,
                      .start = 0.25,
                      .length = 3,
                      .delay = 0.5});
}

void throb(const Object& prop) {
  const Animator beat{
      .offset = 1, .amplitude = 0.1, .speed = 0.25, .function = Sine, .length = Animator::ENDLESS};
  prop->animateScaleX(beat);
  prop->animateScaleY(beat);
}

void revolve(const Object& prop) {
  prop->animateAngle({.amplitude = 360, .speed = 0.25, .length = Animator::ENDLESS});
}

constexpr Highlight HIGHLIGHTS[] = {
    {"new_items_1", "gui", "glow_new_product_rect", {0, 20}, 1001, pulse},
    {"new_items_2", "gui", "glow_new_product_rays", {0, 40}, 1002, throb},
    {"new_items_3", "gui", "glow_new_product_fan", {0, 15}, 1003, revolve},
    {"new_items_4", "texts", "text_new_product", {0, 40}, 1004, nullptr},
};

String entryFor(const Object& map_object) { return concat(MAP->name, "|", map_object->id); }

StepList shineOn(const Object& new_item, const Highlight& highlight) {
  return [new_item, highlight] {
    // Checked when the step runs, which may be long after the list was made. Without an item the
    // step ends with no wait.
    if (!new_item) return;
    const Object& prop = self();
    prop->map_position = new_item->map_position + highlight.offset;
    prop->animateAlpha({.amplitude = 255, .speed = 2, .function = Sine, .length = 0.25});
    prop->offset_z = new_item->offset_z + highlight.above_station;
    if (highlight.animate) highlight.animate(prop);
    prop->animateAlpha({.amplitude = 255,
                        .speed = 2,
                        .function = Sine,
                        .start = 0.25,
                        .length = 0.25,
                        .delay = 3.5});
    startWaiting(HIGHLIGHT_TIME);
  };
}

}  // namespace

void activateSecret(const Object& map_object) {
  StringArray found = mesora::profile().getArray(PROFILE_LEVELS_SECRETS_FOUND);
  if (table::has(found, entryFor(map_object))) return;
  found.push_back(entryFor(map_object));
  mesora::profile().setArray(PROFILE_LEVELS_SECRETS_FOUND, found);
  mesora::profile().save();
  tempState().addScoreAnimation(map_object, 0, SECRET_SCORE_CONTEXT);
}

void updateMapsNewMapItems() {
  StringArray& new_items = gameState().variable<StringArray>("new_items");
  StringArray seen = mesora::profile().getArray(PROFILE_MAPS_NEW_MAP_ITEMS);
  const auto notice = [&](const Station& item) {
    // Hidden stations are not recorded, so they still count as new once they are shown.
    if (!item->visible || table::has(seen, entryFor(item))) return;
    seen.push_back(entryFor(item));
    new_items.push_back(item->id);
  };
  for (const Station& item : MAP->map_items) {
    const tabora::Item* data = tabora::dataManager().findItem(item->item_name);
    if (data && !table::has(data->categories, "tasks")) notice(item);
  }
  for (const Station& generator : MAP->map_item_generators) notice(generator);

  for (const Highlight& highlight : HIGHLIGHTS) {
    createPropItem({.levelName = "gui",
                    .itemName = String(highlight.image),
                    .itemId = String(highlight.id),
                    .texName = String(highlight.sheet)},
                   OFF_THE_MAP.x, OFF_THE_MAP.y);
    StepList tour;
    for (const String& id : new_items) {
      if (isShown(id)) tour += shineOn(object(id), highlight);
    }
    // Looked up by id, because createPropItem returns none when the picture already exists. Two
    // new stations give each list two steps of 4 seconds.
    object(highlight.id)->interpreter.registerScript(std::move(tour));
  }
  mesora::profile().setArray(PROFILE_MAPS_NEW_MAP_ITEMS, seen);
  mesora::profile().save();
}

}  // namespace kalira
