// The cleaner. A table that a group has eaten at turns dirty and stays closed until the player
// clicks it and the cleaner, the heroine or a helper, has been there. The plates are the record of
// each table's state; everything else is in map variables.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Name CLEANERS_DISH_SUFFIX = "_dish_";
inline constexpr Name CLEANERS_DISH_EMPTY_IMAGE_PATH = "game.objects/plate_empty";
inline constexpr Name CLEANERS_DISH_FULL_IMAGE_PATH = "game.objects/plate_full";
inline constexpr Name CLEANERS_DISH_DIRTY_IMAGE_PATH = "game.objects/plate_dirty";
inline constexpr Name CLEANERS_INDICATOR_SUFFIX = "_cleaner_indicator";
inline constexpr Name CLEANERS_STARTING_NODE_ID = "cleaner_starting_node";
// A table is dirty while this is its activation unit.
inline constexpr Name CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH =
    "../../lib/generic_scripts/clean_queue_activate";
inline constexpr Name CLEANER_PLAYER_CLEANING_FRAME_ANIMATION = "KaliraChefCleaningTableU_Player";
inline constexpr Name CLEANER_PLAYER_CLEANING_IDLE_ANIMATON_NAME = "KaliraChefIdle_Player";
inline constexpr double CLEANERS_CLEAN_TIME = 1.5;
inline constexpr double CLEANERS_WALK_SPEED = 2;

// Map variables.
inline constexpr Name CLEANERS_VALID_VARIABLE_NAME = "cleaners_valid";
inline constexpr Name CLEANERS_MAP_OBJECT_ID_VARIABLE_NAME = "cleaners_map_object_id";
inline constexpr Name CLEANERS_QUEUE_NAMES_VARIABLE_NAME = "cleaners_queue_names";
// A level sets this one to stop the cleaning and the idling for a while.
inline constexpr Name CLEANERS_INTERPRETER_LOCKED_VARIABLE_NAME = "cleaner_interpreter_locked";
// True from the end of a cleaning until the walk back is queued.
inline constexpr Name CLEANERS_RETURN_TO_INITIAL_POSITION_VARIABLE_NAME =
    "cleaner_returned_to_initial_position";
inline constexpr Name CLEANERS_IDLING_VARIABLE_NAME = "cleaners_idling";
inline constexpr Name CLEANERS_IDLING_START_TIME_VARIABLE_NAME = "cleaners_idling_start_time";
inline constexpr Name CLEANERS_WORK_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "cleaners_work_frame_animation_name";
inline constexpr Name CLEANERS_FAIL_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "cleaners_fail_frame_animation_name";
inline constexpr Name CLEANERS_IDLE_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "cleaners_idle_frame_animation_name";
inline constexpr Name CLEANERS_MOVE_FRAME_ANIMATION_NAME_VARIABLE_NAME =
    "cleaners_move_frame_animation_name";

// A variable of the cleaner himself.
inline constexpr Name CLEANERS_INITIAL_POSITION_VARIABLE_NAME = "cleaners_initial_position";

// Sets the cleaner up for the tables that have an indicator. With the player's id, she cleans.
void prepareCleaner(Name map_object_data_name, Name map_object_id, Name work_animation_name,
                    Name fail_animation_name, Name idle_frame_animation_name = "",
                    Name move_frame_animation_name = "");

namespace cleaners {

void load();

// With no names, the tables stay those named before, or else all of the map's.
void setup(const std::optional<StringArray>& queue_names = {});
void setCleaner(const Object& map_object, Name work_frame_animation_name,
                Name fail_frame_animation_name, Name idle_frame_animation_name,
                Name move_frame_animation_name);
Object getCleaner();
std::vector<Table> getQueues();

// To be called on every update of play.
void update();

// Whether the helper is set up and sound. Logs a missing set-up, once.
bool _checkValid();
// Seats count from 0. The first plate is hidden while the table is free.
Object getDish(const Table& table, int seat);
Object getIndicator(const Table& table);
void hideDishes(const Table& table);

}  // namespace cleaners
}  // namespace kalira
