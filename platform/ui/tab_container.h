// The tabbed container (VB SSTab): a row of sub-tabs over one page per
// sub-tab. Controls are placed on page(i) in the container's coordinates
// (the tab row included, as in VB). Setting the open sub-tab, by the user or
// by code, fires on_click with the sub-tab that was open before.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/control.h"

namespace qdx::ui {

class TabContainer : public Container {
 public:
  TabContainer(Container& parent, int tabs);
  ~TabContainer() override;

  int tabs() const;
  void set_tab_caption(int i, const std::string& text);
  std::string tab_caption(int i) const;
  void set_tab_visible(int i, bool on);
  bool tab_visible(int i) const;
  void set_tab_enabled(int i, bool on);
  bool tab_enabled(int i) const;
  // Opens sub-tab i; fires on_click(previous) when it changes.
  void set_tab(int i);
  int tab() const;
  // Height of the tab row in twips.
  void set_tab_height(double twips);
  double tab_height() const;
  // VB's TabsPerRow with WordWrap: every tab takes 1/n of the row's width
  // and a caption too long for it breaks onto more lines (the row grows).
  // tab_caption keeps returning the caption as set. 0 sizes tabs to their
  // captions (the default).
  void set_tabs_per_row(int n);

  // The page of sub-tab i; only the open one shows.
  Container& page(int i);
  // The open page (children added to the container itself go there).
  QWidget* inner() const override;

  std::function<void(int previous)> on_click;

 private:
  void rewrap();
  struct State;
  std::unique_ptr<State> t_;
};

}  // namespace qdx::ui
