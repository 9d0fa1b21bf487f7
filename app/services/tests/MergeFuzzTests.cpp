#include "MergeFuzzTarget.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Seed() {
  std::ifstream in(MF_SOURCE_DIR "/projectlib/fuzz/seeds/project.cvx", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Merge(const std::string& block) {
  Morrowfell::Testing::MergeFuzzInput(reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
}

// The harness traps on a carrier that was read but does not merge, keep the project's names, save and
// open again; here it meets the seed cut short everywhere and carriers whose names clash at the edges.
TEST(MergeFuzz, TheSeedCutShortAndCarriersOfClashingNamesMergeSaveAndReopen) {
  const std::string seed = Seed();
  ASSERT_GT(seed.size(), 1000u);
  for (std::size_t size = 0; size <= seed.size(); size += 3) Merge(seed.substr(0, size));
  const std::string head = "<Corvale><ProjectInformation>", tail = "</ProjectInformation></Corvale>";
  for (const std::string parties : {
           "<Party name=\"Client [9223372036854775807]\"/><Party name=\"Client [9223372036854775807]\"/>",
           "<Party name=\"[9223372036854775806]\"/><Party name=\"[9223372036854775807]\"/>",
           "<Party name=\"Owner [99999999999999999999]\"/><Party name=\"Engineer [-9223372036854775808]\"/>",
           "<Party name=\"Engineer\"/><Party name=\"Engineer\"/><Party name=\"Engineer [1]\"/>",
           "<Party name=\"\"/><Party name=\" [1]\"/><Party name=\"[]\"/>",
           // Names a save would change: the project must refuse them, not take them.
           "<Party name=\"Engineer&#x1;\"/>",
           "<Party name=\"Sand 1\x01\"/>",
       }) {
    SCOPED_TRACE(parties);
    Merge(head + parties + tail);
  }
}

}  // namespace
