/*
 * Tests what the standards have in common as items: type names, descriptions, pictures, cloning,
 * visiting and the texts of the module. Registered builds one object of each of seven classes, and
 * the first two tests run over that list through the DesignStandard interface. Recorder logs the
 * overloads a visit reaches, which makes the order of dispatch visible.
 */
#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/OtherStandards.h>
#include <standards/StandardsDLL.h>
#include <standards/WorkingStressStandards.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Morrowfell;

namespace {

using LS = EN1997::LimitState;
using ST = DesignStandard::StructureType;

// Builds new objects on each call, so tests cannot affect one another through them. The order
// matters: expected types and years are matched to it by index.
std::vector<std::shared_ptr<DesignStandard>> Registered() {
  return {std::make_shared<BS8004>("a", ""),
          std::make_shared<EN1997>("b", ST(1), LS(3), 1u, 2u, ""),
          std::make_shared<BSEN1997>("c", ST(1), LS(3), 2u, BSEN1997::PileTesting(0), ""),
          std::make_shared<ISEN1997>("d", ST(1), LS(3), 2u, ""),
          std::make_shared<CustomEN1997>("e", ST(1), LS(3), 2u, ""),
          std::make_shared<CustomWorkingStressDesignStandard>("f", ""),
          std::make_shared<ENV1997>("g", ST(1), ENV1997::DesignCase(3), "")};
}

// Its bases decide which classes it can receive. BS8004 is taken only as const, EN1997 and
// DesignStandard only as non-const.
class Recorder : public Visitor<EN1997, int>, public Visitor<DesignStandard, int>, public Visitor<const BS8004, int> {
 public:
  std::vector<std::string> calls;
  // Result of the EN1997 overload. 0 means not handled, and the visit then goes on to the next
  // base class; 1 ends it.
  int en = 1;
  int Visit(EN1997&) override {
    calls.push_back("EN1997");
    return en;
  }
  int Visit(DesignStandard&) override {
    calls.push_back("DesignStandard");
    return 1;
  }
  int Visit(const BS8004&) override {
    calls.push_back("const BS8004");
    return 1;
  }
};

}  // namespace

TEST(StandardItems, TypesDescriptionsAndPictures) {
  const std::vector<std::string> types = {"BS 8004",        "EN 1997-1",        "BS EN 1997-1",
                                          "I.S. EN 1997-1", "Custom EN 1997-1", "Custom Working Stress",
                                          "ENV 1997-1"};
  // Parallel to the list of types, so index 2 pairs "BS EN 1997-1" with 2007. The custom
  // working-stress standard reports 0.
  const std::vector<unsigned> years = {1986, 2004, 2007, 2005, 2004, 0, 1994};
  const auto standards = Registered();
  for (std::size_t i = 0; i < standards.size(); ++i) {
    const DesignStandard& s = *standards[i];
    SCOPED_TRACE(types[i]);
    EXPECT_EQ(s.Type(), types[i]);
    // The default name is the type text and does not depend on the name given at construction,
    // such as "a".
    EXPECT_EQ(s.DefaultName(), types[i]);
    EXPECT_EQ(s.DescriptiveNumber(), years[i]);
    EXPECT_FALSE(s.DescriptiveText1().empty());
    EXPECT_FALSE(s.DescriptiveText2().empty());
    EXPECT_EQ(s.Category(), "Design Standards");
    EXPECT_EQ(s.Kind(), "Design Standards");
    EXPECT_TRUE(s.IsValid());
    // Load yields an empty result when there is no picture, so both sizes are really loaded
    // instead of only being named.
    for (bool large : {false, true}) {
      EXPECT_TRUE(s.TypeImage(large).Load().has_value());
      EXPECT_TRUE(s.KindImage(large).Load().has_value());
      EXPECT_TRUE(s.CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(s.DroppingCursor().Load().has_value());
    EXPECT_TRUE(s.CopyingCursor().Load().has_value());
  }
  EXPECT_EQ(standards[1]->DescriptiveText2(), "CEN");
  EXPECT_EQ(standards[2]->DescriptiveText1(), "BS EN 1997-1 with the UK National Annex");
}

TEST(StandardItems, ClonesKeepTheirClass) {
  for (const auto& s : Registered()) {
    std::unique_ptr<Item> clone(s->Clone());
    // Both operands are dereferenced, so typeid compares the dynamic classes; comparing the
    // pointers would show only their static types.
    EXPECT_EQ(typeid(*clone), typeid(*s));
    EXPECT_EQ(clone->Name(), s->Name());
    // Copying back has no expectation of its own: a clone of the wrong class would throw and fail
    // the test.
    s->Copy(*clone);
  }
}

TEST(StandardItems, VisitsGoToTheOwnClassThenTheBases) {
  Recorder r;
  // Recorder has no overload for BSEN1997, so its base EN1997 is reached first, and the result of
  // 1 stops the visit there.
  BSEN1997 uk("c", ST(1), LS(3), 2u, BSEN1997::PileTesting(0), "");
  EXPECT_EQ(uk.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"EN1997"}));
  r.calls.clear();
  // With EN1997 declining, the same kind of visit must continue to DesignStandard, whose 1 becomes
  // the result of Accept.
  r.en = 0;
  CustomEN1997 custom("e", ST(1), LS(3), 2u, "");
  EXPECT_EQ(custom.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"EN1997", "DesignStandard"}));
  r.calls.clear();
  const BS8004 bs("a", "");
  EXPECT_EQ(bs.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"const BS8004"}));
  r.calls.clear();
  APIRP2A api("x", "");
  EXPECT_EQ(api.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"DesignStandard"}));
}

TEST(StandardItems, EveryTextTheCallersNameIsPresent) {
  // Only the presence of each text is tested, not its wording.
  const StandardsDLL& module = StandardsDLL::Instance();
  std::vector<int> ids = {9000, 9001, 9024, 9037, 9040, 9041, 9064, 9068, 9080, 9081, 9082,
                          9100, 9108, 9112, 9117, 9130, 9139, 9140, 9141, 9142, 9143, 9148,
                          9149, 9150, 9152, 9153, 9155, 9159, 9169, 9170, 9171, 9172};
  // The ranges include both ends. An id listed twice is merely looked up twice.
  for (int id = 9002; id <= 9015; ++id) ids.push_back(id);
  for (int id = 9085; id <= 9088; ++id) ids.push_back(id);
  for (int id = 9092; id <= 9097; ++id) ids.push_back(id);
  for (int id = 9101; id <= 9104; ++id) ids.push_back(id);
  for (int id = 9109; id <= 9115; ++id) ids.push_back(id);
  for (int id = 9200; id <= 9227; ++id) ids.push_back(id);
  // EXPECT carries on after a failure and the id is printed with it, so one run names all the
  // missing texts.
  for (int id : ids) EXPECT_TRUE(module.HasString(id)) << id;
}
