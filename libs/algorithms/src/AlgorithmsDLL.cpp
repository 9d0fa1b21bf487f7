#include <algorithms/AlgorithmsDLL.h>

extern const Morrowfell::ResourceTable algorithms_resources;

namespace Morrowfell {

AlgorithmsDLL::AlgorithmsDLL() : Module("libalgorithms.so", LoadModule("libalgorithms.so"), algorithms_resources) {}

AlgorithmsDLL::~AlgorithmsDLL() { FreeModule(Handle()); }

AlgorithmsDLL& AlgorithmsDLL::Instance() {
  static AlgorithmsDLL module;
  return module;
}

}  // namespace Morrowfell
