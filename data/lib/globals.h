// All of the game's globals. The handles empty themselves when their map goes, and the start-up
// units set the rest, so each game begins afresh.
#pragma once

#include <initializer_list>

#include "data/lib/prelude.h"

namespace kalira {

// A global that names a map object. The staging words read it when their step runs, not when their
// list is built.
class Role : public Object {
 public:
  constexpr Role() = default;
  Role(const Role&) = delete;
  Role& operator=(const Role& other) { return *this = Object(other); }
  Role& operator=(const Object& object) {
    Object::operator=(object);
    return *this;
  }
};

inline Handle<osprel::Map> MAP;
inline Role PLAYER;
inline Layer LAYER_OBJECTS, LAYER_HOME;

// The cast. A second look of a character has its own global, so that both can be on a map.
inline Role KALIRA, KALIRAD, KALIRAO, CARLOS, EMILY, JENNIFER, TOPSY, RICHARD, PHILIPPE, JAMES,
    SOPHIE, PETER, PETERC, HOUSEKEEPER, LUIGI, MOREY, MOREYSR, QUIERNO, TONY, DOROTHEA, STEVE,
    STEVES, ALLISON, DJ;

// Walk-ons.
inline Role LAWYER1, LAWYER2, LAWYER3, MAN0, MAN1, MAN2, MAN3, MAN4, WOMAN0, WOMAN1, WOMAN2, WOMAN3,
    TEEN0, TEEN1, TEEN2;

// Slots for special images; `special` is the one that createSpecial made last.
inline Role SPECIAL0, SPECIAL1, SPECIAL2, SPECIAL3, SPECIAL4, special;

// The library's settings. They outlast a level.
inline int CLEANERS_IDLING_ANIMATION_INTERVAL = 0;  // seconds, drawn once for a game
inline double ENTERTAINERS_CYCLE_INTERVAL = 0;      // a static entertainer's cooldown
inline int task_indicators_remembered = 0;
inline bool task_outcome_due = false;  // the task ended in this update

// Points MAP, PLAYER and the layers at the map that is being prepared.
void bindMapGlobals();

struct CastEntry {
  Role& role;
  Name id;
};

// Points each global at the object of its id, or at none.
void bindCast(std::initializer_list<CastEntry> cast);

}  // namespace kalira
