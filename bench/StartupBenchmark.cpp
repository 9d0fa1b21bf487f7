// Start-up to an idle window, measured from the start of a process to the moment its event loop
// first waits for events: the program's main window (its libraries, application object, registries
// and panes) against a bare Qt main window. The benchmark starts one child process per iteration;
// the child says "idle" when its loop is about to block.
#include <shell/App.h>
#include <shell/TMfApplicationUI.h>

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  // A private home, so that neither the benchmark nor its children touch a person's options.
  const auto home = std::filesystem::temp_directory_path() / "corvale-startup-benchmark";
  std::filesystem::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) unsetenv(variable);
  if (argc > 1 && std::string(argv[1]) == "--bare-child") return BareChild(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "--program-child") return ProgramChild(argc, argv);
  QCoreApplication application(argc, argv);
  self = QCoreApplication::applicationFilePath();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
