// The project tree on a large project: the whole rebuild (opening a project, Refresh) and the one-node
// updates that follow a created, renamed, selected or deleted item, for projects of 1,100 and 11,000
// items. The one-node updates must stay flat as the project grows; the rebuild grows linearly.
//   QT_QPA_PLATFORM=offscreen project_tree_bench

#include "../app/panes/tests/LargeProject.h"

#include <corvale/Application.h>
#include <panes/TMfProjectManager.h>

#include <actions/ForceAction.h>
#include <morrowfell/SignalManager.h>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

using namespace Morrowfell;

class BenchApplication : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

struct Bench {
  std::shared_ptr<BenchApplication> app;
  std::unique_ptr<TMfProjectManager> tree;
  int items = -1;
};

Bench& With(int items) {
  static Bench bench = [] {
    BaseApplication::SetUserFolder(std::filesystem::temp_directory_path() / "corvale-tree-bench");
    Bench made;
    made.app = std::make_shared<BenchApplication>();
    std::ostringstream log;  // the registry logs every grade file it loads
    std::streambuf* previous = std::clog.rdbuf(log.rdbuf());
    made.app->RegisterItems();
    std::clog.rdbuf(previous);
    made.app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    made.tree = std::make_unique<TMfProjectManager>();
    made.tree->SetApplication(made.app);
    return made;
  }();
  if (bench.items != items) {
    const auto document = bench.app->NewDocument();
    Testing::FillLargeProject(*document, items / Testing::items_per_site);
    bench.tree->RefreshTree();
    bench.items = items;
  }
  return bench;
}

void Rebuild(benchmark::State& state) {
  auto& bench = With(static_cast<int>(state.range(0)));
  for (auto _ : state) bench.tree->RefreshTree();
}

void CreateAndDelete(benchmark::State& state) {
  auto& bench = With(static_cast<int>(state.range(0)));
  const auto document = bench.app->GetDocument();
  for (auto _ : state) {
    auto item = std::make_shared<ForceAction>("Benchmark force", "");
    document->AddItem(item);
    SignalManager::Instance().ItemCreated(item);
    document->RemoveItem(item);
  }
}

void RenameAndSelect(benchmark::State& state) {
  auto& bench = With(static_cast<int>(state.range(0)));
  const auto document = bench.app->GetDocument();
  const auto first = document->Items().front();
  const auto last = document->Items().back();
  for (auto _ : state) {
    SignalManager::Instance().ItemChanged(last);
    SignalManager::Instance().ItemSelected(last);
    SignalManager::Instance().ItemSelected(first);
  }
}

BENCHMARK(Rebuild)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndDelete)->Arg(1100)->Arg(11000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenameAndSelect)->Arg(1100)->Arg(11000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
