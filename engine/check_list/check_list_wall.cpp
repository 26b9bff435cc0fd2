// The wall composition of the check list, written straight into the report:
// one group of form and field lines per block, in the order of the block
// letters, then the data of every catalogue shape that a block uses.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/check_list/check_list_sections.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Block-type codes as stored in block_type; listed_type passes over any code outside this set.
constexpr int kBlockPolygon = 0, kBlockRectangle = 1, kBlockCaisson = 2, kBlockCellular = 3;
constexpr int kBlockAbsorber = 4, kBlockCatalogue = 8;
constexpr int kWideRooms = 5;  // from this many rooms across, the eight-room forms

// Opens a report form by converting the form name with sj, wrapping it in a form line of the given
// layout and writing it.
void put_form(std::FILE* f, int layout, const char* form) { report::put_report_line(f, report::form_line(layout, sj(form))); }

// The unit-weight class as the forms print it; nothing for a class not set.
const char* weight_symbol(int weight_class) {
  // Indexed by weight_class 0..3; negative or larger classes fall to the empty string below.
  static const char* const kSymbols[] = {"γ$SRC$Z", "γ$SNC$Z", "γ$SSAND$Z", "γ$Setc$Z"};
  return weight_class >= 0 && weight_class < 4 ? sj(kSymbols[weight_class]) : "";
}

// Lines kept together for a block, without the heading of the first block.
int keep_count(const BlockRecord& b) {
  switch (b.block_type) {
    // A polygon takes seven fixed lines plus one form per three vertices, rounded up: 7 points
    // give (7+2)/3 = 3 forms, 10 lines.
    case kBlockPolygon: return (b.polygon.point_count + 2) / 3 + 7;
    case kBlockRectangle: return 8;
    case kBlockAbsorber: return 9;
    case kBlockCatalogue: return 8;
    default: break;
  }
  // Caisson and cellular blocks take one line per room index plus 11, then the infill lines, which
  // on the wide forms count two per layer. Example: rooms_x 3, rooms_y 2 and two fill layers give
  // 3 + 11 + 2 + 2 = 18, and a cellular block adds one for its closing note.
  const CaissonPart& c = b.caisson;
  int n = std::max(c.rooms_x, c.rooms_y) + 11;
  n += c.rooms_x < kWideRooms ? 2 + c.fill_layers : 3 + 2 * c.fill_layers;
  if (b.block_type == kBlockCellular) ++n;
  return n;
}

// Writes the weights, reference point and lengths on form IB00. The vertices follow three to a
// form, each vertex taking three fields (number, X, Y) numbered 00 to 08 within the form.
void put_polygon(std::FILE* f, const PolygonPart& p) {
  put_form(f, 0, "MHM_IB00.PFM");
  text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n", p.gamma_sat, p.gamma_wet, p.gamma_sub);
  text_printf(f, "04  %8.3f\n05  %8.3f\n", p.ref_x, p.ref_y);
  text_printf(f, "06  %7.3f\n07  %7.3f\n", p.weight_length, p.metre_length);
  text_printf(f, "08  %s\n", weight_symbol(p.weight_class));
  // Capped at kPolygonVertices so the vertex arrays are never read past their size.
  const int count = std::min(p.point_count, kPolygonVertices);
  for (int i = 0; i < count; i += 3) {
    put_form(f, 0, "MHM_IB01.PFM");
    for (int j = 0; j < 3; ++j) {
      const int field = 3 * j;
      // Fields past the last vertex get hyphens: 4 points give two forms, the second holding
      // vertex 4 and two hyphen groups.
      if (i + j < count)
        text_printf(f, "%02d  %2d\n%02d  %8.3f\n%02d  %8.3f\n", field, i + j + 1, field + 1, p.vertex_x[i + j],
                    field + 2, p.vertex_y[i + j]);
      else
        text_printf(f, "%02d  -\n%02d  -----\n%02d  -----\n", field, field + 1, field + 2);
    }
  }
}

