// The controls of a block editor that no control array holds (labels,
// frames, lists): the editor owns them for its lifetime. Derived from by the
// editors before their own members, so the controls outlive every array
// whose boxes they contain.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/controls.h"

namespace qdx::blocks {

class OwnedControls {
 protected:
  template <class T, class... A>
  T& part(A&&... args) {
    auto p = std::make_unique<T>(std::forward<A>(args)...);
    T& r = *p;
    parts_.push_back(std::move(p));
    return r;
  }
  // A one-line label of the dialogs' height (255 twips).
  ui::Label& add_label(ui::Container& in, const std::string& text, double x, double y, double w) {
    ui::Label& l = part<ui::Label>(in, text);
    l.move(x, y, w, 255);
    return l;
  }

 private:
  std::vector<std::unique_ptr<ui::Control>> parts_;
};

}  // namespace qdx::blocks
