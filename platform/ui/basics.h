// The units, colours, fonts and key codes the screens are written in: twips
// for positions and sizes, VB colour numbers, VB mouse-button and shift
// masks. Nothing here needs Qt.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace qdx::ui {

// 1 twip = 1/15 pixel: the screens keep the twips of their design and the
// layer turns them into pixels at the widget.
constexpr int kTwipsPerPixel = 15;
inline int to_pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double to_twips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }

// Colours as VB numbers: &H00BBGGRR.
using Color = uint32_t;
constexpr Color rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red_of(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int green_of(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue_of(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// The 16 standard colours, QBColor(0..15); out of range gives black.
Color qb_color(int n);
constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kGreen = rgb(0, 255, 0);
constexpr Color kBlue = rgb(0, 0, 255);
constexpr Color kYellow = rgb(255, 255, 0);
constexpr Color kMagenta = rgb(255, 0, 255);
constexpr Color kCyan = rgb(0, 255, 255);
constexpr Color kButtonFace = rgb(240, 240, 240);

// A font by its specified face name ("ＭＳ ゴシック", "ＭＳ Ｐゴシック",
// "ＭＳ 明朝", "ＭＳ Ｐ明朝"); the layer maps the names to installed fonts.
struct Font {
  std::string name = "ＭＳ Ｐゴシック";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Mouse buttons and shift keys of mouse and key events (VB masks).
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Text alignment of labels, text boxes and grid columns.
enum class Align { Left, Right, Center };

// A picture held in memory: 32-bit ARGB pixels, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
  bool empty() const { return width <= 0 || height <= 0; }
  // Reads a BMP, PNG, ICO or JPEG file; empty when unreadable.
  static Picture from_file(const std::string& path);
};

// Mouse pointers a screen may ask for.
enum class Pointer { Default, Arrow, Cross, IBeam, Hourglass, SizeAll, UpArrow, Hand, No };

}  // namespace qdx::ui
