// Reading and writing large projects through the project file's memory form, beside pugixml's own
// parse and serialisation of the same text (the floor any reader or writer on top of it stands on).
//   project_file_bench --benchmark_filter=. (sizes 10,000 and 20,000 items; reading also 11,000 and
//   1,100,000: --benchmark_filter='ReadProject/1100*'; a block with a 32 MB name: ReadLargeBlock)

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>
#include <corvale/Writer.h>

#include <actions/ForceAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <grounds/PlaneGround.h>
#include <materials/CustomConcrete.h>
#include <morrowfell/Quantity.h>
#include <pelmuir/GroundWaterTable.h>
#include <soils/Sand.h>
#include <vizerive/PadFooting.h>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace Morrowfell;
using Corvale::Document;

// Ten items per site: a soil, two layers of it in a borehole, a concrete and a pad footing of it, a
// force, a water table, a ground and a stage that gathers borehole, footing, force and water table.
std::shared_ptr<Document> MakeProject(int items) {
  auto document = std::make_shared<Document>();
  document->emits_signals = false;
  for (int site = 0; site < items / 10; ++site) {
    const std::string n = std::to_string(site);
    auto sand = std::make_shared<Sand>("Sand " + n, "");
    auto upper = std::make_shared<SoilLayer>("Upper " + n, "");
    auto lower = std::make_shared<SoilLayer>("Lower " + n, "");
    upper->SetSoil(sand);
    lower->SetSoil(sand);
    auto borehole = std::make_shared<Borehole>("BH " + n, "");
    Borehole::AppendLayer(*borehole, upper);
    Borehole::AppendLayer(*borehole, lower);
    auto concrete = std::make_shared<CustomConcrete>("Concrete " + n);
    auto pad = std::make_shared<PadFooting>("Pad " + n, "");
    pad->SetMaterial(concrete);
    pad->SetBreadth(Quantity<0, 1, 0>(1.0 + (site % 20) * 0.1));
    auto force = std::make_shared<ForceAction>("Force " + n, "");
    force->SetF_z(Quantity<1, 1, -2>(-1000.0 * (site % 97 + 1)));
    auto water = std::make_shared<GroundWaterTable>("Water " + n, "");
    auto ground = std::make_shared<PlaneGround>("Ground " + n);
    auto stage = std::make_shared<Corvale::Stage>("Stage " + n, true, "");
    for (const std::shared_ptr<Item>& element :
         std::initializer_list<std::shared_ptr<Item>>{borehole, pad, force, water}) {
      stage->InsertElement(element);
    }
    for (const std::shared_ptr<Item>& item : std::initializer_list<std::shared_ptr<Item>>{
             sand, upper, lower, borehole, concrete, pad, force, water, ground, stage}) {
      document->Items().push_back(item);
    }
  }
  return document;
}

// Fresh memory pages the process has touched so far. On a virtual machine a page touched for the
// first time can cost more than writing the whole page many times over, so the benchmarks count them.
long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Counts the pages a benchmark's loop touches afresh, per iteration.
struct FaultCounter {
  benchmark::State& state;
  long start = PageFaults();
  explicit FaultCounter(benchmark::State& s) : state(s) {}
  ~FaultCounter() {
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(PageFaults() - start), benchmark::Counter::kAvgIterations);
  }
};

struct Fixture {
  std::shared_ptr<Document> document;
  std::string text;
};

const Fixture& ProjectOf(int items) {
  static std::map<int, Fixture> made;
  auto found = made.find(items);
  if (found == made.end()) {
    static const bool registered = (Corvale::RegisterXML(), true);
    (void)registered;
    Fixture fixture{MakeProject(items), {}};
    fixture.document->WriteMemory(fixture.text);
    found = made.emplace(items, std::move(fixture)).first;
  }
  return found->second;
}

// The parse options of the XML layer.
constexpr unsigned parse_options =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

