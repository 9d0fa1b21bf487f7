#include <actions/Variability.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Morrowfell;

TEST(Variability, OptionLoopGivesTheFourNamesInOrder) {
  std::vector<std::string> names;
  for (Variability v(Variability::Permanent); v.Option() != Variability::End; ++v) names.push_back(v.str());
  EXPECT_EQ(names, (std::vector<std::string>{"Permanent", "Variable", "Accidental", "Seismic"}));
}

TEST(Variability, DefaultIsVariableAndEndStaysEnd) {
  EXPECT_EQ(Variability().Option(), Variability::Variable);
  Variability end(Variability::End);
  ++end;
  EXPECT_EQ(end.Option(), Variability::End);
  EXPECT_EQ(end.str(), "");
}

TEST(Variability, BuiltFromAnIntCast) {
  EXPECT_EQ(Variability(Variability::OptionType(1)).str(), "Variable");
  EXPECT_EQ(Variability(Variability::OptionType(3)).str(), "Seismic");
  EXPECT_NO_THROW(Variability(Variability::OptionType(4)));
  EXPECT_THROW(Variability(Variability::OptionType(5)), InvalidArgument);
  EXPECT_THROW(Variability(Variability::OptionType(-1)), InvalidArgument);
}

TEST(Variability, SetOptionByNameAcceptsExactNamesOnly) {
  Variability v;
  v.SetOptionByName("Accidental");
  EXPECT_EQ(v.Option(), Variability::Accidental);
  v.SetOptionByName("Permanent");
  EXPECT_EQ(v.Option(), Variability::Permanent);

  for (const std::string bad : {"permanent", "Variable ", "", "Persistent"}) {
    try {
      v.SetOptionByName(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const Error& e) {  // the wizard catches it as a Morrowfell::Error
      EXPECT_EQ(std::string(e.what()), "'" + bad + "' is not a variability option");
    }
    EXPECT_EQ(v.Option(), Variability::Permanent) << "option changed by '" << bad << "'";
  }
}

TEST(Variability, EqualityIsByOption) {
  EXPECT_EQ(Variability(Variability::Seismic), Variability(Variability::Seismic));
  EXPECT_NE(Variability(Variability::Seismic), Variability(Variability::Permanent));
}
