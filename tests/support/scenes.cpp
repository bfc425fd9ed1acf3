#include "tests/support/scenes.h"

#include <set>

namespace kalira {
namespace {

String accountOf(const std::vector<event::Line>& lines) {
  String account;
  std::set<String> keys;
  for (const event::Line& line : lines) {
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
    EXPECT_EQ(music_stopped ? map->playlist : "", day.finish_playlist);
    return;
  }
  ADD_FAILURE() << "the finish prepares no map";
}

bool playUntilLine(Play& play, Phase phase, std::size_t index) {
  return play.playUntil([&] { return play.linesOf(phase).size() > index; });
}

}  // namespace kalira
