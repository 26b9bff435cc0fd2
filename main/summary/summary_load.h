// Loading the results summary: the readers of the result files of the last
// run ("QBTRES.DAT", "QBTHSK.DAT", "QBTSBL.DAT") build the table afresh,
// then the values the user typed at the last close come back from
// "QBTMTM.DAT".
#pragma once

#include <string>

#include "main/datastore/message_sink.h"
#include "main/summary/summary_page.h"

namespace qdx::summary {

inline constexpr const char* kResultsMissing = "計算結果ファイル[QBTRES.DAT]が開けません!";
inline constexpr const char* kResultsUnreadable = "計算結果ファイル[QBTRES.DAT]が正しく読めません!";
inline constexpr const char* kEccentricMissing = "偏心傾斜荷重データファイル[QBTHSK.DAT]が開けません!";
inline constexpr const char* kEccentricMismatch = "計算結果データと偏心傾斜荷重データが矛盾しています!";
inline constexpr const char* kStraightSlipMismatch = "計算結果データと直線すべりデータが矛盾しています!";

// The whole load: a fresh table, the names of the run (its "CAL" set, or
// the open document when the set cannot be read), the three readers and the
// restore of the typed values. False when the results could not be read:
// the message has been shown and PageCount is 0, so there is nothing to
// show or write.
bool load_summary(Summary& summary, const std::string& program_folder, data::MessageSink& messages);

// The names of the run: the "CAL" set of the program folder, else the open
// document.
SummaryNames run_names(const std::string& program_folder);

// Empties the table and the state: every number 0, every text empty, both
// patterns of every page -1.
void clear_summary(Summary& summary);

// The readers, in the order of a load. Each shows its own failure.
bool subKekka_in(Summary& summary, const std::string& program_folder, data::MessageSink& messages);
void subHensin_in(Summary& summary, const std::string& program_folder, data::MessageSink& messages);
void subSuberi_in(Summary& summary, const std::string& program_folder, data::MessageSink& messages);

// The failure box of the readers.
void show_failure(data::MessageSink& messages, const std::string& message);

}  // namespace qdx::summary
