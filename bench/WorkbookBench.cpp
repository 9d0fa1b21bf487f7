// The workbook's layer table on a long borehole: loading it (the borehole selected, the table built and
// its rows counted) and scrolling through every row a page at a time with each page painted. Both must
// grow linearly with the number of layers; one page's scroll and paint must not grow at all.
//   QT_QPA_PLATFORM=offscreen workbook_bench

#include <workbook/TMfWorkbook.h>

#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <engineering/EngineeringDocument.h>
#include <morrowfell/SignalManager.h>
#include <soils/Clay.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <memory>
#include <string>

namespace {

using namespace Morrowfell;

class BenchDocument : public EngineeringDocument {};

// Two boreholes holding the same n soil layers, so selecting one then the other loads the table each time.
struct Project {
  std::shared_ptr<BenchDocument> document = std::make_shared<BenchDocument>();
  std::shared_ptr<Borehole> first = std::make_shared<Borehole>("BH1", "");
  std::shared_ptr<Borehole> second = std::make_shared<Borehole>("BH2", "");

  explicit Project(int layers) {
    auto clay = std::make_shared<Clay>("Clay", "");
    document->AddItem(clay);
    document->AddItem(first);
    document->AddItem(second);
    for (int i = 0; i < layers; ++i) {
      auto layer = std::make_shared<SoilLayer>("L" + std::to_string(i), "");
      layer->SetSoil(clay);
      document->AddItem(layer);
      Borehole::AppendLayer(*first, layer);
      Borehole::AppendLayer(*second, layer);
    }
  }
};

std::unique_ptr<TMfWorkbook> ShownWorkbook(const std::shared_ptr<BenchDocument>& document) {
  auto workbook = std::make_unique<TMfWorkbook>();
  workbook->SetDocumentSource([document]() -> std::shared_ptr<BaseDocument> { return document; });
  workbook->resize(900, 600);
  workbook->show();
  return workbook;
}

void BM_LoadLayerTable(benchmark::State& state) {
  const Project project(static_cast<int>(state.range(0)));
  auto workbook = ShownWorkbook(project.document);
  bool first = true;
  for (auto _ : state) {
    SignalManager::Instance().ItemSelected(first ? project.first : project.second);
    first = !first;
    QApplication::processEvents();  // the view lays out the new rows
    benchmark::DoNotOptimize(workbook->LayersGrid()->View()->verticalScrollBar()->maximum());
  }
  state.SetComplexityN(state.range(0));
}

void BM_ScrollLayerTable(benchmark::State& state) {
  const Project project(static_cast<int>(state.range(0)));
  auto workbook = ShownWorkbook(project.document);
  SignalManager::Instance().ItemSelected(project.first);
  QApplication::processEvents();  // lays the table out, which sets the scroll range
  QTableView* view = workbook->LayersGrid()->View();
  QScrollBar* bar = view->verticalScrollBar();
  int pages = 0;
  for (auto _ : state) {
    for (int at = bar->minimum(); at <= bar->maximum(); at += bar->pageStep()) {
      bar->setValue(at);
      view->viewport()->repaint();
      ++pages;
    }
  }
  state.counters["pages"] = benchmark::Counter(pages, benchmark::Counter::kAvgIterations);
  state.counters["per_page"] = benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LoadLayerTable)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ScrollLayerTable)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
