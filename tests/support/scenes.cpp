/*
 * Plays levels with their story on and compares the cutscenes with rows of expected values. Line
 * order, music and spoken poses are read from the recorded events once the level has been played
 * out. Places are live state of the objects, so expectArrivals halts the play as the wanted line
 * opens and looks at them there.
 */
#include "tests/support/scenes.h"

#include <algorithm>
#include <map>
#include <set>

namespace kalira {
namespace {

String accountOf(const std::vector<event::Line>& lines) {
  String account;
  std::set<String> keys;
  for (const event::Line& line : lines) {
    // Narration followed by a speaker with the id cat gives "- cat"; the first entry gets no blank
    // before it.
    account += (account.empty() ? "" : " ") + (line.speaker ? line.speaker->id : "-");
    if (line.dy) account += concat("@", *line.dy);
    EXPECT_TRUE(keys.insert(line.key).second) << line.key << " is said twice";
  }
  return account;
}

}  // namespace

void expectScenes(const DayScenes& day) {
  Play play(day.level, WITH_STORY);
  play.playOut();
  EXPECT_EQ(accountOf(play.linesOf(Phase::Start)), day.start);
  EXPECT_EQ(accountOf(play.linesOf(Phase::Finish)), day.finish);

  bool music_stopped = false;
  for (const auto& [phase, happening] : play.events) {
    if (phase != Phase::Finish) continue;
    music_stopped = music_stopped || std::holds_alternative<event::Music>(happening);
    const auto* map = std::get_if<event::Map>(&happening);
    if (!map) continue;
    EXPECT_EQ(map->name, day.finish_map);
    // The map's playlist counts only if a music event came earlier in the finish; otherwise "" is
    // compared, so the row's playlist has to be empty too. The first map settles the check.
    EXPECT_EQ(music_stopped ? map->playlist : "", day.finish_playlist);
    return;
  }
  ADD_FAILURE() << "the finish prepares no map";
}

bool playUntilLine(Play& play, Phase phase, std::size_t index) {
  // Index 2 needs three lines, so play stops after the update that brings the third.
  return play.playUntil([&] { return play.linesOf(phase).size() > index; });
}

void expectArrivals(const std::vector<Arrival>& arrivals) {
  const auto isAtTheSameMoment = [](const Arrival& one, const Arrival& other) {
    return one.level == other.level && one.phase == other.phase && one.line == other.line;
  };
  for (auto first = arrivals.begin(); first != arrivals.end();) {
    // Only neighbouring rows are grouped: moments A, A, B, A make three groups, each played twice.
    // The first row matches itself, so end is always past it.
    const auto end = std::find_if_not(
        first, arrivals.end(), [&](const Arrival& one) { return isAtTheSameMoment(one, *first); });
    for (const double reading_time : {0.0, 10.0}) {
      SCOPED_TRACE(concat(first->level, ", line ", first->line, ", reading for ", reading_time));
      Play play(first->level, WITH_STORY);
      play.reading_time = reading_time;
      ASSERT_TRUE(playUntilLine(play, first->phase, first->line));
      for (auto one = first; one != end; ++one) {
        const Object who = object(one->id);
        ASSERT_TRUE(who) << one->id;
        EXPECT_EQ(who->map_position, one->place) << one->id;
        EXPECT_TRUE(who->visible && !who->isMoving()) << one->id;
        if (!one->pose.empty()) {
          EXPECT_EQ(who->pose, one->pose) << one->id;
        }
      }
    }
    first = end;
  }
}

void expectSpokenPoses(const std::vector<SpokenPose>& lines) {
  // Each level is played once, for all of its rows.
  std::map<std::string, std::map<Phase, std::vector<event::Line>>, std::less<>> lines_of;
  for (const auto& [level, phase, line, pose, expression] : lines) {
    SCOPED_TRACE(concat(level, " ", line));
    if (!lines_of.contains(level)) {
      Play play(level, WITH_STORY);
      play.playOut();
      lines_of[std::string(level)] = {{Phase::Start, play.linesOf(Phase::Start)},
                                      {Phase::Finish, play.linesOf(Phase::Finish)}};
    }
    bool found = false;
    for (const event::Line& said : lines_of.find(level)->second[phase]) {
      if (!said.key.ends_with(concat("_", line))) continue;
      found = true;
      ASSERT_TRUE(said.speaker);
      EXPECT_EQ(said.speaker->pose, pose);
      EXPECT_EQ(said.speaker->expression, expression);
    }
    // Fails when no key matches, and for a phase other than the two stored, whose list is empty.
    EXPECT_TRUE(found);
  }
}

}  // namespace kalira
