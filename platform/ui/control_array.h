// VB control arrays: txt_gm1(i) with one event handler taking the index.
//   ControlArray<TextBox> txt_gm1;
//   txt_gm1.on(&TextBox::on_change, [this](int i) { ... });
//   txt_gm1.add(0, frame).move(...);
// A handler bound with on() applies to the elements added before and after.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qdx::ui {

template <class T>
class ControlArray {
 public:
  ControlArray() = default;
  explicit ControlArray(std::string name) : name_(std::move(name)) {}

  // Creates element `i` with the given constructor arguments.
  template <class... Args>
  T& add(int i, Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    p->name = name_;
    p->index = i;
    T& ref = *p;
    items_[i] = std::move(p);
    for (auto& bind : binders_) bind(ref, i);
    return ref;
  }

  T& operator()(int i) { return at(i); }
  const T& operator()(int i) const { return at(i); }
  T& at(int i) {
    auto it = items_.find(i);
    if (it == items_.end()) throw std::out_of_range(name_ + ": no element " + std::to_string(i));
    return *it->second;
  }
  const T& at(int i) const { return const_cast<ControlArray*>(this)->at(i); }
  bool exists(int i) const { return items_.count(i) != 0; }
  void remove(int i) { items_.erase(i); }
  int count() const { return static_cast<int>(items_.size()); }
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  std::vector<int> indices() const {
    std::vector<int> out;
    for (auto& [i, p] : items_) out.push_back(i);
    return out;
  }

  // Binds an event member of every element to one handler that gets the
  // element's index first, then the event's own arguments.
  template <class Event, class Owner, class Handler>
  void on(Event Owner::*member, Handler handler) {
    auto bind = [member, handler](T& item, int i) {
      static_cast<Owner&>(item).*member = [handler, i](auto&&... a) {
        handler(i, std::forward<decltype(a)>(a)...);
      };
    };
    for (auto& [i, p] : items_) bind(*p, i);
    binders_.push_back(bind);
  }

 private:
  std::string name_;
  std::map<int, std::unique_ptr<T>> items_;
  std::vector<std::function<void(T&, int)>> binders_;
};

}  // namespace qdx::ui
