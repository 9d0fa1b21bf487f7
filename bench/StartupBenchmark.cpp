// Start-up to an idle window, measured from the start of a process to the moment its event loop
// first waits for events: the program's main window (its libraries, application object, registries
// and panes) against a bare Qt main window. The benchmark starts one child process per iteration;
// the child says "idle" when its loop is about to block.
//
// And the program idle on a large project: a child opens a project file of n items (the panes' large
// project, eleven items per site, written here first) and runs on; once it has settled the parent
// reads the child's processor time from /proc over a stretch of the clock. The counter core_percent
// is the share of one core the idle program took; the iteration time is the processor time itself.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-bench/bin/startup_benchmark --benchmark_filter=Idle
#include <shell/App.h>
#include <shell/TMfApplicationUI.h>

#include "../app/panes/tests/LargeProject.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern const Morrowfell::ResourceTable corvale1_resources;
namespace Morrowfell {
const ResourceTable& ProgramResources() { return corvale1_resources; }
}  // namespace Morrowfell

namespace {

QString self;

// Runs the event loop until it is about to wait for events, then says so.
void RunUntilIdle() {
  QEventLoop loop;
  auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, &QEventLoop::quit);
  loop.exec();
  std::fputs("idle\n", stdout);
  std::fflush(stdout);
}

int BareChild(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(1280, 800);
  window.show();
  RunUntilIdle();
  return 0;
}

int ProgramChild(int argc, char** argv) {
  QApplication application(argc, argv);
  Morrowfell::TMfApplicationUI window(Morrowfell::Corvale::App::Instance());
  window.SetArguments({});
  window.FormCreate();
  window.resize(1280, 800);
  window.show();
  RunUntilIdle();
  return 0;
}

// The program's window on the project file, as the program starts with a file on its command line;
// it goes on running until it is stopped.
int IdleChild(int argc, char** argv) {
  QApplication application(argc, argv);
  Morrowfell::TMfApplicationUI window(Morrowfell::Corvale::App::Instance());
  window.SetArguments({QString::fromLocal8Bit(argv[2])});
  window.FormCreate();
  window.resize(1920, 1000);
  window.show();
  RunUntilIdle();
  return application.exec();
}

// Writes the large project of that many items once; its path.
std::string ProjectFile(int items) {
  const auto path = std::filesystem::temp_directory_path() / ("corvale-idle-" + std::to_string(items) + ".cvx");
  if (!std::filesystem::exists(path)) {
    static const auto app = [] {
      auto made = Morrowfell::Corvale::App::Instance();
      made->RegisterXML();
      made->RegisterItems();
      made->SetSavePrompt([](const Morrowfell::BaseDocument&) { return Morrowfell::BaseApplication::SaveAnswer::no; });
      return made;
    }();
    const auto document = app->NewDocument();
    Morrowfell::Testing::FillLargeProject(*document, items / Morrowfell::Testing::items_per_site);
    document->WriteFile(path);
  }
  return path.string();
}

// The user and system time of the process so far, in seconds (fields 14 and 15 of its stat line).
double ProcessorSeconds(qint64 pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto name_end = text.rfind(')');
  if (name_end == std::string::npos) return 0.0;
  std::istringstream rest(text.substr(name_end + 1));
  std::vector<std::string> fields;  // from field 3, the state
  for (std::string field; rest >> field;) fields.push_back(field);
  if (fields.size() < 13) return 0.0;
  return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void IdleOnLargeProject(benchmark::State& state) {
  const std::string path = ProjectFile(static_cast<int>(state.range(0)));
  constexpr int settle_ms = 5000;   // the first update passes, the splash screen's three seconds
  constexpr int measure_ms = 20000;
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // never blocks on a full pipe
    child.start(self, {"--idle-child", QString::fromStdString(path)});
    if (!child.waitForReadyRead(120000) || !child.readLine().startsWith("idle")) {
      state.SkipWithError("the child did not reach an idle event loop");
      break;
    }
    QThread::msleep(settle_ms);
    const double before = ProcessorSeconds(child.processId());
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(measure_ms);
    const double used = ProcessorSeconds(child.processId()) - before;
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    state.SetIterationTime(used);
    state.counters["core_percent"] = 100.0 * used / elapsed;
    child.kill();
    child.waitForFinished(30000);
  }
}

void StartToIdle(benchmark::State& state, const QString& program, const QString& mode) {
  for (auto _ : state) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, {mode});
    if (!child.waitForReadyRead(30000) || !child.readLine().startsWith("idle")) {
      state.SkipWithError("the child did not reach an idle event loop");
      break;
    }
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    child.waitForFinished(30000);
  }
}

void BareMainWindow(benchmark::State& state) { StartToIdle(state, self, "--bare-child"); }
void ProgramMainWindow(benchmark::State& state) { StartToIdle(state, self, "--program-child"); }

BENCHMARK(BareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ProgramMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(IdleOnLargeProject)->Arg(1100)->Arg(11000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A private home, so that neither the benchmark nor its children touch a person's options.
  const auto home = std::filesystem::temp_directory_path() / "corvale-startup-benchmark";
  std::filesystem::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) unsetenv(variable);
  if (argc > 1 && std::string(argv[1]) == "--bare-child") return BareChild(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "--program-child") return ProgramChild(argc, argv);
  if (argc > 2 && std::string(argv[1]) == "--idle-child") return IdleChild(argc, argv);
  QCoreApplication application(argc, argv);
  self = QCoreApplication::applicationFilePath();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
