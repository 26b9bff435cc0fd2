/*
 * Runs the calculation engine as a child process and keeps the interface alive while it works.
 * run_engine finds the engine, starts it with stderr captured, disables the owner and shows a
 * ProgressWindow. It then polls: each pass feeds stderr to an EngineLineReader, and message lines
 * become message boxes while progress lines become rows. The loop ends on exit or at the deadline;
 * after it, the remaining output is drained and the result filled in, and engine_failure_text
 * turns that result into a message.
 */
#include "main/app/engine_run.h"

#include <csignal>
#include <chrono>
#include <thread>

#include "main/app/engine_lines.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program_runner.h"

namespace qdx::app {

namespace {

using Clock = std::chrono::steady_clock;

// The engine reports at most a few lines per stage; a short pause keeps
// the wait from spinning a core while it stays responsive.
constexpr int kPollPauseMs = 2;

// The progress window, in pixels.
constexpr int kWidth = 640, kHeight = 480, kRowHeight = 20;

// Enables the window again on every way out of the wait.
class DisabledWhile {
 public:
  // Only a form that is enabled at the start is remembered, so an owner that was already disabled
  // stays disabled afterwards; a null owner is allowed.
  explicit DisabledWhile(ui::Form* f) : form_(f && f->enabled() ? f : nullptr) {
    if (form_) form_->set_enabled(false);
  }
  ~DisabledWhile() {
    if (form_) form_->set_enabled(true);
  }
  DisabledWhile(const DisabledWhile&) = delete;
  DisabledWhile& operator=(const DisabledWhile&) = delete;

 private:
  ui::Form* form_;
};

}  // namespace

ProgressWindow::ProgressWindow(ui::Form* owner, bool trial)
    : ui::Form(owner), trial_stop_button(*this, "計算中止") {
  name = "frmProgress";
  set_caption("Molvane");
  set_fixed_dialog(true);
  resize(ui::to_twips(kWidth), ui::to_twips(kHeight));
  set_back_color(ui::kWhite);
  // 14 pixels of the fixed-pitch face, so that the padded lines line up.
  const ui::Font font{"ＭＳ ゴシック", 10.5};
  for (int r = 0; r < ProgressRows::kRows; ++r) {
    ui::Label& row = lblProgress.add(r, *this);
    row.set_font(font);
    // Each label ends 10 pixels short of the right edge: a row starting at 20 gets a width of 640
    // - 20 - 10 = 610.
    const int left = ProgressRows::left(r);
    row.move(ui::to_twips(left), ui::to_twips(ProgressRows::top(r)), ui::to_twips(kWidth - left - 10),
             ui::to_twips(kRowHeight));
  }
  trial_stop_button.move(ui::to_twips(520), ui::to_twips(400), ui::to_twips(90), ui::to_twips(30));
  trial_stop_button.set_visible(trial);
  // The button only calls on_stop, which run_engine sets; if on_stop is empty, a click does
  // nothing.
  trial_stop_button.on_click = [this] {
    if (on_stop) on_stop();
  };
}

void ProgressWindow::show_line(const std::string& line) {
  rows_.put(line);
  // Every label is refreshed from rows_, not just one, so the labels match rows_ whatever put
  // changed.
  for (int r = 0; r < ProgressRows::kRows; ++r) lblProgress(r).set_caption(rows_.text(r));
}

std::string engine_program(const std::string& program_folder) {
  // The lower-case name is tried first, and the first one found wins.
  for (const char* n : {"qdxcal", "QDXCAL.EXE"}) {
    std::string p = ui::find_program(program_folder, n);
    if (!p.empty()) return p;
  }
  return {};
}

EngineRunResult run_engine(const EngineRunRequest& request) {
  EngineRunResult out;
  std::string program = engine_program(request.program_folder);
  if (program.empty()) return out;
  process::ChildProcess child;
  child.capture_stderr(true);
  if (!child.start(program, request.args, request.program_folder)) return out;

  // disabled is declared before progress, so on every return the progress window is destroyed
  // first and the owner is re-enabled after it.
  DisabledWhile disabled(request.owner);
  ProgressWindow progress(request.owner, request.trial);
  progress.center_on_screen();
  progress.show();
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(request.timeout_ms);
  // Time a person spends reading a message does not count against the engine.
  auto with_person = [&](auto&& f) {
    Clock::time_point t0 = Clock::now();
    f();
    deadline += Clock::now() - t0;
  };
  progress.on_stop = [&] {
    with_person([&] {
      if (ui::msg_box("水位トライアル　計算を中止しますか？", ui::Buttons::YesNo, ui::Icon::None, "津波検討") !=
          ui::Answer::Yes)
        return;
      // stopped is set only when SIGINT was delivered, so a declined question or a failed signal
      // leaves a crash to be reported.
      if (child.signal(SIGINT)) out.stopped = true;
    });
  };
  EngineLineReader reader;
  auto show = [&](const std::vector<EngineLine>& lines) {
    for (const EngineLine& l : lines) {
      if (l.kind == EngineLine::Message) {
        with_person([&] { ui::msg_box(l.text, ui::Buttons::OK, ui::Icon::None, l.title); });
        continue;
      }
      progress.show_line(l.text);
      if (request.on_progress) request.on_progress(progress);
    }
  };

  // Lets the progress window paint before the first poll.
  ui::do_events();
  bool timed_out = false;
  while (child.poll() == process::ChildState::Running) {
    show(reader.feed(child.read_stderr()));
    if (Clock::now() >= deadline) {
      child.terminate();
      timed_out = true;
      break;
    }
    ui::do_events();
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollPauseMs));
  }
  // Output written just before the exit is read after the loop, and finish then parses a final
  // line that has no newline.
  show(reader.feed(child.read_stderr()));
  show(reader.finish());
  progress.hide();

  // If the engine exited in the moment between the deadline check and terminate, its real exit is
  // kept rather than TimedOut.
  out.state = timed_out && child.state() != process::ChildState::Exited ? process::ChildState::TimedOut
                                                                         : child.state();
  out.exit_code = child.exit_code();
  out.signal = child.term_signal();
  return out;
}

std::string engine_failure_text(const EngineRunResult& r) {
  using process::ChildState;
  // Exit codes 0 and 1 both count as normal ends and get no text.
  if (r.exited_with(0) || r.exited_with(1)) return {};
  switch (r.state) {
    case ChildState::NotStarted: return "計算プログラム（qdxcal）を起動できません。\n計算を中止します。";
    case ChildState::TimedOut: return "計算プログラムが制限時間内に終了しませんでした。\n計算を中止しました。";
    case ChildState::Crashed:
      if (r.stopped) return {};
      return "計算プログラムが異常終了しました。（シグナル " + std::to_string(r.signal) + "）";
    case ChildState::Exited:
      return "計算プログラムが予期しない終了コード（" + std::to_string(r.exit_code) + "）で終了しました。";
    default: return "計算プログラムが異常終了しました。";
  }
}

}  // namespace qdx::app
