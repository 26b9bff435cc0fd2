// engine/check_list: the input check list, its section printers and the
// cells they share, and the partial-factor list and anchor table that the
// design-conditions report (engine/drawings) prints too. May include
// engine/run, engine/report, the tables of engine/input, platform/ and
// shared/.
//
// The input check list "入力データチェックリスト": every value the engine read,
// printed before the first calculation so that the input of a run can be
// checked against its results. The section printers write free text into
// "CHKLIST.TMP", one section after another, each opened by a line beginning
// with "@"; each section then becomes a form "CHKLST%d.PFM" of its own, and
// the report "%02dCHKLST.PDT" shows the forms in turn, followed by the wall
// composition and, when asked for, the partial factors and the anchors.
#pragma once

#include "engine/run/run.h"

namespace qdx::engine {

// The three passes below, in order. A file that cannot be created or opened
// ends the run with its message (status -1).
void make_chklist(const Run& run);

// Creates "CHKLIST.TMP" and lets every section printer append its lines.
void write_chklist_tmp(const Run& run);
// Reads "CHKLIST.TMP" and writes "CHKCNT.TMP": the number of text lines of
// each section, marker lines not counted, one "%d" line per section.
void count_chklist_sections(const Run& run);
// Reads "CHKCNT.TMP" and "CHKLIST.TMP", writes the forms "CHKLST0.PFM", … and
// the report.
void write_chklst_pdt(const Run& run);

}  // namespace qdx::engine
