#include "main/datastore/data_set_files.h"

#include <functional>
#include <string_view>
#include <vector>

#include "main/datastore/block_file.h"
#include "main/datastore/check_point_file.h"
#include "main/datastore/conditions_records.h"
#include "main/datastore/conditions_file.h"
#include "main/datastore/intensity_file.h"
#include "main/datastore/older_data.h"
#include "main/datastore/record_io.h"
#include "main/datastore/time_history_file.h"
#include "platform/fs/names.h"
#include "platform/fs/safe_replace.h"
#include "platform/text/fields.h"

namespace qdx::data {
namespace {

struct DataFileKind {
  const char* set_prefix;
  const char* extension;
  const char* predecessor_extension;  // nullptr: the predecessor had none
  const char* write_message_document;
  const char* write_message_copy;
  const char* open_message;
  const char* read_message;
  void (*write)(text::FieldWriter&, const DesignData&);
};

enum FileIndex { kConditionsFile = 0, kBlockFile = 1, kCheckPointFile = 2, kIntensityFile = 3, kTimeHistoryFile = 4 };

// In the order the files are written.
const DataFileKind kFiles[kDataSetFiles] = {
    {"QBTJKN.", ".MJ2", ".MJK", "条件ファイル(.MJ2)に書き込み出来ません。",
     "計算用条件ファイル(QBTJKN)に書き込み出来ません。",
     "データファイル(基本条件)をオープンできません。ファイルを確認して下さい。",
     "基本条件データ読み込み中にエラーが発生しました。", write_conditions_file},
    {"QBTBLK.", ".MB2", ".MBK", "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MB2)に書き込み出来ません。",
     "計算用壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(QBTBLK)に書き込み出来ません。",
     "データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。",
     "壁体構成データ読み込み中にエラーが発生しました。", write_block_file},
    {"QBTKNT.", ".MK2", ".MKT", "検討点ファイル(.MK2)に書き込み出来ません。",
     "計算用検討点ファイル(QBTKNT)に書き込み出来ません。",
     "データファイル(検討点)をオープンできません。ファイルを確認して下さい。",
     "検討点データ読み込み中にエラーが発生しました。", write_check_point_file},
    {"QBTHAP.", ".MH2", nullptr, "波圧強度ファイル(.MH2)に書き込み出来ません。",
     "計算用波圧強度ファイル(QBTHAP)に書き込み出来ません。",
     "データファイル(波圧強度)をオープンできません。ファイルを確認して下さい。",
     "波圧強度データ読み込み中にエラーが発生しました。", write_intensity_file},
    {"QBTTSU.", ".MV2", nullptr, "時刻歴水位データファイル(.MV2)に書き込み出来ません。",
     "計算用時刻歴水位ファイル(QBTTSU)に書き込み出来ません。",
     "データファイル(津波トライアル)をオープンできません。ファイルを確認して下さい。",
     "津波トライアルデータ読み込み中にエラーが発生しました。", write_time_history_file},
};

// Refused rather than read as far as this program knows it: a save would
// drop what the newer program added.
constexpr const char* kNewerFormatMessage =
    "このデータは、新しいバージョンのプログラムで作成されています。\nこのバージョンでは読み込めません。";

constexpr int kPredecessorVersion = 1000;
constexpr int kFirstConvertedIntensityVersion = 2200;
constexpr int kLastConvertedIntensityVersion = 3999;

// A document's companion file, found without regard to case as on the
// system the documents come from ("x.mb2" beside "X.MJ2").
std::string document_file(const std::string& base_path, const char* extension) {
  std::string wanted = base_path + extension;
  size_t slash = wanted.find_last_of('/');
  if (slash == std::string::npos) return wanted;
  std::string folder = slash == 0 ? "/" : wanted.substr(0, slash);
  if (!fs::is_file(wanted) && fs::exists_in(folder, wanted.substr(slash + 1)))
    return fs::resolve(folder, wanted.substr(slash + 1));
  return wanted;
}

bool is_current_format(const std::string& path) { return !path.empty() && path.back() == '2'; }

// Opens one file and runs its reader; a failure shows the file's message
// with the path and ends the load.
bool read_one(const DataFileKind& kind, const std::string& path, MessageSink& messages,
              const std::function<void(text::FieldReader&)>& read) {
  text::FieldReader file;
  if (!fs::is_file(path) || !file.open(path)) {
    messages.show(MessageIcon::Exclamation, "OpenError", std::string(kind.open_message) + "\n[" + path + "]");
    return false;
  }
  try {
    read(file);
  } catch (const NewerFormat&) {
    messages.show(MessageIcon::Exclamation, "ReadError", std::string(kNewerFormatMessage) + "\n[" + path + "]");
    return false;
  } catch (const text::ReadFailure&) {
    messages.show(MessageIcon::Exclamation, "ReadError", std::string(kind.read_message) + "\n[" + path + "]");
    return false;
  }
  return true;
}

// Reads the five files in the order a document is read, with the
// conversions its version asks for. `version` comes in as 2000 for files of
// the current format (the conditions file's version record replaces it) or
// 1000 for the predecessor's files.
bool read_files(DesignData& data, int version, const std::function<std::string(FileIndex)>& file_path,
                MessageSink& messages) {
  if (!read_one(kFiles[kConditionsFile], file_path(kConditionsFile), messages,
                [&](text::FieldReader& f) { read_conditions_file(f, data, version); }))
    return false;
  conditions_fixups(data, version);

  if (version >= kFirstVersionWithIntensityFile) {
    if (!read_one(kFiles[kIntensityFile], file_path(kIntensityFile), messages,
                  [&](text::FieldReader& f) { read_intensity_file(f, data, version); }))
      return false;
  }

  if (!read_one(kFiles[kBlockFile], file_path(kBlockFile), messages,
                [&](text::FieldReader& f) { read_block_file(f, data, version); }))
    return false;
  block_file_fixups(data, version);

  const std::string check_points = file_path(kCheckPointFile);
  if (!read_one(kFiles[kCheckPointFile], check_points, messages,
                [&](text::FieldReader& f) { read_check_point_file(f, data, version); }))
    return false;

  subConvOldData(data, version);
  if (version < kVersionedFormat) subConvSiUnits(data);
  if (data.conditions.intensity_input == 1 && version >= kFirstConvertedIntensityVersion &&
      version <= kLastConvertedIntensityVersion) {
    // The uplift of the check points is built here, so data that cannot
    // give it ends the load as the check-point file would.
    try {
      subConvYoatsuVer2(data, messages);
    } catch (const text::ReadFailure&) {
      messages.show(MessageIcon::Exclamation, "ReadError",
                    std::string(kFiles[kCheckPointFile].read_message) + "\n[" + check_points + "]");
      return false;
    }
  }

  if (version < kFirstVersionWithTimeHistory) return true;
  if (!read_one(kFiles[kTimeHistoryFile], file_path(kTimeHistoryFile), messages,
                [&](text::FieldReader& f) { read_time_history_file(f, data, version); }))
    return false;
  subTuWtlStat(data.time_history);
  return true;
}

// Lines as Line Input gives them: a line ends at CR LF, LF or CR; a last
// line without an end counts when it is not empty.
class LineCursor {
 public:
  explicit LineCursor(std::string bytes) : bytes_(std::move(bytes)) {}
  bool next(std::string_view& line) {
    if (pos_ >= bytes_.size()) return false;
    size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
    line = std::string_view(bytes_).substr(start, pos_ - start);
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') {
      ++pos_;
      if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    } else if (pos_ < bytes_.size()) {
      ++pos_;  // a bare LF
    }
    return true;
  }

