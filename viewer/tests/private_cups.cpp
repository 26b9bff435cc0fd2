#include "viewer/tests/private_cups.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace qdx::view::testing {

namespace cupsd {

using Clock = std::chrono::steady_clock;

constexpr const char* kScheduler = "/usr/sbin/cupsd";
constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr auto kStopTimeout = std::chrono::seconds(2);

// A paper as a PPD names it, its size in points.
struct Paper {
  const char* key;
  const char* text;
  int width;
  int length;
};

constexpr Paper kA4{"A4", "A4", 595, 842};
constexpr Paper kA3{"A3", "A3", 842, 1191};
constexpr Paper kLetter{"Letter", "US Letter", 612, 792};

// What a printer cannot print on, at each edge of every paper.
constexpr int kMargin = 18;

struct Queue {
  const char* name;
  const char* info;
  std::vector<Paper> papers;  // the default first
};

const std::vector<Queue>& queues() {
  static const std::vector<Queue> all{
      {"office", "Office printer (A4, A3, Letter)", {kA4, kA3, kLetter}},
      {"letters", "Letter printer (Letter, A4)", {kLetter, kA4}},
  };
  return all;
}

// A plain PostScript printer's description with the queue's papers and
// duplex. Its one filter line says the printer takes PDF as it is: the
// scheduler then needs no filter program to accept a PDF job.
std::string ppd_of(const Queue& queue) {
  std::ostringstream p;
  p << "*PPD-Adobe: \"4.3\"\n"
       "*FormatVersion: \"4.3\"\n"
       "*FileVersion: \"1.0\"\n"
       "*LanguageVersion: English\n"
       "*LanguageEncoding: ISOLatin1\n"
       "*PCFileName: \"QDXTEST.PPD\"\n"
       "*Manufacturer: \"Generic\"\n"
       "*Product: \"(Test Printer)\"\n"
       "*ModelName: \"Generic Test Printer\"\n"
       "*ShortNickName: \"Generic Test Printer\"\n"
       "*NickName: \"Generic Test Printer\"\n"
       "*PSVersion: \"(3010.000) 0\"\n"
       "*LanguageLevel: \"3\"\n"
       "*ColorDevice: False\n"
       "*DefaultColorSpace: Gray\n"
       "*FileSystem: False\n"
       "*Throughput: \"1\"\n"
       "*LandscapeOrientation: Plus90\n"
       "*TTRasterizer: Type42\n"
       "*cupsFilter2: \"application/pdf application/pdf 0 -\"\n";
  const Paper& default_paper = queue.papers.front();
  for (const char* option : {"PageSize", "PageRegion"}) {
    p << "*OpenUI *" << option << ": PickOne\n"
      << "*OrderDependency: 10 AnySetup *" << option << "\n"
      << "*Default" << option << ": " << default_paper.key << "\n";
    for (const Paper& paper : queue.papers)
      p << "*" << option << " " << paper.key << "/" << paper.text << ": \"<</PageSize[" << paper.width << " "
        << paper.length << "]>>setpagedevice\"\n";
    p << "*CloseUI: *" << option << "\n";
  }
  p << "*DefaultImageableArea: " << default_paper.key << "\n";
  for (const Paper& paper : queue.papers)
    p << "*ImageableArea " << paper.key << "/" << paper.text << ": \"" << kMargin << " " << kMargin << " "
      << paper.width - kMargin << " " << paper.length - kMargin << "\"\n";
  p << "*DefaultPaperDimension: " << default_paper.key << "\n";
  for (const Paper& paper : queue.papers)
    p << "*PaperDimension " << paper.key << "/" << paper.text << ": \"" << paper.width << " " << paper.length << "\"\n";
  p << "*OpenUI *Duplex/2-Sided Printing: PickOne\n"
       "*OrderDependency: 10 AnySetup *Duplex\n"
       "*DefaultDuplex: None\n"
       "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
       "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
       "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>setpagedevice\"\n"
       "*CloseUI: *Duplex\n"
       "*DefaultFont: Courier\n"
       "*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
  return p.str();
}

// The queues, stopped (a job waits in them, readable, and never reaches a
// device) but taking jobs; the first is the default destination.
std::string printers_conf() {
  std::ostringstream c;
  bool first = true;
  for (const Queue& queue : queues()) {
    const char* tag = first ? "DefaultPrinter" : "Printer";
    first = false;
    c << "<" << tag << " " << queue.name << ">\n"
      << "Info " << queue.info << "\n"
      << "MakeModel Generic Test Printer\n"
      << "DeviceURI file:///dev/null\n"
      << "State Stopped\n"
      << "StateMessage Jobs wait here for the tests to read them\n"
      << "Accepting Yes\n"
      << "Shared No\n"
      << "JobSheets none none\n"
      << "OpPolicy default\n"
      << "ErrorPolicy stop-printer\n"
      << "</" << tag << ">\n";
  }
  return c.str();
}

// Listens on the socket alone. Every client may do everything and see every
// job's values (the test process may run as root or not), and ended jobs
// keep their attributes and documents.
std::string cupsd_conf(const std::string& socket) {
  return "LogLevel warn\nListen " + socket +
         "\n"
         "Browsing No\n"
         "BrowseLocalProtocols none\n"
         "DefaultShared No\n"
         "WebInterface No\n"
         "PreserveJobHistory Yes\n"
         "PreserveJobFiles Yes\n"
         "MaxJobs 0\n"
         "<Location />\n"
         "  Order allow,deny\n"
         "  Allow all\n"
         "</Location>\n"
         "<Policy default>\n"
         "  JobPrivateAccess all\n"
         "  JobPrivateValues none\n"
         "  SubscriptionPrivateAccess all\n"
         "  SubscriptionPrivateValues none\n"
         "  <Limit All>\n"
         "    Order allow,deny\n"
         "    Allow all\n"
         "  </Limit>\n"
         "</Policy>\n";
}

// Every file the scheduler writes lies in the folder (the printcap and the
// state files default to /run/cups, the spool to /var/spool/cups).
std::string cups_files_conf(const std::string& folder) {
  const std::pair<const char*, const char*> places[] = {
      {"ServerRoot", "/etc"},           {"RequestRoot", "/spool"},      {"TempDir", "/spool/tmp"},
      {"CacheDir", "/cache"},           {"StateDir", "/state"},         {"Printcap", "/state/printcap"},
      {"AccessLog", "/log/access_log"}, {"ErrorLog", "/log/error_log"}, {"PageLog", "/log/page_log"},
  };
  std::string text = "SyncOnClose No\n";
  for (const auto& [directive, place] : places) text += std::string(directive) + " " + folder + place + "\n";
  return text;
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The last `count` lines of `text`.
std::string last_lines(const std::string& text, int count) {
  std::string::size_type from = text.size();
  while (from > 0 && count >= 0) {
    from = text.rfind('\n', from - 1);
    if (from == std::string::npos) return text;
    --count;
  }
  return text.substr(from + 1);
}

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// A connection of our own: the one libcups keeps for the thread (the code
// under test uses it) stays as it is.
Http connect_to(const std::string& socket) {
  return Http(httpConnect2(socket.c_str(), 631, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 2000, nullptr));
}

ipp_t* new_request(ipp_op_t operation, const std::string& uri) {
  ipp_t* request = ippNewRequest(operation);
  const char* uri_name = operation == IPP_OP_CUPS_GET_DOCUMENT ? "job-uri" : "printer-uri";
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uri_name, nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

bool succeeded(const Ipp& response) {
  return response && ippGetStatusCode(response.get()) <= IPP_STATUS_OK_CONFLICTING;
}

std::string failure_of(const char* what, const Ipp& response) {
  std::string text = std::string(what) + ": ";
  if (!response) return text + cupsLastErrorString();
  return text + ippErrorString(ippGetStatusCode(response.get()));
}

bool queue_answers(http_t* http, const char* name) {
  ipp_t* request = new_request(IPP_OP_GET_PRINTER_ATTRIBUTES, std::string("ipp://localhost/printers/") + name);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
  return succeeded(Ipp(cupsDoRequest(http, request, "/")));
}

std::string text_of(ipp_attribute_t* attribute) {
  std::string text(ippAttributeString(attribute, nullptr, 0) + 1, '\0');
  text.resize(ippAttributeString(attribute, text.data(), text.size()));
  return text;
}

// The jobs of a Get-Jobs response, one per group of job attributes.
std::vector<QueuedJob> jobs_of(ipp_t* response) {
  std::vector<QueuedJob> jobs;
  bool in_job = false;
  for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
    if (ippGetGroupTag(a) != IPP_TAG_JOB || !ippGetName(a)) {
      in_job = false;
      continue;
    }
    if (!in_job) jobs.emplace_back();
    in_job = true;
    QueuedJob& job = jobs.back();
    const std::string name = ippGetName(a);
    job.attributes[name] = text_of(a);
    if (name == "job-id") job.id = ippGetInteger(a, 0);
    if (name == "number-of-documents") job.documents = ippGetInteger(a, 0);
  }
  for (QueuedJob& job : jobs) {
    job.title = job.attribute("job-name").value_or("");
    job.state = job.attribute("job-state").value_or("");
    const std::string uri = job.attribute("job-printer-uri").value_or("");
    job.printer = uri.substr(uri.rfind('/') + 1);
  }
  std::sort(jobs.begin(), jobs.end(), [](const QueuedJob& a, const QueuedJob& b) { return a.id < b.id; });
  return jobs;
}

// The first document of job `id`, through a file in `folder`; nothing when
// the scheduler holds none.
std::optional<std::string> document_of(http_t* http, int id, const std::string& folder) {
  const std::string path = folder + "/document";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  ipp_t* request = new_request(IPP_OP_CUPS_GET_DOCUMENT, "ipp://localhost/jobs/" + std::to_string(id));
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "document-number", 1);
  const bool got = succeeded(Ipp(cupsDoIORequest(http, request, "/", -1, fd)));
  ::close(fd);
  std::optional<std::string> document;
  if (got) document = read_file(path);
  ::unlink(path.c_str());
  return document;
}

}  // namespace cupsd

