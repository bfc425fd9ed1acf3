// What the rules of any level are written with.
#pragma once

#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/rules/errands.h"
#include "data/lib/rules/task_objects.h"
#include "data/lib/rules/timer.h"
#include "data/lib/util/global_functions.h"
#include "data/lib/util/tasks.h"
