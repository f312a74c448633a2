#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

/// In a Layout, names the field that is to point at a widget: `FIELD(_txtTitle)`. A vector field gains an element.
#define FIELD(member) ::raxen::kit::Field(#member, member)

/// In a Layout, names the member function that a control calls, with any leading arguments: `HANDLER(OnClickOk)`,
/// `HANDLER(SelectPopup, index)`. The control's value follows them if the function takes it.
#define HANDLER(function, ...)                                                                                        \
  ::raxen::kit::NamedCall(#function,                                                                                  \
                          [=, this](auto... value) -> decltype(this->function(__VA_ARGS__ __VA_OPT__(, ) value...)) { \
                            return this->function(__VA_ARGS__ __VA_OPT__(, ) value...);                               \
                          })

namespace raxen::kit {

/// Where a widget's address is to be stored, and the name by which scripts will find the widget. `{}` binds nothing.
template <class T>
class Field {
 public:
  Field() = default;
  Field(std::string_view name, T*& one) : _name(name), _one(&one) {}
  Field(std::string_view name, std::vector<T*>& many) : _name(name), _many(&many) {}

  /// Without any subscript: all of `_toggles[i]` are "_toggles".
  std::string_view Name() const { return _name.substr(0, _name.find('[')); }

  void Set(T& widget) const {
    if (_one != nullptr) *_one = &widget;
    if (_many != nullptr) _many->push_back(&widget);
  }

 private:
  std::string_view _name;
  T** _one = nullptr;
  std::vector<T*>* _many = nullptr;
};

/// What HANDLER makes.
template <class Call>
struct NamedCall {
  NamedCall(std::string_view name, Call call) : name(name), call(std::move(call)) {}

  std::string_view name;
  Call call;
};

/// What a control calls with its value, and one more name for the control. `{}` calls nothing.
template <class... Value>
struct Handler {
  Handler() = default;

  template <class Call>
  Handler(NamedCall<Call> named) : name(named.name) {
    if constexpr (std::invocable<Call, Value...>) {
      call = std::move(named.call);
    } else {
      call = [ignoring = std::move(named.call)](Value...) { ignoring(); };
    }
  }

  std::string_view name;
  std::function<void(Value...)> call;
};

}  // namespace raxen::kit
