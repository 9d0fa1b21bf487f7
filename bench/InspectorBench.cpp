// Filling the property grid when an item is selected, in a project of n items: a footing, a soil layer (eight
// drop-downs listing the project's items of a class), a borehole (its layers and the other layers on
// offer), a combination of actions (the direct actions sorted by variability) and a construction stage
// of a project of n / 11 sites (a check box for nearly every item). The inspectors are the program's
// own, registered as the program registers them.
//   QT_QPA_PLATFORM=offscreen inspector_bench

#include <inspector/TMfVerticalGrid.h>
#include <shell/App.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <algorithms/AlphaAlgorithm.h>
#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/SignalManager.h>
#include <soils/Clay.h>
#include <tilvern/ActiveCoefficients.h>
#include <vizerive/PadFooting.h>

#include "../app/panes/tests/LargeProject.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

namespace {

using namespace Morrowfell;

struct Project {
  std::shared_ptr<BaseDocument> document;
  std::shared_ptr<Item> layer;
  std::shared_ptr<Item> borehole;
  std::shared_ptr<Item> combination;
  std::shared_ptr<Item> footing;
};

// A project of n items: layers, soils, forces, footings, coefficients and algorithms in turn, and a
// borehole holding every tenth layer.
std::shared_ptr<Corvale::App> Application() {
  static const auto app = [] {
    auto made = Corvale::App::Instance();
    made->RegisterInspectors();
    made->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    return made;
  }();
  return app;
}

Project MakeProject(int items) {
  const auto app = Application();
  Project project;
  project.document = app->NewDocument();
  auto borehole = std::make_shared<Borehole>("Borehole", "");
  project.document->AddItem(borehole);
  for (int i = 0; i < items; ++i) {
    const std::string name = "Item " + std::to_string(i);
    std::shared_ptr<Item> item;
    switch (i % 6) {
      case 0: {
        auto layer = std::make_shared<SoilLayer>(name, "");
        if (i % 60 == 0) Borehole::AppendLayer(*borehole, layer);
        item = layer;
        break;
      }
      case 1: item = std::make_shared<Clay>(name); break;
      case 2: item = std::make_shared<ForceAction>(name, ""); break;
      case 3: item = std::make_shared<PadFooting>(name, ""); break;
      case 4: item = std::make_shared<ActiveCoefficients>(name, ""); break;
      default: item = std::make_shared<AlphaAlgorithm>(name, 1, ""); break;
    }
    project.document->AddItem(item);
  }
  auto combination = std::make_shared<CombinationOfActions>("Combination", "");
  project.document->AddItem(combination);
  project.layer = project.document->FindItem("Item 0");
  project.borehole = borehole;
  project.combination = combination;
  project.footing = project.document->FindItem("Item 3");
  return project;
}

// Selects the item, then another, so that every selection builds the rows anew.
void Select(benchmark::State& state, std::shared_ptr<Item> Project::*which,
            std::shared_ptr<Item> Project::*other = &Project::footing) {
  const Project project = MakeProject(static_cast<int>(state.range(0)));
  TMfVerticalGrid grid;
  grid.SetDocumentSource([&] { return project.document; });
  for (auto _ : state) {
    SignalManager::Instance().ItemSelected(project.*which);
    state.PauseTiming();
    SignalManager::Instance().ItemSelected(project.*other);
    state.ResumeTiming();
  }
}

// The rows every item shows, and a footing's own: the least a selection costs.
void SelectFooting(benchmark::State& state) { Select(state, &Project::footing, &Project::layer); }
void SelectSoilLayer(benchmark::State& state) { Select(state, &Project::layer); }
void SelectBorehole(benchmark::State& state) { Select(state, &Project::borehole); }
void SelectCombination(benchmark::State& state) { Select(state, &Project::combination); }

// A construction stage in the middle of a project of sites of eleven items (the panes' large project):
// the stage's rows and one check box for each item of the four kinds a stage can hold, 10,000 at
// 11,000 items. Another stage is selected in between.
void SelectStage(benchmark::State& state) {
  const auto document = Application()->NewDocument();
  const int sites = static_cast<int>(state.range(0)) / Testing::items_per_site;
  Testing::FillLargeProject(*document, sites);
  const auto stage = document->FindItem("Stage " + std::to_string(sites / 2));
  const auto other = document->FindItem("Stage 0");
  TMfVerticalGrid grid;
  grid.SetDocumentSource([&] { return document; });
  for (auto _ : state) {
    SignalManager::Instance().ItemSelected(stage);
    state.PauseTiming();
    SignalManager::Instance().ItemSelected(other);
    state.ResumeTiming();
  }
}

BENCHMARK(SelectFooting)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectSoilLayer)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectBorehole)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectCombination)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectStage)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
