// Conversions between the layer's plain types and Qt's. Used only inside
// platform/ui and by main/app, never by the screens.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

#include "platform/ui/basics.h"

namespace qdx::ui {

inline QString qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())); }
inline std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

inline QColor to_qcolor(Color c) { return QColor(red_of(c), green_of(c), blue_of(c)); }
inline Color from_qcolor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

QImage to_qimage(const Picture& p);
Picture from_qimage(const QImage& img);

// The installed family that stands in for a specified face name.
QString font_family(const std::string& face);
QFont to_qfont(const Font& f);
QCursor to_qcursor(Pointer p);

// VB key codes (vbKeyReturn 13, vbKeyTab 9, letters as upper-case ASCII,
// vbKeyF1 112, arrows 37..40, vbKeyDelete 46) and KeyAscii of a key event.
int vb_key_code(int qt_key);
int vb_key_ascii(const QKeyEvent& e);
int shift_mask(Qt::KeyboardModifiers m);
int button_mask(Qt::MouseButtons b);

// Makes the grids of a window that has not been shown ready to be drawn (a
// grid makes its frozen heads when it is first shown).
void ready_grids_to_draw(QWidget* window);

// The area of the screen, in pixels, that a window (or the window of
// `widget`) is kept inside: the available area of its screen, or the area a
// test set (set_screen_area, form.h).
QRect screen_area_for(const QWidget* widget);

// The frame round a top-level `window`: as the window system drew it round
// the window once it did, else as it drew it round another window; none
// before any window was framed.
QMargins window_frame(const QWidget* window);

// Moves a top-level `window` as far as it must for its frame to lie inside
// `area`; a frame larger than the area keeps its top left corner inside.
void move_frame_inside(QWidget* window, const QRect& area);

}  // namespace qdx::ui
