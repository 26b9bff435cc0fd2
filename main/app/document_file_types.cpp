#include "main/app/document_file_types.h"

#include <string>

#include "main/app/program_state.h"
#include "platform/ui/dialogs.h"

namespace qdx::app {

namespace {

struct FileType {
  const char* suffix;
  const char* name;
};

// The five files of a document, the partial-factor file and the files kept
// beside a document; each named after the program.
constexpr FileType kFileTypes[] = {
    {"MJ2", "条件ファイル"},
    {"MB2", "壁体構成ブロックファイル"},
    {"MK2", "検討点ファイル"},
    {"MH2", "波圧強度ファイル"},
    {"MV2", "時刻歴水位データファイル"},
    {"psf", "部分係数ファイル"},
    {"SBB", "マウンド・地盤データファイル"},
    {"SBL", "直線すべり入力ファイル"},
    {"KFD", "浮遊時検討入力ファイル"},
    {"KFU", "浮遊時検討結果ファイル"},
};

}  // namespace

void register_document_file_types() {
  for (const FileType& t : kFileTypes)
    ui::set_file_type_name(t.suffix, std::string(kApplicationTitle) + " " + t.name);
}

}  // namespace qdx::app
