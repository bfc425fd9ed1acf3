// Reads JSON strictly. Whatever is wrong is reported with its file and its place in it.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "headless/content.h"

namespace headless {

// One value of a file. Every accessor throws BadInput when the value is not what it asks for.
class JsonValue {
 public:
  static JsonValue read(const std::filesystem::path& file);

  [[noreturn]] void refuse(const std::string& problem) const;
  // The name under which its parent holds it.
  const std::string& key() const { return key_; }

  bool isFlag() const;
  bool isText() const;
  bool flag() const;
  std::string text() const;
  int whole(int min, int max) const;
  double number(double min, double max) const;
  Position2 point() const;
  mesora::Path points() const;
  StringArray texts() const;
  std::vector<JsonValue> elements() const;
  std::vector<JsonValue> members() const;

  // Refuses any other member, so that a misspelt one shows.
  void allowOnly(std::initializer_list<std::string_view> keys) const;
  JsonValue operator[](const std::string& key) const;
  std::optional<JsonValue> find(const std::string& key) const;

  // A member that may be left out.
  bool flag(const std::string& key) const;
  std::string text(const std::string& key, const std::string& otherwise = "") const;
  int whole(const std::string& key, int min, int max, int otherwise) const;
  double number(const std::string& key, double min, double max, double otherwise) const;
  Position2 point(const std::string& key, Position2 otherwise) const;
  std::vector<JsonValue> elements(const std::string& key) const;
  std::vector<JsonValue> members(const std::string& key) const;

 private:
  JsonValue child(const nlohmann::ordered_json& value, const std::string& key) const;

  std::shared_ptr<const nlohmann::ordered_json> value_;
  std::string file_;
  std::string place_;
  std::string key_;
};

}  // namespace headless