// A rectangle shares the polygon record but prints only its first vertex, along with the lengths,
// reference point and weights.
void put_rectangle(std::FILE* f, const PolygonPart& p) {
  put_form(f, 0, "MHM_IB02.PFM");
  text_printf(f, "01  %8.3f\n02  %8.3f\n", p.vertex_x[0], p.vertex_y[0]);
  text_printf(f, "03  %8.3f\n04  %8.3f\n", p.weight_length, p.metre_length);
  text_printf(f, "05  %8.3f\n06  %8.3f\n", p.ref_x, p.ref_y);
  text_printf(f, "07  %7.3f\n08  %7.3f\n09  %7.3f\n", p.gamma_sat, p.gamma_wet, p.gamma_sub);
  text_printf(f, "10  %s\n", weight_symbol(p.weight_class));
}

void put_absorber(std::FILE* f, const AbsorberPart& a) {
  put_form(f, 0, "MHM_IB03.PFM");
  text_printf(f, "02  %9.3f\n03  %8.3f\n", a.weight, a.volume);
  text_printf(f, "04  %8.3f\n05  %8.3f\n06  %8.3f\n", a.size_b, a.size_h, a.size_l);
  text_printf(f, "07  %4.2f\n", a.kept_slope);
  text_printf(f, "08  %8.3f\n09  %8.3f\n", a.gx, a.gy);
  text_printf(f, "10  %8.3f\n11  %8.3f\n", a.gamma_wet, a.gamma_sub);
  text_printf(f, "12  %8.3f\n13  %8.3f\n", a.ref_x, a.bottom);
  text_printf(f, "15  %s\n", weight_symbol(a.weight_class));
}

// The block's volume and centroid sit in the fields the reader keeps for it.
void put_catalogue_block(std::FILE* f, const LayeredAbsorberPart& a) {
  put_form(f, 0, "MHM_IB04.PFM");
  text_printf(f, "03  %8.3f\n", a.kept_real);
  text_printf(f, "04  %8.3f\n05  %8.3f\n06  %8.3f\n", a.size_b, a.size_h, a.size_l);
  // Fields 08 and 09 hold the centroid relative to the block's reference: a centroid at (12.5,
  // -3.0) with ref_x 10 and bottom -5 prints 2.5 and 2.0.
  text_printf(f, "08  %8.3f\n09  %8.3f\n", a.kept_centroid[0] - a.ref_x, a.kept_centroid[1] - a.bottom);
  text_printf(f, "10  %8.3f\n", a.gamma_wet);
  text_printf(f, "12  %8.3f\n13  %8.3f\n", a.ref_x, a.bottom);
  // orientation 0 prints the first direction text; any other value prints the second.
  text_printf(f, "%s\n", sj(a.orientation == 0 ? "14  左向き" : "14  右向き"));
  text_printf(f, "15  %s\n", weight_symbol(a.weight_class));
}

// Kinds 1 to 4 each have their own field-02 text; every other kind, 0 included, gets the default
// one.
const char* footing_text(int kind) {
  switch (kind) {
    case 1: return "02  水平形状、両側";
    case 2: return "02  台形形状、両側";
    case 3: return "02  水平形状、片側";
    case 4: return "02  台形形状、片側";
    default: return "02  フーチングなし";
  }
}

// A dimension, or hyphens where the member is absent.
void put_dimension(std::FILE* f, int field, double value) {
  // Zero, negative and tiny values below 0.0001 all count as absent.
  if (value < 0.0001)
    text_printf(f, "%02d  ------\n", field);
  else
    text_printf(f, "%02d  %6.3f\n", field, value);
}

// Writes the room sizes on form IB06, one form per room index, with the width across in field 00
// and the length in field 01. Only room 0's form carries the label.
void put_rooms(std::FILE* f, const CaissonPart& c) {
  put_form(f, 0, "MHM_IB06.PFM");
  text_printf(f, "00  室寸法  %6.3f\n01  室寸法  %6.3f\n", c.room_width[0], c.room_length[0]);
  // Runs to the larger room count, capped at kRooms, and the shorter direction prints hyphens.
  // With rooms_x 3 and rooms_y 2, room index 2 shows its width and a hyphenated length.
  const int rooms = std::min(std::max(c.rooms_x, c.rooms_y), kRooms);
  for (int r = 1; r < rooms; ++r) {
    put_form(f, 0, "MHM_IB06.PFM");
    if (r < c.rooms_x)
      text_printf(f, "00          %6.3f\n", c.room_width[r]);
    else
      text_printf(f, "00          ------\n");
    if (r < c.rooms_y)
      text_printf(f, "01          %6.3f\n", c.room_length[r]);
    else
      text_printf(f, "01          ------\n");
  }
}