std::optional<std::string> QueuedJob::attribute(const std::string& name) const {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return std::nullopt;
  return found->second;
}

PrivateCups::PrivateCups() : socket_(folder_.file("cups.sock")) {
  set_variable("CUPS_SERVER", socket_.c_str());
  set_variable("LPDEST", nullptr);
  set_variable("PRINTER", nullptr);
  // libcups read the server once for this thread; it reads it again now.
  cupsSetServer(nullptr);
  ready_ = start() && wait_until_ready();
}

PrivateCups::~PrivateCups() {
  stop();
  for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
    if (saved->value) ::setenv(saved->name, saved->value->c_str(), 1);
    else ::unsetenv(saved->name);
  }
  // Drops the connection to the scheduler that is gone, and the name of its
  // socket: the next call reads the server again.
  cupsSetServer(nullptr);
}

void PrivateCups::set_variable(const char* name, const char* value) {
  const char* was = std::getenv(name);
  saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
  if (value) ::setenv(name, value, 1);
  else ::unsetenv(name);
}

bool PrivateCups::fail(const std::string& what) {
  error_ = what;
  const std::string logged = cupsd::last_lines(log(), 20);
  if (!logged.empty()) error_ += "\nThe scheduler's log ends:\n" + logged;
  return false;
}

