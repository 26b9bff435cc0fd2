// The wall blocks on a picture: one routine per kind of block, each with its
// own transform so that other windows draw the blocks on their pictures too,
// and the block with its reference cross and letter on the section picture.
#pragma once

#include "main/datastore/blocks.h"
#include "main/section/section_view.h"

namespace qdx::data {
struct DesignData;
}
namespace qdx::ui {
class PictureBox;
}

namespace qdx::section {

// Colour modes: 0 normal (white outline), 1 highlight (yellow), 2 dimmed
// (grey outline); vertex marks are light red in every mode. A section point
// (x, y) is drawn at x0 + t((x - x_ref) * scale), y0 - t((y - y_ref) * scale),
// t cutting toward zero. The routine does not check the block's kind.
using KindRoutine = void (*)(const data::BlocksData& blocks, int slot, int colour_mode, double scale, double x_ref,
                             double y_ref, double x0, double y0, ui::PictureBox& picture);
void subDrawBlkNin(const data::BlocksData&, int slot, int colour_mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture);
void subDrawBlkKuk(const data::BlocksData&, int slot, int colour_mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture);
void subDrawBlkKsn(const data::BlocksData&, int slot, int colour_mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture);
void subDrawBlkSel(const data::BlocksData&, int slot, int colour_mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture);
void subDrawBlkShb(const data::BlocksData&, int slot, int colour_mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture);
void subDrawBlkShbKt(const data::BlocksData&, int slot, int colour_mode, double scale, double x_ref, double y_ref,
                     double x0, double y0, ui::PictureBox& picture);
// The routine of a BlockType; nullptr for none.
KindRoutine kind_routine(int block_type);

// On the section picture with its view: the reference cross, the letter
// and the outline of one block (nothing for an empty slot).
void subDrawBlk(const SectionView& view, const data::BlocksData& blocks, int slot, int colour_mode,
                ui::PictureBox& picture);
void subDrawBlkNo(const SectionView& view, const data::BlocksData& blocks, int slot, int colour_mode,
                  ui::PictureBox& picture);

// The ground anchor: head rings and the line down to half a metre below the
// wall base at the anchor's angle. Nothing without a registered block; no
// line for a horizontal anchor (0 or 180 degrees), which never reaches a
// level below its head.
void subDrawAnka(const SectionView& view, const data::DesignData& data, ui::PictureBox& picture);

}  // namespace qdx::section