// The field-06 line differs between the single-thickness and per-room forms, so the caller passes
// its format whole.
void put_layer_values(std::FILE* f, const CaissonPart& c, int k, const char* pullout_format) {
  text_printf(f, "01  %-16s\n", c.fill_name[k].c_str());
  text_printf(f, "02  %6.3f\n03  %6.3f\n04  %6.3f\n", c.fill_gamma_sat[k], c.fill_gamma_wet[k], c.fill_gamma_sub[k]);
  text_printf(f, "05  %s\n", weight_symbol(c.fill_class[k]));
  text_printf(f, pullout_format, c.fill_pullout[k]);
}

void put_infill(std::FILE* f, const CaissonPart& c, bool cellular) {
  // Capped at kFillLayers; with no layers, not even the infill heading is written.
  const int layers = std::min(c.fill_layers, kFillLayers);
  if (layers <= 0) return;
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00     中詰め材\n");
  // Writes one thickness per layer when fill_option is 0, or 1 with a single room across. This
  // uses the pair IB09/IB10, or IB20/IB21 for cellular blocks, and prints only
  // fill_thickness[k][0].
  if (c.fill_option == 0 || (c.fill_option == 1 && c.rooms_x == 1)) {
    put_form(f, 0, cellular ? "MHM_IB20.PFM" : "MHM_IB09.PFM");
    for (int k = 0; k < layers; ++k) {
      put_form(f, 0, cellular ? "MHM_IB21.PFM" : "MHM_IB10.PFM");
      text_printf(f, "10  %6.3f\n", c.fill_thickness[k][0]);
      put_layer_values(f, c, k, "06  %1d\n");
    }
    return;
  }
  const bool wide = c.rooms_x >= kWideRooms;
  const int base = cellular ? 18 : 7;
  // Per-room forms are numbered by the room count: a caisson with 3 rooms across uses IB13 for the
  // header and IB14 per layer, and a cellular block with 2 uses IB22 and IB23. From kWideRooms on,
  // the numbers stay at base + 10 and base + 11.
  const int header_form = wide ? base + 10 : 2 * c.rooms_x + base;
  const std::string layer_form = text::sj_format("MHM_IB%02d.PFM", wide ? base + 11 : 2 * c.rooms_x + base + 1);
  report::put_report_line(f, report::form_line(0, text::sj_format("MHM_IB%02d.PFM", header_form)));
  for (int k = 0; k < layers; ++k) {
    report::put_report_line(f, report::form_line(0, layer_form));
    put_layer_values(f, c, k, "06  %1d  \n");
    // Wide forms always hold kRooms thickness fields, with hyphens beyond rooms_x. Narrower forms
    // get exactly rooms_x fields. Both start at field 10.
    const int room_fields = wide ? kRooms : std::max(c.rooms_x, 0);
    for (int r = 0; r < room_fields; ++r) {
      if (r < c.rooms_x)
        text_printf(f, "%02d  %6.3f\n", 10 + r, c.fill_thickness[k][r]);
      else
        text_printf(f, "%02d  ---\n", 10 + r);
    }
  }
}

void put_caisson(std::FILE* f, const BlockRecord& b) {
  const CaissonPart& c = b.caisson;
  put_form(f, 0, "MHM_IB05.PFM");
  text_printf(f, "%s\n", sj(footing_text(c.footing_kind)));
  text_printf(f, "03  %7.3f\n04  %7.3f\n", c.gamma_wet, c.gamma_sub);
  // Order matters: element i goes to field 5 + i, so width is field 05 and footing_haunch field
  // 15.
  const double dimensions[] = {c.width,  c.side_wall_thickness, c.partition_thickness_x, c.length,
                               c.end_wall_thickness, c.partition_thickness_y, c.height, c.slab_thickness,
                               c.footing_length, c.footing_height, c.footing_haunch};
  for (int i = 0; i < 11; ++i) put_dimension(f, 5 + i, dimensions[i]);
  text_printf(f, "16  %3d\n17  %3d\n", c.rooms_x, c.rooms_y);
  text_printf(f, "20  %8.3f\n21  %8.3f\n", c.ref_x, c.ref_y);
  text_printf(f, "22  %6.3f\n", c.haunch);
  text_printf(f, "23  %s\n", weight_symbol(c.weight_class));
  // A metre length within 0.0001 of zero falls back to the caisson length.
  text_printf(f, "24  %6.3f\n", std::fabs(c.metre_length) < 0.0001 ? c.length : c.metre_length);
  put_rooms(f, c);
  const bool cellular = b.block_type == kBlockCellular;
  put_infill(f, c, cellular);
  // Only cellular blocks end with the note on the pull-out switch values.
  if (!cellular) return;
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする\n");
}

