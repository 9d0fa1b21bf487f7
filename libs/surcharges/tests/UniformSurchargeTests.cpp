#include <surcharges/UniformSurcharges.h>

#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

using namespace Morrowfell;

namespace {

using Stress = Surcharge::Stress;
using Length = Quantity<0, 1, 0>;

Stress kPa(double v) { return Stress(v, SIUnits::kPa); }
const Length zero;
const Variability variable(Variability::OptionType(1));

std::string RefusalOf(const std::function<void()>& edit) {
  try {
    edit();
  } catch (const Error& e) {
    return e.what();
  }
  return "(accepted)";
}

}  // namespace

TEST(UniformSurcharges, RegistryPrototypesAndTheirMagnitudes) {
  const CustomUniformSurcharge custom("c", kPa(10), zero, zero, zero, variable, "");
  const HighwaySurcharge highway("h", 0, zero, zero, zero, variable, "");
  const RailwaySurcharge railway("r", 0, zero, zero, zero, variable, "");
  const FootpathSurcharge footpath("f", zero, zero, zero, variable, "");
  const BuildingSurcharge building("b", 1, zero, zero, zero, variable, "");
  EXPECT_DOUBLE_EQ(custom.Magnitude().SIValue(), 10e3);
  EXPECT_DOUBLE_EQ(highway.Magnitude().SIValue(), 10e3);
  EXPECT_EQ(highway.LoadingName(), "HA loading");
  EXPECT_DOUBLE_EQ(railway.Magnitude().SIValue(), 50e3);
  EXPECT_EQ(railway.LoadingName(), "RU loading");
  EXPECT_DOUBLE_EQ(footpath.Magnitude().SIValue(), 5e3);
  EXPECT_DOUBLE_EQ(building.Magnitude().SIValue(), 10e3);
  EXPECT_EQ(building.NoOfStories(), 1u);
  for (const UniformSurcharge* s :
       {static_cast<const UniformSurcharge*>(&custom), static_cast<const UniformSurcharge*>(&highway),
        static_cast<const UniformSurcharge*>(&footpath)})
    EXPECT_EQ(s->GetVariability(), variable);
}

TEST(UniformSurcharges, ByNameDefaultsAreTheRegistryValues) {
  EXPECT_DOUBLE_EQ(CustomUniformSurcharge("c", "").Magnitude().SIValue(), 10e3);
  EXPECT_EQ(HighwaySurcharge("h", "").LoadingType(), 0u);
  EXPECT_EQ(RailwaySurcharge("r", "").LoadingType(), 0u);
  EXPECT_EQ(BuildingSurcharge("b", "").NoOfStories(), 1u);
  EXPECT_EQ(FootpathSurcharge("f", "").GetVariability(), Variability(Variability::Variable));
}

TEST(UniformSurcharges, LoadingTypesNameTheirPressures) {
  HighwaySurcharge h("Road", "");
  const std::pair<const char*, double> highway[] = {
      {"HA loading", 10}, {"HA and 30 units HB", 12}, {"HA and 45 units HB", 20}, {"Construction traffic", 10}};
  for (unsigned k = 0; k < 4; ++k) {
    h.SetLoadingByName(highway[k].first);
    EXPECT_EQ(h.LoadingType(), k);
    EXPECT_EQ(h.LoadingName(), highway[k].first);
    EXPECT_DOUBLE_EQ(h.Magnitude().SIValue(), highway[k].second * 1e3);
  }
  EXPECT_EQ(RefusalOf([&] { h.SetLoadingByName("RU loading"); }), "'RU loading' is not a type of loading of 'Road'");
  EXPECT_EQ(h.LoadingType(), 3u);

  RailwaySurcharge r("Rail", "");
  r.SetLoadingByName("RL loading");
  EXPECT_EQ(r.LoadingType(), 1u);
  EXPECT_DOUBLE_EQ(r.Magnitude().SIValue(), 30e3);
  r.SetLoadingType(0);
  EXPECT_DOUBLE_EQ(r.Magnitude().SIValue(), 50e3);
  EXPECT_EQ(RefusalOf([&] { r.SetLoadingByName("HA loading"); }), "'HA loading' is not a type of loading of 'Rail'");
  EXPECT_EQ(RefusalOf([&] { r.SetLoadingType(2); }),
            "Type of loading of 'Rail' must be >= 0 and <= 1. Value entered = 2");
  EXPECT_EQ(r.LoadingType(), 0u);
  EXPECT_FALSE(h.IsValidLoadingType(4));
  EXPECT_TRUE(r.IsValidLoadingType(1));
}

TEST(UniformSurcharges, StoreysOneToFour) {
  BuildingSurcharge b("Block", "");
  for (unsigned n = 1; n <= 4; ++n) {
    b.SetNoOfStories(n);
    EXPECT_DOUBLE_EQ(b.Magnitude().SIValue(), 10e3 * n);
  }
  for (unsigned bad : {0u, 5u}) {
    EXPECT_EQ(RefusalOf([&] { b.SetNoOfStories(bad); }),
              "Number of storeys of 'Block' must be >= 1 and <= 4. Value entered = " + std::to_string(bad));
    EXPECT_EQ(b.NoOfStories(), 4u);
  }
}

