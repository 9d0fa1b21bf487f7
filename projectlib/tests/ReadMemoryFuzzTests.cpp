#include "ReadMemoryFuzzTarget.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A small project touching most families, the footing and stage elements, references and the datum.
const std::string seed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Corvale XML Project File-->\n"
    "<Corvale version=\"1.0\">\n"
    "  <SiteDatum value=\"12.5\" units=\"m\"/>\n"
    "  <ProjectInformation><Party name=\"Engineer\"><Party.role value=\"2\"/></Party></ProjectInformation>\n"
    "  <Materials><Sand name=\"Sand 1\"><Soil.dryWeight value=\"17000\" units=\"N/m³\"/></Sand>"
    "<CustomConcrete name=\"C1\"/></Materials>\n"
    "  <Layers><SoilLayer name=\"L1\"><Layer.thickness value=\"2.5\" units=\"m\"/><SoilLayer.soil ref=\"Sand 1\"/>"
    "</SoilLayer></Layers>\n"
    "  <Boreholes><Borehole name=\"BH1\"><SpaceItem.depth value=\"0\" units=\"m\"/><Borehole.layer ref=\"L1\"/>"
    "</Borehole></Boreholes>\n"
    "  <StructuralElements><SpreadFoundations><PadFooting name=\"Pad\">"
    "<SpreadFoundation.thickness value=\"1\" units=\"m\"/><SpreadFoundation.material>C1</SpreadFoundation.material>"
    "<PadFooting.breadth value=\"1.5\" units=\"m\"/><PadFooting.length value=\"2\" units=\"m\"/>"
    "</PadFooting></SpreadFoundations></StructuralElements>\n"
    "  <Actions><ForceAction name=\"F\"><ForceAction.f_z value=\"-1000\" units=\"N\"/></ForceAction></Actions>\n"
    "  <DesignStandards><EN1997 name=\"EC7\"/></DesignStandards>\n"
    "  <Scenarios><ConstructionStages><Stage name=\"S1\"><ConstructionStage.designSituation value=\"0\"/>"
    "<ConstructionStage.element ref=\"BH1\"/><ConstructionStage.element ref=\"Pad\"/></Stage>"
    "</ConstructionStages></Scenarios>\n"
    "  <Calculations><Validation name=\"V1\"><ScenarioCommand.stage ref=\"S1\"/>"
    "<ScenarioCommand.standard ref=\"EC7\"/></Validation></Calculations>\n"
    "</Corvale>\n";

const std::vector<std::string> tokens = {
    "<",         ">",        "/>",       "</",      "&",       "&amp;",
    "&#0;",      "&#xFFFF;", "\"",       "'",       "=",       "<!DOCTYPE x [<!ENTITY e \"e\">]>",
    "<![CDATA[", "]]>",      "<?pi?>",   "name=\"", " ref=\"", "value=\"",
    "nan",       "inf",      "-1e308",   "1e-320",  "0x10",    "3.0",
    "",          "\xff\xfe", "\xc3\x28", "Corvale", "Stage",   "units=\"",
    "furlong",   "°",        "rad",      "&#x1;",   "\x01"};

std::string Mutate(std::string text, std::mt19937& random) {
  auto pick = [&](std::size_t n) {
    return n == 0 ? std::size_t(0) : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const int steps = 1 + static_cast<int>(pick(4));
  for (int step = 0; step < steps; ++step) {
    const std::size_t at = pick(text.size() + 1);
    switch (pick(5)) {
      case 0:  // flip a byte
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << pick(8)));
        break;
      case 1:  // cut a range
        text.erase(at, pick(64));
        break;
      case 2:  // repeat a range
        text.insert(at, text.substr(pick(text.size() + 1), pick(200)));
        break;
      case 3:  // a token that means something to XML or to the readers
        text.insert(at, tokens[pick(tokens.size())]);
        break;
      default:  // end the block early
        text.resize(at);
        break;
    }
  }
  return text;
}

TEST(ReadMemoryFuzz, TheSeedReadsAndMutatedBlocksNeverCrashOrSpoilTheOpenProject) {
  // The seed itself is a good project, so mutations start from something the readers take in whole.
  Morrowfell::Corvale::RegisterXML();
  const auto document = std::make_shared<Morrowfell::Corvale::Document>();
  document->ReadMemory(seed.data(), static_cast<int>(seed.size()));
  EXPECT_EQ(document->Items().size(), 10u);
  EXPECT_EQ(document->SiteDatum().SIValue(), 12.5);
  std::mt19937 random(20261217);
  for (int i = 0; i < 3000; ++i) {
    const std::string input = Mutate(seed, random);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
  // A name that saving would change (the footing's, where it is defined and where the stage names
  // it): the harness traps unless the reader refuses it.
  for (const std::string after : {"&#x1;", "\x01"}) {
    std::string input = seed;
    for (auto at = input.find("\"Pad\""); at != std::string::npos; at = input.find("\"Pad\"", at))
      input.replace(at, 5, "\"Pad" + after + "\"");
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
}

}  // namespace
