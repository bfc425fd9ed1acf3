// Typed variables, which the game state, the map and every map object hold by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace osprel {

using Bool = bool;
using Int = int;
using Float = double;
using String = std::string;
using StringArray = std::vector<std::string>;
using mesora::Position2;

struct AnyVariable : Referent {
  std::string name;
};

// `Type` is one of the six kinds above.
template <class Type>
struct Variable final : AnyVariable {
  Type value{};
};

class VariableHolder {
 public:
  // A new variable with an empty value. None when the name is taken; that one keeps its value.
  template <class Type>
  Handle<Variable<Type>> createVariable(std::string_view name) {
    if (find(name)) return {};
    return add<Type>(name);
  }

  // None when there is no such variable. Asking for the wrong kind is a fault.
  template <class Type>
  Handle<Variable<Type>> getVariable(std::string_view name) const {
    AnyVariable* found = find(name);
    if (!found) return {};
    return typed<Type>(*found);
  }

  // The value of a variable that is created on first use.
  template <class Type>
  Type& variable(std::string_view name) {
    AnyVariable* found = find(name);
    return (found ? typed<Type>(*found) : add<Type>(name)).value;
  }

  // The value of a variable, or the empty value when there is none. Creates nothing.
  template <class Type>
  Type valueOf(std::string_view name) const {
    AnyVariable* found = find(name);
    return found ? typed<Type>(*found).value : Type{};
  }

  bool hasVariable(std::string_view name) const { return find(name) != nullptr; }

  // In the order of their creation.
  const std::vector<std::unique_ptr<AnyVariable>>& variables() const { return variables_; }

 private:
  AnyVariable* find(std::string_view name) const {
    for (const auto& variable : variables_) {
      if (variable->name == name) return variable.get();
    }
    return nullptr;
  }

  template <class Type>
  Variable<Type>& add(std::string_view name) {
    variables_.push_back(std::make_unique<Variable<Type>>());
    variables_.back()->name = name;
    return static_cast<Variable<Type>&>(*variables_.back());
  }

  template <class Type>
  static Variable<Type>& typed(AnyVariable& variable) {
    if (typeid(variable) != typeid(Variable<Type>)) {
      raiseFault("the variable '" + variable.name + "' is of another kind");
    }
    return static_cast<Variable<Type>&>(variable);
  }

  std::vector<std::unique_ptr<AnyVariable>> variables_;
};

}  // namespace osprel
