// The geometry check the windows' tests run (inside_window.h): it names a
// control past its window's or its frame's edge and a caption its control
// cannot show whole, and nothing in a window where everything fits.
#include "platform/ui/tests/inside_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_test_environment.h"

namespace qdx::ui {
namespace {

// A 9-point Gothic full-width character is one em, 12 pixels wide; a line
// box is 12 pixels high.
const Font kGothic{"ＭＳ ゴシック", 9};
const char* const kTenWide = "あいうえおかきくけこ";  // 120 pixels

TEST(InsideWindow, NamesWhatRunsPastAnEdgeOrCutsItsCaption) {
  Form f;
  f.resize(6000, 4500);  // 400 x 300 pixels
  Frame frame(f, "枠");
  frame.move(150, 150, 3000, 1500);  // (10,10) 200 x 100
  Label fits(frame, kTenWide);
  fits.set_font(kGothic);
  fits.move(150, 300, 1800, 180);  // 120 pixels of text in 120
  CommandButton past_frame(frame, "");
  past_frame.move(2400, 600, 900, 300);  // (170,50) 60 x 20: 20 past the frame's right edge
  Label narrow(f, kTenWide);
  narrow.set_font(kGothic);
  narrow.move(150, 2100, 1500, 180);  // 100 pixels for 120
  Label wrapped(f, kTenWide);
  wrapped.set_font(kGothic);
  wrapped.set_word_wrap(true);
  wrapped.move(150, 2700, 600, 180);  // 40 pixels a line: three lines of 3, one of 1, in 12 pixels
  CommandButton past_window(f, "");
  past_window.move(5700, 3900, 900, 300);  // (380,260) 60 x 20: 40 past the right edge
  const std::vector<std::string> found = testing::controls_outside(f);
  const std::vector<std::string> expected{
      "QPushButton (170,50)-(230,70) past the right edge by 20 of QGroupBox \"枠\" (10,10)-(210,110)",
      "QLabel \"あいうえおかきくけこ\" (10,140)-(110,152) text cut at the side by 20",
      "QLabel \"あいうえおかきくけこ\" (10,180)-(50,192) text cut at the bottom by 30",
      "QPushButton (380,260)-(440,280) past the right edge by 40 of the window",
  };
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace qdx::ui
