// The entertainer, who lifts the mood of waiting guests. A static one performs for the whole room
// and then rests; a walking one goes to the table that the player picks.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Name ENTERTAINERS_STARTING_NODE_ID = "entertainer_starting_node";
inline constexpr Name ENTERTAINER_ACTIVATION_NODE_ID_SUFFIX = "_entertainer_activation_position";
inline constexpr Name ENTERTAINERS_ENTERTAINER_ACTIVATE_SCRIPT_PATH =
    "../../lib/generic_scripts/entertainer_activate";
// A table is armed, ready to be picked, while this is its activation unit.
inline constexpr Name ENTERTAINERS_ENTERTAINER_QUEUE_ACTIVATE_SCRIPT_PATH =
    "../../lib/generic_scripts/entertainer_queue_activate";
inline constexpr double ENTERTAINERS_BUSY_TIME = 5;
inline constexpr double ENTERTAINERS_WALK_SPEED = 2;

// Map variables. A level sets the first false to go without an entertainer.
inline constexpr Name ENTERTAINERS_VALID_VARIABLE_NAME = "entertainers_valid";
inline constexpr Name ENTERTAINERS_MAP_OBJECT_ID_VARIABLE_NAME = "entertainers_map_object_id";
inline constexpr Name ENTERTAINERS_WORK_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "entertainers_work_frame_animation_name";
inline constexpr Name ENTERTAINERS_FAIL_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "entertainers_fail_frame_animation_name";
inline constexpr Name ENTERTAINERS_IDLE_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "entertainers_idle_particle_animation_name";
inline constexpr Name ENTERTAINERS_MOVE_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "entertainers_move_frame_animation_name";
inline constexpr Name ENTERTAINERS_WORK_PARTICLE_ANIMATION_NAME_VARIABLE_NAME =
    "entertainers_work_particle_animation_name";
inline constexpr Name ENTERTAINERS_FAIL_PARTICLE_ANIMATION_NAME_VARIABLE_NAME =
    "entertainers_fail_particle_animation_name";
inline constexpr Name ENTERTAINERS_TEXT_TABLE_VARIABLE_NAME = "entertainers_text_table";
inline constexpr Name ENTERTAINERS_IDLING_VARIABLE_NAME = "entertainer_idling";
inline constexpr Name ENTERTAINERS_IDLING_START_TIME_VARIABLE_NAME =
    "entertainers_idling_start_time";
inline constexpr Name ENTERTAINERS_IDLING_ANIMATION_INTERVAL_VARIABLE_NAME =
    "entertainers_idling_interval";
inline constexpr Name ENTERTAINERS_ALLOW_MOVEMENT_VARIABLE_NAME = "entertainers_allow_movement";
inline constexpr Name ENTERTAINERS_STATIC_FIRST_TIME_STARTED_VARIABLE_NAME =
    "entertainers_static_first_time_started";
// When a static show last lifted a mood; the cooldown runs from it.
inline constexpr Name ENTERTAINERS_START_TIME_VARIABLE_NAME = "entertainer_start_time";

// A variable of the entertainer himself.
inline constexpr Name ENTERTAINERS_INITIAL_POSITION_VARIABLE_NAME = "entertainers_initial_position";

// What an entertainer plays and says. A name left out is skipped.
struct EntertainerAct {
  Name work_frame_animation_name;
  Name fail_frame_animation_name;
  Name idle_frame_animation_name;
  Name move_frame_animation_name;
  Name work_particle_animation_name;
  Name fail_particle_animation_name;
  bool movement_allowed = true;
  StringArray text_keys_table;
};

void prepareEntertainer(Name map_object_data_name, Name map_object_id, const EntertainerAct& act);

namespace entertainers {

void load();

void setup();
// `allow_movement`: a walking entertainer; `loc_keys_array`: the phrases he may say.
void setEntertainer(const Object& map_object, Name work_frame_animation_name,
                    Name fail_frame_animation_name, Name idle_frame_animation_name,
                    Name move_frame_animation_name, Name work_particle_animation_name,
                    Name fail_particle_animation_name, bool allow_movement = true,
                    const StringArray& loc_keys_array = {});
// None when there is none.
Object getEntertainer();

// To be called on every update of play.
void update();

// A static entertainer has rested enough for another show.
bool isReady();

// For the two activation units.

// Logs a missing set-up, once, and gives false then.
bool _checkSetUp();
// The ids of the tables' objects that were armed.
StringArray _disarmTables();
// A group's leader who waits for his food or eats it.
bool _isAudience(const Customer& guest);
// These three are for the entertainer's own steps.
void _startShow();
// Gives the length of the fail animation; none when he has no such animation.
std::optional<double> _startRefusal();
void _stopAnimations();

}  // namespace entertainers
}  // namespace kalira
