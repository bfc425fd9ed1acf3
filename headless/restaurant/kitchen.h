// The stations of a map, and what can be made with them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/restaurant.h"
#include "headless/content.h"

namespace headless {

class Station : public tabora::Station {
 public:
  enum class Phase { Empty, Processing, Processed, Overprocessed };

  explicit Station(const StationData& station_data);

  void advance(double seconds);

  bool isProcessor() const { return data.item.empty(); }
  bool cooks() const { return isProcessor() || data.process_time > 0; }
  // Its item can be taken, or set cooking, as far as stock and cooldown go.
  bool isStocked() const;
  // The next use puts something on the tray.
  bool fillsTray() const;
  bool canBeUsed() const;
  void use();

  // For a processor: with this one more ingredient it is still on the way to a dish.
  bool accepts(const std::string& ingredient) const;

  const StationData& data;
  Handle<Station> fed;       // the processor that its item goes into
  Handle<Station> refilled;  // the station whose stock it fills up
  std::vector<const ItemData*> recipes;
  StringArray contents;  // the ingredients that a processor has so far
  std::string product;
  Phase phase = Phase::Empty;
  bool prepared = false;

 private:
  void receive(const std::string& ingredient);
  void enter(Phase next);

  double time_in_phase_ = 0;
  double cooldown_left_ = 0;
};

// What a recipe still lacks when `contents` are in; none when they do not belong in it.
std::optional<StringArray> missingFrom(const tabora::Item& recipe, const StringArray& contents);

class Kitchen {
 public:
  void add(Station& station) { stations_.emplace_back(station); }
  // Joins the stations up and gives each its unlocked variant.
  void open();
  void advance(double seconds);
  void forgetRemoved();

  // What the named stations can make, as far as they and those that feed them are shown.
  StringArray offer(const StringArray& menu) const;
  // The shown station whose item goes into the processor; none without one.
  Handle<Station> feederOf(const Station& processor, const std::string& ingredient) const;

  std::vector<const tabora::ItemSet*> itemSets() const;
  void limitVariants(const tabora::ItemSet& set, const std::vector<int>& indices);

  const std::vector<Handle<Station>>& stations() const { return stations_; }

 private:
  std::vector<Handle<Station>> stations_;
};

}  // namespace headless
