// The table of operations a behaviour class lets others call by name (messages, invokes, animation events,
// UI bindings), with the argument conversions those calls rely on.
#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/log.h"
#include "platform/core/message_arg.h"
#include "platform/core/warn_once.h"

namespace platform {

class Behaviour;
class GameObject;

struct Operation {
  std::string_view name;
  // Calls the operation on `self` with `arg` converted to its parameter type; `name` names a started
  // coroutine.
  void (*call)(Behaviour& self, const MessageArg& arg, std::string_view name);
};

class OperationTable {
 public:
  // `base` lets a derived behaviour class extend the table of the class it derives from.
  OperationTable(std::initializer_list<Operation> ops, const OperationTable* base = nullptr)
      : ops_(ops), base_(base) {}

  const Operation* Find(std::string_view name) const {
    for (const Operation& op : ops_) {
      if (op.name == name) return &op;
    }
    return base_ ? base_->Find(name) : nullptr;
  }

 private:
  std::vector<Operation> ops_;
  const OperationTable* base_;
};

namespace detail {

void StartCoroutineFromOperation(Behaviour& self, Coroutine coroutine, std::string_view name);

template <class M>
struct MethodTraits;
template <class C, class R>
struct MethodTraits<R (C::*)()> {
  using Class = C;
  using Result = R;
  using Param = void;
};
template <class C, class R, class P>
struct MethodTraits<R (C::*)(P)> {
  using Class = C;
  using Result = R;
  using Param = P;
};

// Numbers convert to the receiver's number type (2.0 reaches an int as 2); a missing argument gives the
// parameter's default value, as animation events do. An argument that cannot convert is warned about once
// per operation `name` and argument kind.
template <class P>
std::decay_t<P> ConvertArg(const MessageArg& arg, std::string_view name = {}) {
  using T = std::decay_t<P>;
  if constexpr (std::is_same_v<T, bool>) {
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    if (auto* f = std::get_if<float>(&arg)) return *f != 0.0f;
    return false;
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T> || std::is_enum_v<T>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<T>(*i);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<T>(*f);
    // UI controls carry their number as text ("2").
    if constexpr (std::is_integral_v<T>) {
      if (auto* s = std::get_if<std::string_view>(&arg)) {
        T value{};
        const auto [end, error] = std::from_chars(s->data(), s->data() + s->size(), value);
        if (error == std::errc{} && end == s->data() + s->size() && !s->empty()) return value;
      }
    }
    if (!std::holds_alternative<std::monostate>(arg)) {
      WarnOnce("argument", name, static_cast<int>(arg.index()),
               [&] { return "Message argument is not a number (" + std::string(name) + ")"; });
    }
    return T{};
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    if (auto* s = std::get_if<std::string_view>(&arg)) return *s;
    return {};
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string_view>(&arg)) return std::string(*s);
    return {};
  } else if constexpr (std::is_same_v<T, Transform*>) {
    if (auto* t = std::get_if<Transform*>(&arg)) return *t;
    return nullptr;
  } else {
    static_assert(sizeof(T) == 0, "unsupported operation parameter type");
  }
}

}  // namespace detail

// Builds a table entry for member function `Method`: `Op<&Pet::ShowObj>("ShowObj")`.
template <auto Method>
Operation Op(std::string_view name) {
  using Traits = detail::MethodTraits<decltype(Method)>;
  using C = typename Traits::Class;
  using R = typename Traits::Result;
  using P = typename Traits::Param;
  return Operation{name, [](Behaviour& self, const MessageArg& arg, std::string_view opName) {
                     C& target = static_cast<C&>(self);
                     if constexpr (std::is_same_v<R, Coroutine>) {
                       if constexpr (std::is_void_v<P>) {
                         detail::StartCoroutineFromOperation(self, (target.*Method)(), opName);
                       } else {
                         detail::StartCoroutineFromOperation(
                             self, (target.*Method)(detail::ConvertArg<P>(arg, opName)), opName);
                       }
                     } else if constexpr (std::is_void_v<P>) {
                       (target.*Method)();
                     } else {
                       (target.*Method)(detail::ConvertArg<P>(arg, opName));
                     }
                   }};
}

}  // namespace platform

// `PLATFORM_OP(Pet, ShowObj)` is `platform::Op<&Pet::ShowObj>("ShowObj")`.
#define PLATFORM_OP(Class, Method) ::platform::Op<&Class::Method>(#Method)
