// The 204 boxes of the partial-factor editor and the cells of the
// partial-factor table they show: the 15 screen rows of 12 columns
// (Txt_Psf), the five bearing rows of three situations (Txt_PsfS) and the
// nine further factors (Txt_PsfZ), numbered 0 .. 203 in that order. No
// widget: the editor shows and stores texts through these.
#pragma once

#include <array>
#include <string>

#include "main/datastore/conditions.h"

namespace qdx::conditions {

constexpr int kPsfRows = 15;
constexpr int kPsfColumns = 12;  // FactorColumn 1 .. 12
constexpr int kPsfTableBoxes = kPsfRows * kPsfColumns;
constexpr int kPsfBearingBoxes = 15;
constexpr int kPsfFurtherBoxes = 9;
constexpr int kPsfBoxes = kPsfTableBoxes + kPsfBearingBoxes + kPsfFurtherBoxes;

using PsfTexts = std::array<std::string, kPsfBoxes>;

// The cell behind every box, in box order.
std::array<double*, kPsfBoxes> psf_box_cells(data::PartialFactorTable& t);
// Whether box Txt_Psf(12·r + c) of screen row r may be edited.
bool psf_table_box_editable(int r, int c);
// Decimals a table box shows: three in the bias columns (index mod 4 = 2),
// else two; the other boxes show two.
int psf_table_box_decimals(int index);
// subSetPsfText: the value as box `index` of the table shows it.
std::string psf_text(double v, int index);
// subDispPsf: every box's text from the table.
PsfTexts psf_box_texts(data::PartialFactorTable& t);
// funGetPsf: false at the first box whose value (the number its text begins
// with, 0 when none) has a magnitude below 0.0001, and nothing stored.
// Otherwise every box is stored, column 0 of every row becomes 1.0 and the
// dynamic-pressure row takes columns 1 .. 8 of the seismic row.
bool store_psf_boxes(const PsfTexts& texts, data::PartialFactorTable& t);

}  // namespace qdx::conditions