void WriteProject(benchmark::State& state) {
  const auto& project = ProjectOf(static_cast<int>(state.range(0)));
  const FaultCounter faults(state);
  for (auto _ : state) {
    std::string text;
    project.document->WriteMemory(text);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(project.text.size());
}

// The writer's two halves: the items into the XML tree, and the tree into text.
void WriteTree(benchmark::State& state) {
  const auto& project = ProjectOf(static_cast<int>(state.range(0)));
  const FaultCounter faults(state);
  for (auto _ : state) {
    Morrowfell::XML::ObjectModel model;
    Corvale::Writer(model).Visit(*project.document);
    benchmark::DoNotOptimize(model.DocumentElement().Native());
  }
}

void WriteText(benchmark::State& state) {
  const auto& project = ProjectOf(static_cast<int>(state.range(0)));
  Morrowfell::XML::ObjectModel model;
  Corvale::Writer(model).Visit(*project.document);
  const FaultCounter faults(state);
  for (auto _ : state) {
    std::string text = model.Serialise();
    benchmark::DoNotOptimize(text.data());
  }
}

void ReadProject(benchmark::State& state) {
  const auto& project = ProjectOf(static_cast<int>(state.range(0)));
  const FaultCounter faults(state);
  for (auto _ : state) {
    auto document = std::make_shared<Document>();
    document->emits_signals = false;
    document->ReadMemory(project.text.data(), static_cast<int>(project.text.size()));
    if (document->Items().size() != project.document->Items().size()) state.SkipWithError("items lost");
    benchmark::DoNotOptimize(document.get());
  }
}

// A project information block of n parties, the first of them named with n * 1,600 letters (32 MB for
// 20,000): a very long value and many small items read in one go.
void ReadLargeBlock(benchmark::State& state) {
  static const bool registered = (Corvale::RegisterXML(), true);
  (void)registered;
  const auto parties = static_cast<std::size_t>(state.range(0));
  std::string text = "<?xml version=\"1.0\"?>\n<Corvale version=\"1.0\"><ProjectInformation><Party name=\"" +
                     std::string(parties * 1600, 'n') + "\"/>";
  for (std::size_t i = 1; i < parties; ++i) text += "<Party name=\"P" + std::to_string(i) + "\"/>";
  text += "</ProjectInformation></Corvale>";
  for (auto _ : state) {
    auto document = std::make_shared<Document>();
    document->emits_signals = false;
    document->ReadMemory(text.data(), static_cast<int>(text.size()));
    if (document->Items().size() != parties) state.SkipWithError("items lost");
    benchmark::DoNotOptimize(document.get());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

// The same project read from its file, as the program opens it.
void ReadProjectFile(benchmark::State& state) {
  const auto& project = ProjectOf(static_cast<int>(state.range(0)));
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("project-file-bench-" + std::to_string(state.range(0)) + ".cvx");
  std::ofstream(path, std::ios::binary) << project.text;
  const FaultCounter faults(state);
  for (auto _ : state) {
    auto document = std::make_shared<Document>();
    document->emits_signals = false;
    document->ReadFile(path);
    if (document->Items().size() != project.document->Items().size()) state.SkipWithError("items lost");
    benchmark::DoNotOptimize(document.get());
  }
  std::filesystem::remove(path);
}

// The items of the project made in code, then dropped: what reading them can cost at the least.
void BuildItems(benchmark::State& state) {
  const FaultCounter faults(state);
  for (auto _ : state) {
    auto document = MakeProject(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(document.get());
  }
}

// Deleting one item of the project: the document tells every other item, once each, so the cost
// grows with the items and no faster.
void DeleteItem(benchmark::State& state) {
  static std::map<int, std::shared_ptr<Document>> made;
  auto& document = made[static_cast<int>(state.range(0))];
  if (!document) document = MakeProject(static_cast<int>(state.range(0)));
  document->emits_signals = true;
  const auto& items = std::as_const(*document).Items();
  const std::shared_ptr<Item> sand = items[items.size() / 2 / 10 * 10];  // a soil the layers hold
  const FaultCounter faults(state);
  for (auto _ : state) {
    document->RemoveItem(sand);
    state.PauseTiming();
    document->AddItem(sand);
    state.ResumeTiming();
  }
}

void PugiParse(benchmark::State& state) {
  const auto& project = ProjectOf(static_cast<int>(state.range(0)));
  const FaultCounter faults(state);
  for (auto _ : state) {
    pugi::xml_document document;
    document.load_buffer(project.text.data(), project.text.size(), parse_options, pugi::encoding_utf8);
    benchmark::DoNotOptimize(document.first_child());
  }
}

void PugiSave(benchmark::State& state) {
  const auto& project = ProjectOf(static_cast<int>(state.range(0)));
  pugi::xml_document document;
  document.load_buffer(project.text.data(), project.text.size(), parse_options, pugi::encoding_utf8);
  const FaultCounter faults(state);
  for (auto _ : state) {
    StringWriter writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    benchmark::DoNotOptimize(writer.text.data());
  }
}

BENCHMARK(WriteProject)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTree)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteText)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadProject)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadProjectFile)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
// A project a hundred times larger (about 200 MB): reading must grow with the items, not faster.
BENCHMARK(ReadProject)->Arg(11000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadProject)->Arg(1100000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLargeBlock)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildItems)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteItem)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PugiParse)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(PugiSave)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