std::string PrivateCups::log() const {
  return cupsd::read_file(folder_.file("log/cupsd.out")) + cupsd::read_file(folder_.file("log/error_log"));
}

bool PrivateCups::start() {
  if (folder_.path().empty()) return fail("no temporary folder");
  if (socket_.size() >= sizeof(sockaddr_un{}.sun_path))
    return fail("the socket's path is too long for a Unix socket: " + socket_);
  std::error_code ec;
  for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log"})
    std::filesystem::create_directories(folder_.file(sub), ec);
  const std::string conf = folder_.file("etc/cupsd.conf");
  const std::string files_conf = folder_.file("etc/cups-files.conf");
  bool written = cupsd::write_file(conf, cupsd::cupsd_conf(socket_)) &&
                 cupsd::write_file(files_conf, cupsd::cups_files_conf(folder_.path())) &&
                 cupsd::write_file(folder_.file("etc/printers.conf"), cupsd::printers_conf());
  for (const cupsd::Queue& queue : cupsd::queues())
    written = written && cupsd::write_file(folder_.file("etc/ppd/") + queue.name + ".ppd", cupsd::ppd_of(queue));
  if (!written) return fail("cannot write the scheduler's files into " + folder_.path());
  if (::access(cupsd::kScheduler, X_OK) != 0)
    return fail(std::string("no scheduler: ") + cupsd::kScheduler + " (Debian cups-daemon)");

  // Everything the child touches is made before it exists: between fork and
  // exec a multithreaded process may only make system calls.
  const std::string output = folder_.file("log/cupsd.out");
  const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (out < 0 || nothing < 0) {
    if (out >= 0) ::close(out);
    if (nothing >= 0) ::close(nothing);
    return fail("cannot open the scheduler's output file " + output);
  }
  std::vector<std::string> args{cupsd::kScheduler, "-f", "-c", conf, "-s", files_conf};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A group of its own, for the stop to reach whatever it starts; killed
    // when the thread that started it ends, even by a crash of the test.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD}) ::sigaction(signo, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::dup2(nothing, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    // The test process's other files (pipes of its children among them)
    // stay its own.
    ::close_range(3, ~0U, 0);
    ::execv(cupsd::kScheduler, argv.data());
    ::_exit(127);
  }
  const int fork_errno = errno;
  ::close(out);
  ::close(nothing);
  if (pid < 0) return fail(std::string("cannot start the scheduler: ") + std::strerror(fork_errno));
  pid_ = pid;
  return true;
}

