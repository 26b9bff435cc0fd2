// The three result files of a trial beside the run base ("_TURES",
// "_TUTRL", "_TUBSP" + ".CSV"), their ".BAK" copies kept before each run,
// the deletion of a stopped run's partial files and the restore of the
// copies. Plain code: messages go to a sink.
#pragma once

#include <string>

#include "main/datastore/message_sink.h"

namespace qdx::trial {

inline constexpr const char* kTrialSuffixes[] = {"_TURES", "_TUTRL", "_TUBSP"};

// funFileChk: 1 no such file, 0 it can be opened for reading, 2 it exists
// but cannot be opened. Linux has no lock that denies other programs read
// access, so a file another program holds open still gives 0.
int funFileChk(const std::string& path);

// funTrialBackup: 0 no trial file existed, 1 at least one was copied to its
// ".BAK", 2 a file could not be read or copied (the message names it; the
// copies made before it stay, the later files are not looked at).
int funTrialBackup(const std::string& run_base, data::MessageSink& messages);

// subTrialKill: deletes the ".CSV" files that can be opened; a deletion that
// fails names the file in a message.
void subTrialKill(const std::string& run_base, data::MessageSink& messages);

// subTrialRestore: copies each readable ".BAK" back onto its ".CSV"; a copy
// that fails names the file in a message. The ".BAK" files stay.
void subTrialRestore(const std::string& run_base, data::MessageSink& messages);

}  // namespace qdx::trial