// Caisson and cellular blocks share the caisson name; polygon, rectangle and any other type use
// the polygon record's name.
const std::string& block_name(const BlockRecord& b) {
  switch (b.block_type) {
    case kBlockCaisson:
    case kBlockCellular: return b.caisson.name;
    case kBlockAbsorber: return b.absorber.name;
    case kBlockCatalogue: return b.layered.name;
    default: return b.polygon.name;
  }
}

bool listed_type(int type) {
  return type == kBlockPolygon || type == kBlockRectangle || type == kBlockCaisson || type == kBlockCellular ||
         type == kBlockAbsorber || type == kBlockCatalogue;
}

// Writes the keep count, then the section heading for the first block only (adding its two lines
// to the count). The block's letter and name follow, then the part printer for its type.
void put_block(std::FILE* f, const BlockRecord& b, int label, bool first) {
  text_printf(f, "$R  %2d\n", keep_count(b) + (first ? 2 : 0));
  if (first) {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00  【壁体構成】\n");
  }
  put_form(f, 0, "2行.PFM");
  // Label 0 prints A, 1 prints B, and so on.
  text_printf(f, "01     %cブロック 《%s》\n", static_cast<char>('A' + label), block_name(b).c_str());
  switch (b.block_type) {
    case kBlockPolygon: put_polygon(f, b.polygon); break;
    case kBlockRectangle: put_rectangle(f, b.polygon); break;
    case kBlockAbsorber: put_absorber(f, b.absorber); break;
    case kBlockCatalogue: put_catalogue_block(f, b.layered); break;
    default: put_caisson(f, b); break;
  }
}

void put_shape_layers(std::FILE* f, const AbsorberShape& s) {
  // Gx columns are printed only when x_table is 1.
  const bool gx_column = s.x_table == 1;
  put_form(f, 0, "2行.PFM");
  text_printf(f, "00     層別体積\n");
  if (s.x_table == 0)
    text_printf(f, "01      No  高さ(m)   ⊿V       V          No  高さ(m)   ⊿V       V\n");
  else
    text_printf(f, "01      No  高さ(m)   ⊿V       V       Gx         No  高さ(m)   ⊿V       V       Gx\n");
  const int count = std::min(s.layer_count, kShapeLayers);
  // Two layers per line; an odd count pads the right half of the last line with dashes, so 5
  // layers give lines (1,2), (3,4), (5,--).
  for (int i = 0; i < count; i += 2) {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00      %2d  %6.3f  %6.3f  %7.3f", i + 1, s.layer_level[i], s.layer_area[i], s.layer_volume[i]);
    if (gx_column) text_printf(f, "  %6.3f", s.layer_gx[i]);
    if (i + 1 < count) {
      text_printf(f, "        %2d  %6.3f  %6.3f  %7.3f", i + 2, s.layer_level[i + 1], s.layer_area[i + 1],
                  s.layer_volume[i + 1]);
      if (gx_column) text_printf(f, "  %6.3f", s.layer_gx[i + 1]);
    } else {
      text_printf(f, "        --    ----    ----     ----");
      if (gx_column) text_printf(f, "    ----");
    }
    text_printf(f, "\n");
  }
}

