// Reports of a large project: the "All Items" summary and detailed HTML reports made with the shipped
// stylesheets, and the printable report pane's refresh (its data sources, the layout of the pages and
// the preview) and its parts, each for projects of 1,100 and 11,000 items; the ratio of the two is what shows
// whether the cost grows with the items or with their square.
//   QT_QPA_PLATFORM=offscreen report_bench
//   report_bench --write-xml=FOLDER   writes the projects' XML reports for xsltproc and stops

#include "../app/panes/tests/LargeProject.h"

#include <corvale/Application.h>
#include <panes/TMfReporter.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Morrowfell;

class BenchApplication : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

// One application whose open project is replaced by one of the asked size.
const std::shared_ptr<BenchApplication>& ApplicationWith(int items) {
  static std::shared_ptr<BenchApplication> app = [] {
    const auto folder = std::filesystem::temp_directory_path() / "corvale-report-bench";
    BaseApplication::SetUserFolder(folder);
    auto made = std::make_shared<BenchApplication>();
    made->RegisterXML();
    std::ostringstream log;  // the registry logs every grade file it loads
    std::streambuf* previous = std::clog.rdbuf(log.rdbuf());
    made->RegisterItems();
    std::clog.rdbuf(previous);
    made->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    return made;
  }();
  static int current = -1;
  if (current != items) {
    const auto document = app->NewDocument();
    Testing::FillLargeProject(*document, items / Testing::items_per_site);
    current = items;
  }
  return app;
}

void HTMLReport(benchmark::State& state, const char* folder) {
  const auto& app = ApplicationWith(static_cast<int>(state.range(0)));
  const auto stylesheet = app->ReportsPath() / folder / "All Items.xslt";
  for (auto _ : state) benchmark::DoNotOptimize(app->GenerateHTMLReport(stylesheet));
}

void SummaryAllItems(benchmark::State& state) { HTMLReport(state, "HTML"); }
void DetailedAllItems(benchmark::State& state) { HTMLReport(state, "Detailed"); }

// The report pane's refresh as the window shows it: the items' report texts, the data sources, the
// pages' layout, and the preview painted once (the sheets and thumbnails in view).
void ReportPane(benchmark::State& state) {
  TMfReporter reporter;
  reporter.resize(900, 700);
  reporter.show();
  reporter.SetApplication(ApplicationWith(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    reporter.RefreshActionExecute(nullptr);
    benchmark::DoNotOptimize(reporter.grab());
  }
  state.counters["pages"] = reporter.ReportControl().PreparedPageCount();
  state.counters["sheets_drawn"] = static_cast<double>(reporter.Preview()->SheetsDrawn());
  state.counters["thumbnails_drawn"] = static_cast<double>(reporter.Preview()->ThumbnailsDrawn());
}

// The pages' layout alone, from the data sources as the refresh left them.
void ReportLayout(benchmark::State& state) {
  TMfReporter reporter;
  reporter.SetApplication(ApplicationWith(static_cast<int>(state.range(0))));
  reporter.RefreshActionExecute(nullptr);
  for (auto _ : state) reporter.ReportControl().Prepare();
  state.counters["pieces"] = static_cast<double>(reporter.ReportControl().LastLayoutWork().pieces);
  state.counters["laid_out"] = static_cast<double>(reporter.ReportControl().LastLayoutWork().laid_out);
}

// The data sources alone: every record of every item data source, each asked the fields its band of
// the shipped template prints, as the layout reads them.
void ReportData(benchmark::State& state) {
  TMfReporter reporter;
  reporter.SetApplication(ApplicationWith(static_cast<int>(state.range(0))));
  reporter.RefreshActionExecute(nullptr);
  std::vector<std::pair<ReportDataSource*, QStringList>> sources;
  for (ReportDataSource* data : reporter.DataSources()) {
    const auto* band = dynamic_cast<const ReportBand*>(reporter.ReportControl().FindObject(data->UserName()));
    if (!data->HasEndHandler() || !band) continue;
    QStringList fields;
    for (const auto& memo : band->memos) {
      for (const auto& part : memo->parts) {
        if (part.kind == ReportMemo::Part::field) fields << part.text;
      }
    }
    sources.emplace_back(data, fields);
  }
  std::size_t records = 0;
  for (auto _ : state) {
    records = 0;
    for (const auto& [data, fields] : sources) {
      for (data->First(); !data->Eof(); data->Next()) {
        for (const QString& field : fields) benchmark::DoNotOptimize(data->Value(field));
        ++records;
      }
    }
  }
  state.counters["records"] = static_cast<double>(records);
}

// Drawing one sheet, the middle one, as the preview and the thumbnails do for every sheet.
void ReportSheet(benchmark::State& state) {
  TMfReporter reporter;
  reporter.SetApplication(ApplicationWith(static_cast<int>(state.range(0))));
  reporter.RefreshActionExecute(nullptr);
  auto& report = reporter.ReportControl();
  const int page = report.PreparedPageCount() / 2;
  const QSizeF size = report.PageSize(page);
  QImage image(size.toSize(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    report.DrawPage(painter, page);
  }
}

BENCHMARK(SummaryAllItems)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DetailedAllItems)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReportPane)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReportLayout)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReportData)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReportSheet)->Arg(1100)->Arg(11000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--write-xml=", 12) == 0) {
      const std::filesystem::path folder = argv[i] + 12;
      std::filesystem::create_directories(folder);
      for (const int items : {1100, 3300, 11000}) {
        const auto written = ApplicationWith(items)->GenerateXMLReport();
        std::filesystem::copy_file(written, folder / ("project-" + std::to_string(items) + ".xml"),
                                   std::filesystem::copy_options::overwrite_existing);
      }
      // And a small project of every kind of item the program can make, three of each.
      const auto& app = ApplicationWith(0);
      const auto document = app->NewDocument();
      for (int copy = 0; copy < 3; ++copy) {
        for (const auto& [key, prototype] : BaseApplication::factory) document->Create(prototype);
      }
      std::filesystem::copy_file(app->GenerateXMLReport(), folder / "project-every.xml",
                                 std::filesystem::copy_options::overwrite_existing);
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
