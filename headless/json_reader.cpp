/*
 * Reads a JSON file into one shared tree and hands out views of its values. Each view carries the
 * file's name and its path from the root, so refuse() can say exactly where a problem lies. The
 * accessors check type and range before they convert. Those that take a key and a default build on
 * find(): a missing member gives the default, while a wrong one still throws.
 */
#include "headless/json_reader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace headless {
namespace {

using Json = nlohmann::ordered_json;

constexpr int DEEPEST_NESTING = 16;
constexpr int FARTHEST_PIXEL = 10'000;

std::string range(double min, double max) {
  // A stream leaves out trailing zeros: 0 and 0.5 give "from 0 to 0.5".
  std::ostringstream text;
  text << "from " << min << " to " << max;
  return text.str();
}

}  // namespace

JsonValue JsonValue::read(const std::filesystem::path& file) {
  JsonValue root;
  root.file_ = file.string();
  std::error_code ignored;
  std::ifstream stream;
  // Tested first because on some platforms a directory can be opened as a stream. The error code
  // keeps the test from throwing, so the refusal below names the file.
  if (std::filesystem::is_regular_file(file, ignored)) stream.open(file);
  if (!stream.is_open()) root.refuse("cannot be read");

  // The parser alone would let the second of two equal keys win in silence.
  std::vector<std::set<std::string>> keys;
  // The stack holds one set of keys for each object that is still open, so a key may come back in
  // a nested object but not in the same one. Returning true keeps the parsed value.
  const auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth > DEEPEST_NESTING) root.refuse("is nested too deeply");
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.back().insert(parsed).second) {
      root.refuse(parsed.dump() + " stands twice in one object; remove one");
    }
    return true;
  };
  try {
    root.value_ = std::make_shared<const Json>(Json::parse(stream, watch));
  } catch (const Json::exception& error) {
    const std::string text = error.what();
    // The library's text starts with a bracketed code and a space. Without a space, find gives
    // npos, and adding 1 wraps to 0, which keeps the whole text.
    root.refuse(text.substr(text.find(' ') + 1));  // without the library's error code
  }
  return root;
}

void JsonValue::refuse(const std::string& problem) const {
  // The root has no place, so only the file is named. Deeper down it reads like "file:
  // /guests/2/name: must be a text".
  throw BadInput(file_ + ": " + (place_.empty() ? "" : place_ + ": ") + problem);
}

JsonValue JsonValue::child(const Json& value, const std::string& key) const {
  JsonValue child = *this;
  // Points at the one value but shares ownership of the whole tree, so a child stays valid after
  // the root view is gone.
  child.value_ = {value_, &value};
  child.place_ += "/" + key;
  child.key_ = key;
  return child;
}

bool JsonValue::isFlag() const { return value_->is_boolean(); }

bool JsonValue::isText() const { return value_->is_string(); }

bool JsonValue::flag() const {
  if (!isFlag()) refuse("must be true or false");
  return *value_;
}

std::string JsonValue::text() const {
  if (!isText()) refuse("must be a text");
  return *value_;
}

int JsonValue::whole(int min, int max) const {
  // Goes by how the number is written: 3.0 is refused although its value is whole.
  if (!value_->is_number_integer()) refuse("must be a whole number " + range(min, max));
  // number() checks the range before the cast, so the result fits an int.
  return static_cast<int>(number(min, max));
}

double JsonValue::number(double min, double max) const {
  if (!value_->is_number() || value_->get<double>() < min || value_->get<double>() > max) {
    refuse("must be a number " + range(min, max));
  }
  return *value_;
}

Position2 JsonValue::point() const {
  // The size is checked here because both parts are indexed below. A bad part is reported at its
  // own place, such as "/0" for x.
  if (!value_->is_array() || value_->size() != 2) refuse("must be a point [x, y]");
  const auto parts = elements();
  return {parts[0].whole(-FARTHEST_PIXEL, FARTHEST_PIXEL),
          parts[1].whole(-FARTHEST_PIXEL, FARTHEST_PIXEL)};
}

mesora::Path JsonValue::points() const {
  mesora::Path points;
  for (const JsonValue& element : elements()) points.push_back(element.point());
  return points;
}

StringArray JsonValue::texts() const {
  StringArray texts;
  for (const JsonValue& element : elements()) texts.push_back(element.text());
  return texts;
}

std::vector<JsonValue> JsonValue::elements() const {
  if (!value_->is_array()) refuse("must be a list");
  std::vector<JsonValue> elements;
  for (const Json& value : *value_) {
    // The size before the push is the element's index, so the first one gets the key "0".
    elements.push_back(child(value, std::to_string(elements.size())));
  }
  return elements;
}

std::vector<JsonValue> JsonValue::members() const {
  if (!value_->is_object()) refuse("must be an object");
  std::vector<JsonValue> members;
  // The ordered JSON type keeps the members in the order of the file.
  for (const auto& member : value_->items()) members.push_back(child(member.value(), member.key()));
  return members;
}

void JsonValue::allowOnly(std::initializer_list<std::string_view> keys) const {
  for (const JsonValue& member : members()) {
    if (std::find(keys.begin(), keys.end(), member.key()) != keys.end()) continue;
    std::string known;
    for (const std::string_view key : keys) known.append(known.empty() ? "" : ", ").append(key);
    // Refused on the member, not on the object, so the message leads to the misspelt key itself.
    member.refuse("is unknown here; use one of " + known);
  }
}

std::optional<JsonValue> JsonValue::find(const std::string& key) const {
  if (!value_->is_object()) refuse("must be an object");
  const auto found = value_->find(key);
  // Only an absent key counts as left out. A member set to null is found, and the typed accessors
  // then refuse it.
  if (found == value_->end()) return std::nullopt;
  return child(*found, key);
}

JsonValue JsonValue::operator[](const std::string& key) const {
  auto member = find(key);
  // Refused on the parent, since the missing member has no place of its own.
  if (!member) refuse("lacks \"" + key + "\"; add it");
  return *member;
}

bool JsonValue::flag(const std::string& key) const {
  const auto member = find(key);
  return member && member->flag();
}

std::string JsonValue::text(const std::string& key, const std::string& otherwise) const {
  const auto member = find(key);
  return member ? member->text() : otherwise;
}

int JsonValue::whole(const std::string& key, int min, int max, int otherwise) const {
  const auto member = find(key);
  // The default is not checked against the range, so -1 can mark a missing member even when min is
  // 0.
  return member ? member->whole(min, max) : otherwise;
}

double JsonValue::number(const std::string& key, double min, double max, double otherwise) const {
  const auto member = find(key);
  return member ? member->number(min, max) : otherwise;
}

Position2 JsonValue::point(const std::string& key, Position2 otherwise) const {
  const auto member = find(key);
  return member ? member->point() : otherwise;
}

std::vector<JsonValue> JsonValue::elements(const std::string& key) const {
  const auto member = find(key);
  // A missing list and an empty one look the same to the caller.
  return member ? member->elements() : std::vector<JsonValue>();
}

std::vector<JsonValue> JsonValue::members(const std::string& key) const {
  const auto member = find(key);
  return member ? member->members() : std::vector<JsonValue>();
}

}  // namespace headless
