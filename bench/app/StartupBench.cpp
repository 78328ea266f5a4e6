// The program's start, from the process's start to the first paint of its
// table, side by side with a bare Qt window's start on the same machine in
// the same run. Each iteration starts the real program binary (offscreen,
// no sound device) with FH_EXIT_AT_FIRST_PAINT set, so it ends right after
// that paint, and waits for it; the bare window does the same. Timing whole
// processes counts everything a user waits for: loading the libraries,
// fonts, settings and pictures, and the startup steps. The paired benchmark
// runs the two in turn and reports their ratio (the goal: at most 1.5).
//
// Every run gets a scratch home and XDG folders of its own and a scratch
// copy of the program and its sound module beside links to its built
// pictures, so nothing of the user's or of the build folder is touched. The
// main menu is left on, as a first start has it: the table is painted under
// it.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A scratch installation of the program and a scratch home, removed at the end.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "fh-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    m_root = pattern;
    const fs::path install = m_root / "install";
    fs::create_directories(install);
    m_program = install / fs::path(FH_APP_BINARY).filename();
    fs::copy_file(FH_APP_BINARY, m_program);
    // Its sound module beside it, as in the build folder (a run with
    // "-nosound" never opens it).
    fs::copy_file(FH_SOUND_MODULE, install / fs::path(FH_SOUND_MODULE).filename());
    for (const char* art : {"Images", "Cards", "Decks", "Faces", "Tables", "Sounds"}) {
      std::error_code ec;
      if (fs::is_directory(fs::path(FH_ART_FOLDER) / art, ec))
        fs::create_directory_symlink(fs::path(FH_ART_FOLDER) / art, install / art, ec);
    }
    for (const char* folder : {"home", "config", "data", "cache", "runtime"})
      fs::create_directories(m_root / folder);
    fs::permissions(m_root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(m_root, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const fs::path& Program() const { return m_program; }
  fs::path Runtime() const { return m_root / "runtime"; }

  // The environment of a timed run: this one's, less what points at the
  // user's folders or a display, plus the scratch folders.
  std::vector<std::string> Environment() const {
    static const char* const kReplaced[] = {"HOME=", "XDG_", "QT_QPA_PLATFORM=", "SDL_AUDIODRIVER=", "DISPLAY=",
                                            "WAYLAND_DISPLAY="};
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      bool replaced = false;
      for (const char* prefix : kReplaced) replaced = replaced || text.rfind(prefix, 0) == 0;
      if (!replaced) env.push_back(text);
    }
    env.push_back("HOME=" + (m_root / "home").string());
    env.push_back("XDG_CONFIG_HOME=" + (m_root / "config").string());
    env.push_back("XDG_DATA_HOME=" + (m_root / "data").string());
    env.push_back("XDG_CACHE_HOME=" + (m_root / "cache").string());
    env.push_back("XDG_RUNTIME_DIR=" + (m_root / "runtime").string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("FH_EXIT_AT_FIRST_PAINT=1");
    return env;
  }

 private:
  fs::path m_root;
  fs::path m_program;
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

// Starts `program` and waits for it; the wall time in seconds.
double TimeProcess(const fs::path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> env = TheScratch().Environment();
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  std::vector<std::string> args = {path};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
    throw std::runtime_error("cannot start " + path);
  int status = 0;
  waitpid(child, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(path + " did not end well");
  return std::chrono::duration<double>(end - start).count();
}

// A timed run ends at its first paint without cleaning up; the single-copy
// lock it leaves would make the next start take it over as stale, which no
// ordinary start does.
double TimeTable() {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(TheScratch().Runtime(), ec))
    fs::remove_all(entry.path(), ec);
  return TimeProcess(TheScratch().Program(), {"-nosound"});
}
double TimeBareWindow() { return TimeProcess(FH_BARE_WINDOW_BINARY, {}); }

void BM_TableFirstPaint(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(TimeTable());
}
BENCHMARK(BM_TableFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareWindowFirstPaint(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(TimeBareWindow());
}
BENCHMARK(BM_BareWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The two in turn, so that a drift of the machine's speed hits both alike.
void BM_TableOverBareWindow(benchmark::State& state) {
  double table = 0, bare = 0;
  for (auto _ : state) {
    const double t = TimeTable();
    const double b = TimeBareWindow();
    table += t;
    bare += b;
    state.SetIterationTime(t + b);
  }
  state.counters["table_ms"] = benchmark::Counter(table * 1000, benchmark::Counter::kAvgIterations);
  state.counters["bare_ms"] = benchmark::Counter(bare * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bare > 0 ? table / bare : 0;
}
BENCHMARK(BM_TableOverBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
