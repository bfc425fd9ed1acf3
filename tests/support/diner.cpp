/*
 * Builds the small restaurant that tests play in, from the fixture's content and the units that a
 * test brings. The game is one static table of plain functions, so its scripts reach the test's
 * units through a variable of this file, which the Diner's constructor fills before it begins the
 * level. The guest functions then play a visit up to a known state, and the file helpers serve
 * tests that need a folder on disk.
 */
#include "tests/support/diner.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "data/lib/library.h"

namespace kalira {
namespace {

// One set for the whole program: a new Diner replaces the units of the one before. They outlive
// the Diner, so lambdas that refer to a test's locals must not run after it.
DinerUnits current_units;

// Loaded once and kept for all tests. Menus and sounds are the game's own, the rest is the
// fixture's.
const headless::Content& dinerContent() {
  static const headless::Content content = [] {
    headless::Content diner = headless::Content::load(KALIRA_FIXTURE);
    diner.menus = gameContent().menus;
    diner.sounds = gameContent().sounds;
    return diner;
  }();
  return content;
}

}  // namespace

const osprel::Game& dinerGame() {
  const auto init = [] {
    // The script also passes here when no level is started, and a test may bring no init; both
    // cases do nothing.
    if (gameState().isLevelStarted() && current_units.init) current_units.init();
  };
  static const osprel::Game game{
      .start_up = startUpUnits(),
      .shared = sharedUnits(),
      .areas = {{"diner",
                 {{
                     {"scripts/default", bindMapGlobals},
                     {"scripts/init", +init},
                     {"scripts/activate", +[] { current_units.activate(); }},
                     {"diner_quiet/start", +[] { return current_units.start(); }},
                 }}}},
  };
  return game;
}

Diner::Diner(DinerUnits units, Name level, headless::Profile start_profile)
    : Play(dinerContent(), dinerGame(), {.story = bool(units.start)}, std::move(start_profile)) {
  // The story option above is read from the units before they are moved away here. They must be in
  // place before the level begins, because its init runs them.
  current_units = std::move(units);
  begin(level);
}

Customer Diner::seat(const String& id, Name queue, const StringArray& order) {
  MAP->createCustomers({id}, {"Guest"}, LAYER_OBJECTS, engine.stage().restaurant.findQueue(queue),
                       order);
  Customer guest = customer(id);
  // Gives him 30 s. If he takes longer the test is marked as failed but goes on with the guest as
  // he is.
  EXPECT_TRUE(until([&] { return guest->getCurrentState() == State::WaitingForServe; }, 30));
  return guest;
}

void Diner::dineAt(Name table) {
  // The table's name is part of the id, so guests at two tables do not clash.
  const Customer guest = seat(concat("guest_at_", table), table);
  // She fetches the soup first and then takes it to his table; it is what seat() orders by
  // default.
  send("soup");
  send(guest->queue->activation_object->id);
  EXPECT_TRUE(until([&] { return guest->getCurrentState() == State::WaitingForCheckout; }, 30));
}

Scratch::Scratch() {
  String pattern = std::filesystem::temp_directory_path() / "kalira-XXXXXX";
  // mkdtemp replaces the X's in the string itself and makes the folder, so the name is taken from
  // the pattern only afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  folder_ = pattern;
}

Scratch::~Scratch() { std::filesystem::remove_all(folder_); }

// A file that cannot be opened reads as an empty string.
String readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const std::filesystem::path& file, Name text) {
  // Replaces what the file held. The stream is a temporary, so the text is written out before the
  // function returns.
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace kalira
