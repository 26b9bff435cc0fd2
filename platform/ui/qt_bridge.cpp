/*
 * Converts between the layer's plain values and Qt's: palette colours, ARGB pictures, fonts,
 * pointer shapes, and the keys, modifiers and buttons of Qt events as VB codes and masks. Nothing
 * is kept between calls, and pictures cross as copies, so neither side points into the other's
 * pixels.
 */
#include "platform/ui/qt_bridge.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qdx::ui {

Color qb_color(int n) {
  static constexpr std::array<Color, 16> table = {
      rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),
      rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0),   rgb(192, 192, 192),
      rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),     rgb(0, 255, 255),
      rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255)};
  // An index outside 0..15 gives black instead of reading past the table: qb_color(12) is rgb(255,
  // 0, 0), while qb_color(16) is kBlack.
  if (n < 0 || n >= 16) return kBlack;
  return table[static_cast<size_t>(n)];
}

QImage to_qimage(const Picture& p) {
  // A pixel vector shorter than width times height (6 values for 3 x 2) gives a null image, so the
  // wrapper below never reads past it.
  if (p.empty() || p.argb.size() < static_cast<size_t>(p.width) * static_cast<size_t>(p.height)) return {};
  QImage img(reinterpret_cast<const uchar*>(p.argb.data()), p.width, p.height, p.width * 4,
             QImage::Format_ARGB32);
  // The wrapper only borrows the vector's memory, at 4 bytes per pixel in each row; copy() gives
  // the result its own pixels, so it outlives p.
  return img.copy();
}

Picture from_qimage(const QImage& in) {
  Picture p;
  if (in.isNull()) return p;
  // After the conversion every pixel is one 32-bit ARGB value, so each scan line is copied as
  // uint32_t to offset y times width.
  QImage img = in.convertToFormat(QImage::Format_ARGB32);
  p.width = img.width();
  p.height = img.height();
  p.argb.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    std::copy(row, row + p.width, p.argb.begin() + static_cast<ptrdiff_t>(y) * p.width);
  }
  return p;
}

Picture Picture::from_file(const std::string& path) {
  QImage img;
  if (!img.load(qs(path))) return {};
  return from_qimage(img);
}

QString font_family(const std::string& face) {
  // Fixed-pitch faces keep a fixed pitch; the proportional ones and any
  // unknown name use the proportional CJK face.
  if (face == "ＭＳ ゴシック" || face == "MS Gothic") return "Noto Sans Mono CJK JP";
  if (face == "ＭＳ 明朝" || face == "ＭＳ Ｐ明朝" || face == "MS Mincho") return "Noto Serif CJK JP";
  return "Noto Sans CJK JP";
}

QFont to_qfont(const Font& f) {
  // The size below is in points at 96 per inch, with 9 points when none is set: 9 points give 12
  // pixels, 10 points give 13, and the result is never under 1.
  QFont q(font_family(f.name));
  // In pixels at 96 per inch, as twips are (15 to the pixel): the text keeps
  // its size against the controls whatever the display's own setting.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround((f.size > 0 ? f.size : 9) * 96 / 72))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

QCursor to_qcursor(Pointer p) {
  switch (p) {
    case Pointer::Cross: return QCursor(Qt::CrossCursor);
    case Pointer::IBeam: return QCursor(Qt::IBeamCursor);
    case Pointer::Hourglass: return QCursor(Qt::WaitCursor);
    case Pointer::SizeAll: return QCursor(Qt::SizeAllCursor);
    case Pointer::UpArrow: return QCursor(Qt::UpArrowCursor);
    case Pointer::Hand: return QCursor(Qt::PointingHandCursor);
    case Pointer::No: return QCursor(Qt::ForbiddenCursor);
    default: return QCursor(Qt::ArrowCursor);
  }
}

int vb_key_code(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same ASCII codes
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  // F1..F12 map onto consecutive codes from 112: F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    // Any other key keeps only the low 16 bits of its Qt code.
    default: return k & 0xFFFF;
  }
}

int vb_key_ascii(const QKeyEvent& e) {
  // These keys get their control codes here because the check below rejects every character under
  // 32.
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  QString t = e.text();
  if (t.size() != 1) return 0;
  ushort u = t.at(0).unicode();
  return u >= 32 && u < 127 ? u : 0;  // IME text is not a key stroke
}

// Each modifier sets its own bit, so Shift+Ctrl gives kShiftMask | kCtrlMask; any other modifier
// adds nothing.
int shift_mask(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= kShiftMask;
  if (m & Qt::ControlModifier) s |= kCtrlMask;
  if (m & Qt::AltModifier) s |= kAltMask;
  return s;
}

int button_mask(Qt::MouseButtons b) {
  int m = 0;
  if (b & Qt::LeftButton) m |= kLeftButton;
  if (b & Qt::RightButton) m |= kRightButton;
  if (b & Qt::MiddleButton) m |= kMiddleButton;
  return m;
}

}  // namespace qdx::ui
