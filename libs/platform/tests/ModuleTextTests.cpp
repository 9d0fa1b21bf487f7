#include <platform/ModuleText.h>

#include <gtest/gtest.h>

#include <string>

using namespace Morrowfell;

namespace {

// A library singleton whose module knows two texts.
struct FakeLibrary {
  struct Texts {
    std::string LoadString(int id) const {
      if (id == 7) return "<Property/> of '<Name/>' must be >= <Minimum/>; <Property/> entered = <Value/>";
      if (id == 8) return "Plain";
      return "";
    }
  };
  static const Texts& Instance() {
    static const Texts texts;
    return texts;
  }
};

}  // namespace

TEST(ModuleText, LoadsFromTheLibrarysModuleAndFillsEveryProperty) {
  EXPECT_EQ(ModuleText<FakeLibrary>(8), "Plain");
  EXPECT_EQ(ModuleText<FakeLibrary>(9), "");
  EXPECT_EQ(ModulePropertyText<FakeLibrary>(7, "Width"),
            "Width of '<Name/>' must be >= <Minimum/>; Width entered = <Value/>");
  // A caption that holds the tag is not replaced again.
  EXPECT_EQ(ModulePropertyText<FakeLibrary>(7, "<Property/>"),
            "<Property/> of '<Name/>' must be >= <Minimum/>; <Property/> entered = <Value/>");
  EXPECT_EQ(ModulePropertyText<FakeLibrary>(8, "Width"), "Plain");
}