// Points and segments are numbered from 1.
void put_shape_points(std::FILE* f, const AbsorberShape& s) {
  put_form(f, 0, "3行.PFM");
  text_printf(f, "01     構成点座標\n");
  text_printf(f, "02      No      X        Y        No      X        Y        No      X        Y\n");
  // Point arrays are read from index 1, so the count is capped at kShapePoints - 1 to keep the
  // last index in bounds. Three points go on each line: 5 points give (1,2,3) and (4,5,--).
  const int count = std::min(s.point_count, kShapePoints - 1);
  for (int i = 1; i <= count; i += 3) {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00      %2d  %7.3f  %7.3f", i, s.point_x[i], s.point_y[i]);
    for (int j = i + 1; j <= i + 2; ++j) {
      if (j <= count)
        text_printf(f, "      %2d  %7.3f  %7.3f", j, s.point_x[j], s.point_y[j]);
      else
        text_printf(f, "      --    -----    -----");
    }
    text_printf(f, "\n");
  }
}

void put_shape_segments(std::FILE* f, const AbsorberShape& s) {
  put_form(f, 0, "3行.PFM");
  text_printf(f, "01     構成線分\n");
  text_printf(f, "02      No   Ps   Pe       No   Ps   Pe       No   Ps   Pe       No   Ps   Pe\n");
  // Segments share the 1-based indexing and the cap, four to a line.
  const int count = std::min(s.segment_count, kShapePoints - 1);
  for (int i = 1; i <= count; i += 4) {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00      %2d %4d %4d", i, s.segment_from[i], s.segment_to[i]);
    for (int j = i + 1; j <= i + 3; ++j) {
      if (j <= count)
        text_printf(f, "       %2d %4d %4d", j, s.segment_from[j], s.segment_to[j]);
      else
        text_printf(f, "       --  ---  ---");
    }
    text_printf(f, "\n");
  }
}

// The first shape puts the catalogue heading into the layout-1 form and opens a second form for
// its name; later shapes write their name into the layout-1 form directly.
void put_shape(std::FILE* f, const AbsorberShape& s, bool first) {
  put_form(f, 1, "2行.PFM");
  if (first) {
    text_printf(f, "00  【直立消波ブロック諸元】\n");
    put_form(f, 0, "2行.PFM");
  }
  text_printf(f, "00     名称[%s]\n01     種別[%s]\n", s.name.c_str(), s.kind.c_str());
  put_form(f, 0, "5行.PFM");
  text_printf(f, "00     幅  :%7.3f (m)        重心位置 X %6.3f (m)\n", s.size_b, s.gx);
  text_printf(f, "01     奥行:%7.3f (m)                 Y %6.3f (m)\n", s.size_l, s.gy);
  text_printf(f, "02     高さ:%7.3f (m)        重心位置 X Sw %s\n", s.size_h,
              sj(s.x_table == 0 ? "  各層一定" : "  層毎に設定"));
  text_printf(f, "03     体積:%7.3f (m$U3$Z)\n", s.volume);
  put_shape_layers(f, s);
  put_shape_points(f, s);
  put_shape_segments(f, s);
}

// Only catalogue blocks refer to a shape, through shape_index; every slot is checked, whatever its
// label.
bool shape_used(const BlockTable& t, int shape) {
  for (const BlockRecord& b : t.block)
    if (b.block_type == kBlockCatalogue && b.layered.shape_index == shape) return true;
  return false;
}

}  // namespace

void put_chk_hekitai(const Run& run, std::FILE* f) {
  const BlockTable& t = run.blocks;
  bool first = true;
  // The outer loop runs over letters and the inner over slots, so blocks print in letter order and
  // slots sharing a label print in slot order. A slot whose label lies outside 0..kBlockSlots-1
  // never prints.
  for (int label = 0; label < kBlockSlots; ++label)
    for (int slot = 0; slot < kBlockSlots; ++slot) {
      const BlockRecord& b = t.block[slot];
      if (!listed_type(b.block_type) || t.block_label_no[slot] != label) continue;
      put_block(f, b, label, first);
      // first drops after the first printed block, so the heading appears once however many slots
      // are skipped before it.
      first = false;
    }
  bool first_shape = true;
  // Shapes print in catalogue order, capped at kAbsorberShapes, and only those a catalogue block
  // uses; the heading goes with the first one printed.
  const int shapes = std::min(t.absorber_shape_count, kAbsorberShapes);
  for (int c = 0; c < shapes; ++c) {
    if (!shape_used(t, c)) continue;
    put_shape(f, t.shape[c], first_shape);
    first_shape = false;
  }
}

}  // namespace qdx::engine
