/*
 * Lets a level be played through lines of text. Each call of obeyNext reads one line, checks the
 * command and the number of its arguments, then prints something or hands a click to the engine's
 * input. An accepted click, next and skip are followed by one update, and wait by as many as its
 * time needs; look and help pass no time. The scene is read from the global engine, while time
 * passes only through the update callback that the owner gives.
 */
#include "app/console.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "app/trace.h"
#include "app/transcript.h"

namespace app {
namespace {

using headless::engine;
using osprel::StringArray;
using State = tabora::Customer::State;

// At 1000 updates a second, the most that --fps allows, this makes 1e9 updates.
constexpr double LONGEST_WAIT = 1e6;
constexpr std::size_t LONGEST_ECHO = 60;

constexpr std::string_view HELP =
    "look          the clock, score, task, tray, customers and what can be clicked\n"
    "click ID      click a map object or a button\n"
    "next          close the bubble, or click nowhere\n"
    "skip          skip the cutscene or the tutorial\n"
    "wait SECONDS  let time pass, until the level ends or the game needs you\n"
    "help          this list\n"
    "quit          leave the game\n";

// Makes input fit to be echoed in a message. At most 60 bytes are kept, and each one outside
// printable ASCII becomes a question mark, so a two-byte UTF-8 letter shows as two.
std::string quoted(std::string text) {
  if (text.size() > LONGEST_ECHO) text = text.substr(0, LONGEST_ECHO) + "...";
  std::replace_if(
      text.begin(), text.end(), [](char letter) { return letter < ' ' || letter > '~'; }, '?');
  return "'" + text + "'";
}

std::string joined(const StringArray& words, std::string_view separator = ", ") {
  std::string text;
  for (const std::string& word : words) text.append(text.empty() ? "" : separator).append(word);
  return text;
}

// There is no default case, so a compiler can warn when a new state is left out. Leaving drops
// through to the last line.
std::string doingOf(const tabora::Customer& customer) {
  switch (customer.getCurrentState()) {
    case State::WaitingThinking: return "has yet to order";
    case State::WaitingForServe: return "wants " + joined(customer.current_order_names);
    case State::Consuming: return "eats";
    case State::WaitingNeutral: return "is between orders";
    case State::WaitingForCheckout: return customer.isCheckedOut() ? "has paid" : "wants to pay";
    case State::Leaving: break;
  }
  return "leaves";
}

// Followers are only counted here, since look gives them no line of their own. A queue without an
// object to click is told by its name.
std::string describe(const tabora::Customer& customer) {
  std::string text = customer.id;
  if (!customer.followers.empty())
    text += " and " + std::to_string(customer.followers.size()) + " more";
  if (const auto& queue = customer.queue) {
    text += " at " + (queue->activation_object ? queue->activation_object->id
                                               : "the line " + queue->data_name);
  }
  return text + ", mood " + std::to_string(customer.mood) + ", " + doingOf(customer);
}

// The first state that holds decides the text, so burnt food is told before ready food, and that
// before food still being made. Only a station in none of these states is described by what it
// could do.
std::string describe(const headless::Station& station) {
  if (station.isOverprocessed()) return "has burnt " + station.product + "; click to clear";
  if (station.isProcessed()) return "has " + station.product + " ready";
  if (station.isProcessing()) return "is making " + station.product;
  if (station.isProcessor()) {
    const std::string dishes = joined(engine().stage().restaurant.kitchen.offer({station.id}));
    const std::string text = dishes.empty() ? "makes nothing today" : "makes " + dishes;
    return station.contents.empty() ? text : text + "; holds " + joined(station.contents);
  }
  if (station.refilled) return "refills " + station.refilled->id;
  std::string text = station.fed       ? "puts " + station.item_name + " into " + station.fed->id
                     : station.cooks() ? "makes " + station.item_name
                                       : "gives " + station.item_name;
  if (station.max_stock_count > 0) text += ", " + std::to_string(station.stock_count) + " left";
  return text;
}

// Stations get a line each; the rest share one.
void listClickables(std::ostream& out) {
  StringArray others;
  StringArray clouds;
  for (const auto& object : engine().stage().getMapObjects()) {
    const bool points = object->image_name.ends_with("/cloud_exclamation") ||
                        object->image_name.ends_with("/arrow_bubble");
    // This comes before the click test, so a visible pointer is shown even when it takes no click
    // itself.
    if (points && object->visible) clouds.push_back(object->id);
    if (!engine().input.takesClick(*object)) continue;
    if (const auto station = object.as<headless::Station>()) {
      out << "station   " << station->id << ' ' << describe(*station) << '\n';
    } else {
      const bool dirty = object->activation_script.ends_with("/clean_queue_activate");
      others.push_back(object->id + (dirty ? " (dirty)" : ""));
    }
  }
  for (const auto& button : engine().screen->buttons()) {
    if (engine().input.takesClick(*button)) others.push_back(button->id);
  }
  if (!clouds.empty()) out << "showing   " << joined(clouds) << '\n';
  out << "click     " << (others.empty() ? "nothing else" : joined(others)) << '\n';
}

// When several of these hold, an open line is told before an awaited object, the same precedence
// that the built-in player gives them. When none holds, nothing is printed.
void tellWhatIsAwaited(std::ostream& out) {
  const headless::Input& input = engine().input;
  if (const auto* line = input.openLine()) {
    out << "waiting   for next, to close " << line->key << '\n';
  } else if (const auto object = input.awaitedObject()) {
    out << "waiting   for click " << object->id << '\n';
  } else if (input.isAnyClickAwaited()) {
    out << "waiting   for next, a click anywhere\n";
  }
}

}  // namespace

Console::Console(std::istream& in, std::ostream& out, std::ostream& errors,
                 std::function<bool()> update, std::function<void()> on_look)
    : in_(in),
      out_(out),
      errors_(errors),
      update_(std::move(update)),
      on_look_(std::move(on_look)) {}

bool Console::obeyNext() {
  // Whoever drives the game through a pipe must see the last answer before the next line is
  // awaited.
  out_.flush();
  std::string line;
  if (!std::getline(in_, line)) return false;
  std::istringstream stream(line);
  const StringArray words{std::istream_iterator<std::string>(stream), {}};
  if (words.empty()) return true;

  const std::string& command = words.front();
  const bool takes_argument = command == "click" || command == "wait";
  if (!takes_argument && !table::has({"look", "next", "skip", "help", "quit"}, command)) {
    complain("there is no command " + quoted(command) + "; try help");
  } else if (words.size() != (takes_argument ? 2U : 1U)) {
    complain(command + (takes_argument ? " takes one argument" : " takes no argument") +
             "; try help");
  } else if (command == "quit") {
    return false;
  } else if (command == "help") {
    out_ << HELP;
  } else if (command == "look") {
    look();
  } else if (command == "click") {
    click(words[1]);
  } else if (command == "wait") {
    wait(words[1]);
  } else {
    // Only next and skip are left here. The result of the update is not needed, as the caller
    // checks before each command whether the level is over.
    command == "next" ? engine().input.next() : engine().input.skip();
    update_();
  }
  return true;
}

void Console::look() {
  const osprel::GameState& state = engine().state;
  out_ << state.level_name << ": " << nameOf(engine().course.phase()) << ", clock "
       << clockText(state.time) << " of " << clockText(state.level.time_limit) << ", score "
       << state.score << " / " << state.level.scores.front() << ", task "
       << nameOf(headless::taskOutcome()) << '\n';
  StringArray tray;
  for (const auto& item : state.items) tray.push_back(item->name);
  out_ << "tray      " << (tray.empty() ? "empty" : joined(tray)) << " (holds "
       << state.inventory_limit << ")\n";
  for (const auto& customer : state.map->customers) {
    if (!customer->isFollower()) out_ << "customer  " << describe(*customer) << '\n';
  }
  listClickables(out_);
  tellWhatIsAwaited(out_);
  on_look_();
}

void Console::click(const std::string& id) {
  if (!engine().input.knows(id)) return complain("there is no " + quoted(id) + " here; try look");
  // Such a click is reported but still passed on, and an update still follows.
  if (!engine().input.takesClick(id) && !engine().input.isAnyClickAwaited()) {
    complain(quoted(id) + " takes no click now");
  }
  engine().input.click(id);
  update_();
}

void Console::wait(const std::string& seconds) {
  char* end = nullptr;
  const double time = std::strtod(seconds.c_str(), &end);
  // The whole word must be a number: with "5s", end stops before the last letter. The range test
  // is negated so that "nan", which strtod accepts, is refused too.
  if (end != seconds.data() + seconds.size() || !(time >= 0 && time <= LONGEST_WAIT)) {
    return complain("wait takes a number of seconds from 0 to 1000000, not " + quoted(seconds));
  }
  // Seconds become whole updates: 0.5 at 60 updates a second is 30, and 0.001 rounds to none.
  for (auto left = std::llround(time * engine().options.fps); left > 0; --left) {
    if (engine().input.isPlayerNeeded()) return tellWhatIsAwaited(out_);
    const bool was_open = !engine().course.result();
    // Stops at the update that first brings a result. A wait begun after that goes on until the
    // update gives false, the time is up or the player is needed.
    if (!update_() || (was_open && engine().course.result())) return;
  }
}

void Console::complain(const std::string& text) {
  // Pending output goes first, so that the two streams keep their order when they share a
  // terminal.
  out_.flush();
  errors_ << "error: " << text << '\n';
}

}  // namespace app
