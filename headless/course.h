// A level's course: start cutscene, tutorial, play, finish cutscene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "headless/content.h"
#include "headless/events.h"
#include "headless/scene/script.h"

namespace headless {

enum class Phase { Start, Tutorial, Play, Finish, Over };

class Course {
 public:
  void begin(const LevelData& level);
  // The cutscene's steps, the hooks, and then the way on to the next phase.
  void advance(double seconds);
  void skipCutscene();
  void prepareMap(std::string_view area);

  // A list that a cutscene's step queues on an idle object starts before the cutscene's next step.
  void noteWoken(osprel::MapObject& object);
  void runWokenBy(const Script& script) {
    if (&script == &director_ && !woken_.empty()) runWoken();
  }

  Phase phase() const { return phase_; }
  bool isInCutscene() const { return phase_ != Phase::Play && phase_ != Phase::Over; }
  // A skipped finish is being run through, unseen and within one update.
  bool isHurrying() const { return hurrying_; }
  bool isLevelStarted() const { return level_started_; }
  const LevelData& level() const { return *level_; }
  // Known once the day has ended.
  const std::optional<event::Result>& result() const { return result_; }
  // When the level has waited beyond all reason: which list waits, and at which step.
  std::optional<event::Fault> stall() const;

 private:
  // False when the level has no such unit, or the story is left out.
  bool hasCutscene(std::string_view name) const;
  void beginCutscene(Phase phase, std::string_view name);
  void endCutscene();
  void beginPlay();
  bool isDayOver();
  void endDay();
  void prepare(std::string_view area, bool for_play);
  void makePlaylistPending();
  void runWoken();

  const LevelData* level_ = nullptr;
  Phase phase_ = Phase::Over;
  bool level_started_ = false;
  std::optional<event::Result> result_;

  Script director_;
  bool hurrying_ = false;
  bool director_has_run_ = false;
  bool prepared_for_play_ = false;  // by the cutscene that is running
  double time_on_step_ = 0;
  std::vector<Handle<osprel::MapObject>> woken_;
};

// As the task's flags in the game state have it.
TaskOutcome taskOutcome();

}  // namespace headless
