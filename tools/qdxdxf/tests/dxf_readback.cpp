/*
 * Reads a DXF file through dxflib's event-driven reader into one flat DxfContent. read_dxf first
 * empties the output, then hands a Collector to DL_Dxf::in. dxflib calls the Collector's overrides
 * as it meets each header variable, table entry and entity, and each override appends to the
 * matching member of the shared DxfContent. Lines, layers and texts take their layer, colour,
 * width and line type from getAttributes at the moment of the call. Other entity kinds are kept by
 * name only, in reading order.
 */
#include "tools/qdxdxf/tests/dxf_readback.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <numbers>
#include <utility>
#include <vector>

namespace qdx::testing {
namespace {

// Holds a reference to the caller's DxfContent and must not outlive it. Entity kinds it does not
// override fall to DL_CreationAdapter and are not recorded.
class Collector : public DL_CreationAdapter {
 public:
  explicit Collector(DxfContent& out) : out_(out) {}

  void setVariableString(const std::string& key, const std::string& value, int) override {
    // A key read twice keeps its last value.
    out_.variables[key] = value;
  }
  void addLayer(const DL_LayerData& d) override {
    // getAttributes describes the record being read now, so it is only meaningful inside the
    // callback.
    const DL_Attributes a = getAttributes();
    out_.layers.push_back({d.name, a.getColor(), a.getWidth(), a.getLinetype()});
  }
  // dxflib hands over the dashes of a line type as it reads them, and the
  // line type itself at its end.
  void addLinetype(const DL_LinetypeData& d) override {
    // The collected dashes move into the entry. The clear() after the move puts the moved-from
    // vector back into a known empty state for the next line type.
    out_.line_types.push_back({d.name, d.description, std::move(dashes_)});
    dashes_.clear();
  }
  void addLinetypeDash(double length) override { dashes_.push_back(length); }
  void addTextStyle(const DL_StyleData& d) override { out_.styles.push_back(d.name); }
  void addXDataString(int, const std::string& value) override { out_.xdata_strings.push_back(value); }
  void addLine(const DL_LineData& d) override {
    const DL_Attributes a = getAttributes();
    out_.lines.push_back({a.getLayer(), a.getColor(), a.getWidth(), a.getLinetype(), d.x1, d.y1, d.x2, d.y2});
  }
  void addText(const DL_TextData& d) override {
    // The angle is turned from radians into degrees, so 0.5π becomes 90.
    out_.texts.push_back({getAttributes().getLayer(), d.ipx, d.ipy, d.height, d.xScaleFactor,
                          d.angle * 180.0 / std::numbers::pi, d.text, d.style});
  }
  // Only the kind is noted, so a test can check that no other entity appeared.
  void addPoint(const DL_PointData&) override { out_.other_entities.push_back("POINT"); }
  void addPolyline(const DL_PolylineData&) override { out_.other_entities.push_back("POLYLINE"); }
  void addCircle(const DL_CircleData&) override { out_.other_entities.push_back("CIRCLE"); }
  void addArc(const DL_ArcData&) override { out_.other_entities.push_back("ARC"); }
  void addMText(const DL_MTextData&) override { out_.other_entities.push_back("MTEXT"); }
  void addInsert(const DL_InsertData&) override { out_.other_entities.push_back("INSERT"); }

 private:
  DxfContent& out_;
  std::vector<double> dashes_;
};

}  // namespace

const DxfLayer* DxfContent::layer(const std::string& name) const {
  // Linear search: with two layers of one name, the first read is returned.
  for (const DxfLayer& l : layers)
    if (l.name == name) return &l;
  return nullptr;
}

bool read_dxf(const std::string& path, DxfContent& out) {
  // Reset first so that a reused DxfContent holds only this file. If reading stops partway, out
  // keeps what was collected up to that point.
  out = DxfContent{};
  Collector collector(out);
  DL_Dxf dxf;
  return dxf.in(path, &collector);
}

}  // namespace qdx::testing
