// Fixed table sizes of a document beyond those both programs share
// (shared/codes.h). The tables never grow: every count read from a file is
// checked against these before it is used as an index.
#pragma once

#include "shared/codes.h"

namespace qdx::data {

constexpr int kBlockTableSlots = 21;      // slots 0..19 in use, slot 20 exists
constexpr int kCatalogueSlots = 21;       // shapes 0..20
constexpr int kPolygonVertices = 119;     // elements 0..118
constexpr int kPolygonVertexLimit = 118;  // elements 0..117 may hold vertices
constexpr int kCaissonPoints = 149;       // elements 0..148
constexpr int kCaissonRoomsMax = 8;
constexpr int kInfillLayers = 9;
constexpr int kSlitGroups = 4;
constexpr int kShapeLayers = 51;
constexpr int kShapePoints = 101;         // points 1..100
constexpr int kShapeSegments = 101;       // segments 1..100
constexpr int kRelatedBlockFlags = 21;    // the first 20 used
constexpr int kLimitStateCases = 13;
constexpr int kLimitStateForces = 11;   // the editor fills 10, a file may hold 11
constexpr int kTrialForceTables = 2;
constexpr int kTrialForces = 11;        // likewise
constexpr int kIntensityCases = 9;        // cases 0..7 in use
constexpr int kIntensityRows = 9;         // rows 0..8
constexpr int kPeakEntries = 11;          // 10 used
constexpr int kStudySlots = 9;            // case switches (slot, situation, side)
constexpr int kSituations = 3;
constexpr int kSides = 3;
constexpr int kWaterLevelPatterns = 6;

// The format version every document file is written in.
constexpr int kCurrentFormatVersion = 4004;

}  // namespace qdx::data