bool PrivateCups::wait_until_ready() {
  const auto deadline = cupsd::Clock::now() + cupsd::kStartTimeout;
  for (;;) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      const std::string how = WIFEXITED(status) ? "with code " + std::to_string(WEXITSTATUS(status))
                                                : "by signal " + std::to_string(WTERMSIG(status));
      return fail("the scheduler ended " + how + " before it answered");
    }
    if (cupsd::Http http = cupsd::connect_to(socket_)) {
      bool all = true;
      for (const cupsd::Queue& queue : cupsd::queues()) all = all && cupsd::queue_answers(http.get(), queue.name);
      if (all) return true;
    }
    if (cupsd::Clock::now() >= deadline) {
      stop();
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(cupsd::kStartTimeout).count();
      return fail("the scheduler did not answer on " + socket_ + " within " + std::to_string(seconds) + " s");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The scheduler checks its stop flag before it waits for its sockets (a
// second, or a day when idle): a SIGTERM that lands between the two is seen
// only when the wait ends. Repeated, one lands in the wait and ends it. The
// group goes with the scheduler, which is collected last, so that its number
// (the group's) cannot meanwhile be given to another group.
void PrivateCups::stop() {
  if (pid_ <= 0) return;
  const auto deadline = cupsd::Clock::now() + cupsd::kStopTimeout;
  for (int tick = 0; cupsd::Clock::now() < deadline; ++tick) {
    if (tick % 5 == 0) ::kill(-pid_, SIGTERM);
    siginfo_t info{};
    const int r = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    if (r == 0 && info.si_pid == pid_) break;
    if (r != 0 && errno != EINTR) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(-pid_, SIGKILL);
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

std::vector<QueuedJob> PrivateCups::jobs(int after) {
  cupsd::Http http = cupsd::connect_to(socket_);
  if (!http) {
    fail("cannot connect to the scheduler on " + socket_ + ": " + cupsLastErrorString());
    return {};
  }
  // Every queue's jobs, ended ones too (a Get-Jobs asks for those not yet
  // ended unless told otherwise).
  ipp_t* request = cupsd::new_request(IPP_OP_GET_JOBS, "ipp://localhost/");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  const cupsd::Ipp response(cupsDoRequest(http.get(), request, "/"));
  if (!cupsd::succeeded(response)) {
    fail(cupsd::failure_of("the scheduler did not list its jobs", response));
    return {};
  }
  std::vector<QueuedJob> jobs = cupsd::jobs_of(response.get());
  std::erase_if(jobs, [after](const QueuedJob& job) { return job.id <= after; });
  for (QueuedJob& job : jobs)
    if (job.documents > 0) job.document = cupsd::document_of(http.get(), job.id, folder_.path());
  return jobs;
}

}  // namespace qdx::view::testing
