// Drawing a drawing's records on any paint device: lines in their line
// type and pen, texts at their size and angle with sub- and superscripts,
// arrows with their head, arcs counter-clockwise as seen on the sheet,
// circles, and pictures from their files.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <array>

#include "viewer/reader/drawing_file.h"
#include "viewer/reader/report_folder.h"
#include "viewer/reader/work_meter.h"

namespace qdx::view {

// The box a text record takes, in drawing units: from the start of its base
// line along the text (half the character width per column) and up by its
// height, and down by the drop of its subscripts when it has any, turned
// by its angle; the corners in order round the box.
std::array<QPointF, 4> text_box(const DrawingRecord& text);

// The part of the drawing plane to show, in drawing units: with `sheet`,
// the sheet (4200 units wide, as high as the header says) widened to every
// record; otherwise the records alone with a small margin (a form's
// figure in its box).
QRectF drawing_extent(const Drawing& drawing, bool sheet);

// Paints the extent of the drawing into `target` (page units, twips) at one
// scale for both axes, from the target's top left corner. `pictures` finds
// the files of picture records; nullptr shows their frames only. Each
// record is an item of `items`, the painting of a page (work_meter.h), and
// each glyph of a text a part of it: false when the page stopped before the
// last record, or inside one.
bool paint_drawing(QPainter& painter, const Drawing& drawing, const QRectF& extent, const QRectF& target,
                   ResourceFinder* pictures, PagePainting* items = nullptr);

// A framed box with a note, where a drawing or picture is missing; the
// note's size is at most `max_text` (page twips: 10 pt).
void paint_placeholder(QPainter& painter, const QRectF& box, const QString& note, double max_text = 200);
// The size of the note in such a box.
double placeholder_text_size(const QRectF& box, const QString& note, double max_text = 200);

}  // namespace qdx::view