 private:
  std::string bytes_;
  size_t pos_ = 0;
};

bool files_differ(const std::string& path1, const std::string& path2) {
  std::string a, b;
  if (!fs::is_file(path1) || !fs::is_file(path2)) return true;
  if (!text::read_file_bytes(path1, a) || !text::read_file_bytes(path2, b)) return true;
  LineCursor la(std::move(a)), lb(std::move(b));
  for (;;) {
    std::string_view x, y;
    bool more_a = la.next(x), more_b = lb.next(y);
    if (more_a != more_b) return true;
    if (!more_a) return false;
    if (x != y) return true;
  }
}

}  // namespace

std::string set_file_name(int file_index, const std::string& set_name) {
  return std::string(kFiles[file_index].set_prefix) + set_name;
}

bool subWriteDataFiles(DesignData& data, const std::string& name, int16_t mode, const std::string& program_folder,
                       MessageSink& messages) {
  prepare_conditions_for_writing(data);
  prepare_blocks_for_writing(data);
  auto failed = [&](int i) {
    messages.show(MessageIcon::Exclamation, kApplicationTitle,
                  mode == 0 ? kFiles[i].write_message_document : kFiles[i].write_message_copy);
    return false;
  };
  // The five files are one document: all are written before any replaces
  // its old file, so a failure leaves the old set whole.
  std::vector<fs::Replacement> files;
  for (int i = 0; i < kDataSetFiles; ++i) {
    const DataFileKind& kind = kFiles[i];
    text::FieldWriter file;
    try {
      kind.write(file, data);
    } catch (const TableOverflow&) {
      return failed(i);  // a count beyond its table: the old files stay
    }
    std::string path =
        mode == 0 ? document_file(name, kind.extension) : fs::resolve(program_folder, set_file_name(i, name));
    files.push_back({std::move(path), file.complete_bytes()});
  }
  int failure = fs::replace_files(files);
  if (failure >= 0) return failed(failure);
  return true;
}

bool subReadDataFiles(DesignData& data, const std::string& path, const std::string& base_path, MessageSink& messages) {
  const bool current = is_current_format(path);
  auto file_path = [&](FileIndex i) {
    if (i == kConditionsFile) return path;
    const DataFileKind& kind = kFiles[i];
    return document_file(base_path,
                         current || !kind.predecessor_extension ? kind.extension : kind.predecessor_extension);
  };
  return read_files(data, current ? kVersionedFormat : kPredecessorVersion, file_path, messages);
}

bool read_data_set(DesignData& data, const std::string& program_folder, const std::string& set_name,
                   MessageSink& messages) {
  auto file_path = [&](FileIndex i) { return fs::resolve(program_folder, set_file_name(i, set_name)); };
  return read_files(data, kVersionedFormat, file_path, messages);
}

bool funQbtFilesDiffer(const std::string& program_folder, const std::string& name1, const std::string& name2) {
  for (int i = 0; i < kDataSetFiles; ++i) {
    if (files_differ(fs::resolve(program_folder, set_file_name(i, name1)),
                     fs::resolve(program_folder, set_file_name(i, name2))))
      return true;
  }
  return false;
}

}  // namespace qdx::data
