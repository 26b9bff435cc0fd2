// The page the viewer lays reports out on: A4 portrait, measured in twips
// (1/20 point) so that every font and position is a whole or nearly whole
// number on screen, in PDF and on paper alike.
#pragma once

namespace qdx::view {

constexpr double kPageWidth = 11906;   // 210 mm
constexpr double kPageHeight = 16838;  // 297 mm
constexpr double kBodyLeft = 1020;     // 18 mm margins
constexpr double kBodyRight = kPageWidth - 1020;
constexpr double kBodyWidth = kBodyRight - kBodyLeft;
constexpr double kBodyTop = 1080;
constexpr double kBodyBottom = kPageHeight - 1000;
constexpr double kBodyHeight = kBodyBottom - kBodyTop;

// The running head above the body and the page number below it.
constexpr double kRunningHeadBaseline = 760;
constexpr double kRunningHeadRule = 860;
constexpr double kPageNumberBaseline = kPageHeight - 560;

// Forms and text pages: a fixed-pitch font of 9 pt, one column per CP932
// byte (half its em), 13 pt from line to line.
constexpr double kGridFontSize = 180;
constexpr double kGridColumnWidth = kGridFontSize / 2;
constexpr double kGridLineHeight = 260;
constexpr int kGridColumns = static_cast<int>(kBodyWidth / kGridColumnWidth);

// Drawings: one drawing unit is 0.05 mm, so that a sheet of 4200 units is
// the width of the paper; a wider drawing is made smaller to fit the body.
constexpr double kTwipsPerDrawingUnit = 1440.0 / 25.4 * 0.05;
constexpr int kSheetWidthUnits = 4200;

}  // namespace qdx::view