TEST(UniformSurcharges, CustomPressureLimits) {
  struct Case {
    double kPa;
    bool accepted;
  };
  for (const Case c : {Case{0, true}, Case{500, true}, Case{250.5, true}, Case{-0.1, false}, Case{500.01, false}}) {
    CustomUniformSurcharge s("Yard", "");
    s.SetMagnitude(kPa(20));
    const std::string result = RefusalOf([&] { s.SetMagnitude(kPa(c.kPa)); });
    EXPECT_EQ(result == "(accepted)", c.accepted) << c.kPa;
    EXPECT_DOUBLE_EQ(s.Magnitude().SIValue(), (c.accepted ? c.kPa : 20.0) * 1e3) << c.kPa;
    EXPECT_EQ(s.IsValidMagnitude(kPa(c.kPa)), c.accepted);
  }
  CustomUniformSurcharge s("Yard", "");
  EXPECT_EQ(RefusalOf([&] { s.SetMagnitude(kPa(500.0001)); }),
            "Magnitude of 'Yard' must be >= 0 kPa and <= 500 kPa. Value entered = 500.0001 kPa");
  EXPECT_EQ(RefusalOf([&] { s.SetMagnitude(kPa(750)); }),
            "Magnitude of 'Yard' must be >= 0 kPa and <= 500 kPa. Value entered = 750 kPa");
}

TEST(UniformSurcharges, ConstructorsRefuseInvalidValues) {
  EXPECT_THROW(CustomUniformSurcharge("c", kPa(-1), zero, zero, zero, variable, ""), Surcharge::OutOfRangeError);
  EXPECT_THROW(HighwaySurcharge("h", 4, zero, zero, zero, variable, ""), Surcharge::OutOfRangeError);
  EXPECT_THROW(HighwaySurcharge("h", -1, zero, zero, zero, variable, ""), Surcharge::OutOfRangeError);
  EXPECT_THROW(RailwaySurcharge("r", 2, zero, zero, zero, variable, ""), Surcharge::OutOfRangeError);
  EXPECT_THROW(BuildingSurcharge("b", 0, zero, zero, zero, variable, ""), Surcharge::OutOfRangeError);
  EXPECT_THROW(BuildingSurcharge("b", 5, zero, zero, zero, variable, ""), Surcharge::OutOfRangeError);
  EXPECT_NO_THROW(HighwaySurcharge("h", 3, zero, zero, zero, variable, ""));
  EXPECT_NO_THROW(BuildingSurcharge("b", 4, zero, zero, zero, variable, ""));
}

// Road and rail traffic share their loading logic and copying: each keeps its own list of loadings.
TEST(UniformSurcharges, TrafficCopiesKeepTheirOwnLoadings) {
  RailwaySurcharge rail("Rail", 1, zero, zero, zero, variable, "");
  std::unique_ptr<Item> clone(rail.Clone());
  ASSERT_EQ(typeid(*clone), typeid(RailwaySurcharge));
  const auto& cloned = dynamic_cast<const RailwaySurcharge&>(*clone);
  EXPECT_EQ(cloned.LoadingName(), "RL loading");
  EXPECT_DOUBLE_EQ(cloned.Magnitude().SIValue(), 30e3);

  HighwaySurcharge road("Road", 2, zero, zero, zero, variable, "");
  EXPECT_THROW(road.Copy(rail), std::bad_cast);
  EXPECT_EQ(road.Name(), "Road");
  EXPECT_EQ(road.Type(), "Highway Surcharge");
  EXPECT_DOUBLE_EQ(road.Magnitude().SIValue(), 20e3);
  EXPECT_FALSE(road.IsValidLoadingType(4));

  RailwaySurcharge assigned("A", "");
  assigned = rail;
  EXPECT_EQ(assigned.Name(), "Rail");
  EXPECT_EQ(assigned.LoadingType(), 1u);
  EXPECT_EQ(RefusalOf([&] { assigned.SetLoadingByName("HA loading"); }),
            "'HA loading' is not a type of loading of 'Rail'");

  struct Recorder : Visitor<const HighwaySurcharge, int>, Visitor<RailwaySurcharge, int> {
    std::string last;
    int Visit(const HighwaySurcharge&) override {
      last = "const Highway";
      return 1;
    }
    int Visit(RailwaySurcharge&) override {
      last = "Railway";
      return 1;
    }
  } r;
  EXPECT_EQ(static_cast<const HighwaySurcharge&>(road).Accept(r), 1);
  EXPECT_EQ(r.last, "const Highway");
  EXPECT_EQ(rail.Accept(r), 1);
  EXPECT_EQ(r.last, "Railway");
}
