#include <actions/ActionsDLL.h>
#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>

#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

using namespace Morrowfell;

namespace {

using Force = Action::Force;
using Moment = Action::Moment;
using Length = Quantity<0, 1, 0>;

Force kN(double v) { return Force(v, SIUnits::kN); }
Moment kNm(double v) { return Moment(v, SIUnits::kNm); }

std::string RefusalOf(const std::function<void()>& edit) {
  try {
    edit();
  } catch (const Action::OutOfRangeError& e) {
    return e.what();
  }
  return "(accepted)";
}

}  // namespace

TEST(ForceAction, Defaults) {
  ForceAction f("F", "notes");
  EXPECT_EQ(f.F_x(), Force());
  EXPECT_EQ(f.F_y(), Force());
  EXPECT_DOUBLE_EQ(f.F_z().SIValue(), 100e3);
  EXPECT_EQ(f.M_x(), Moment());
  EXPECT_EQ(f.M_y(), Moment());
  EXPECT_EQ(f.M_z(), Moment());
  EXPECT_EQ(f.GetVariability(), Variability(Variability::Variable));
  EXPECT_EQ(f.Notes(), "notes");
  EXPECT_EQ(f.GetDepth(), Length());
}

TEST(MomentAction, Defaults) {
  MomentAction m("M", "");
  EXPECT_EQ(m.M_x(), Moment());
  EXPECT_DOUBLE_EQ(m.M_y().SIValue(), 100e3);
  EXPECT_EQ(m.M_z(), Moment());
  EXPECT_EQ(m.F_z(), Force());
  EXPECT_EQ(m.GetVariability(), Variability(Variability::Variable));
  EXPECT_EQ(m.RepresentativeVerticalForce(), Force());
}

TEST(ForceAction, ComponentLimitsAcceptedAndRefused) {
  struct Case {
    double kN;
    bool accepted;
  };
  const Case cases[] = {{0, true},           {-250, true},       {100000, true}, {-100000, true},
                        {100000.001, false}, {-100000.5, false}, {1e9, false}};
  for (const Case& c : cases) {
    for (int axis = 0; axis < 3; ++axis) {
      ForceAction f("F", "");
      f.SetF(kN(1), kN(2), kN(3));
      const Force value = kN(c.kN);
      bool accepted = true;
      try {
        if (axis == 0) f.SetF_x(value);
        if (axis == 1) f.SetF_y(value);
        if (axis == 2) f.SetF_z(value);
      } catch (const Action::OutOfRangeError&) {
        accepted = false;
      }
      EXPECT_EQ(accepted, c.accepted) << c.kN << " kN on axis " << axis;
      const Force expected[3] = {axis == 0 && c.accepted ? value : kN(1), axis == 1 && c.accepted ? value : kN(2),
                                 axis == 2 && c.accepted ? value : kN(3)};
      EXPECT_DOUBLE_EQ(f.F_x().SIValue(), expected[0].SIValue());
      EXPECT_DOUBLE_EQ(f.F_y().SIValue(), expected[1].SIValue());
      EXPECT_DOUBLE_EQ(f.F_z().SIValue(), expected[2].SIValue());
    }
  }
  ForceAction f("F", "");
  EXPECT_TRUE(f.IsValidF_x(kN(-100000)));
  EXPECT_FALSE(f.IsValidF_z(kN(100001)));
}

TEST(ForceAction, RefusalNamesPropertyLimitsAndValue) {
  ForceAction f("Column load", "");
  EXPECT_EQ(RefusalOf([&] { f.SetF_x(kN(150000)); }),
            "Fx of 'Column load' must be >= -100000 kN and <= 100000 kN. Value entered = 150000 kN");
  EXPECT_EQ(RefusalOf([&] { f.SetF_z(Force(-2e8)); }),
            "Fz (downwards) of 'Column load' must be >= -100000 kN and <= 100000 kN. Value entered = -200000 kN");
  // A value just beyond the limit must not read as the limit.
  EXPECT_EQ(RefusalOf([&] { f.SetF_y(kN(-100000.5)); }),
            "Fy of 'Column load' must be >= -100000 kN and <= 100000 kN. Value entered = -100000.5 kN");
  EXPECT_DOUBLE_EQ(f.F_y().SIValue(), 0.0);
  // Refusals are Morrowfell errors, so the grid's handler reports them.
  EXPECT_THROW(f.SetF_y(kN(1e6)), Error);
}

TEST(ForceAction, SetFIsAtomic) {
  ForceAction f("F", "");
  f.SetF(kN(1), kN(2), kN(3));
  EXPECT_THROW(f.SetF(kN(10), kN(20), kN(300000)), Action::OutOfRangeError);
  EXPECT_DOUBLE_EQ(f.F_x().SIValue(), 1e3);
  EXPECT_DOUBLE_EQ(f.F_y().SIValue(), 2e3);
  EXPECT_DOUBLE_EQ(f.F_z().SIValue(), 3e3);
  f.SetF(kN(0), kN(0), kN(250));
  EXPECT_DOUBLE_EQ(f.F_z().SIValue(), 250e3);
}

TEST(MomentAction, LimitsAndAtomicSet) {
  MomentAction m("Base moment", "");
  m.SetM_x(kNm(1000000));
  m.SetM_z(kNm(-1000000));
  EXPECT_EQ(RefusalOf([&] { m.SetM_y(kNm(1000001)); }),
            "My of 'Base moment' must be >= -1000000 kNm and <= 1000000 kNm. Value entered = 1000001 kNm");
  EXPECT_DOUBLE_EQ(m.M_y().SIValue(), 100e3);
  EXPECT_THROW(m.SetM(kNm(5), kNm(2e6), kNm(5)), Action::OutOfRangeError);
  EXPECT_DOUBLE_EQ(m.M_x().SIValue(), 1e9);
  m.SetM(kNm(1), kNm(2), kNm(3));
  EXPECT_DOUBLE_EQ(m.M_z().SIValue(), 3e3);
}

TEST(Action, ResultantsAreMagnitudes) {
  ForceAction f("F", "");
  f.SetF(kN(-3), kN(4), kN(12));
  EXPECT_DOUBLE_EQ(f.F().SIValue(), 13e3);
  EXPECT_EQ(f.M(), Moment());
  MomentAction m("M", "");
  m.SetM(kNm(2), kNm(-3), kNm(6));
  EXPECT_DOUBLE_EQ(m.M().SIValue(), 7e3);
}

TEST(DirectAction, VerticalForceOnlyForItsOwnVariability) {
  ForceAction f("F", "");
  f.SetF(kN(5), kN(0), kN(-40));  // uplift
  f.GetVariability().SetOptionByName("Permanent");
  EXPECT_DOUBLE_EQ(f.RepresentativeVerticalForce().SIValue(), -40e3);
  EXPECT_DOUBLE_EQ(f.VerticalForce(Variability(Variability::Permanent)).SIValue(), -40e3);
  for (auto o : {Variability::Variable, Variability::Accidental, Variability::Seismic})
    EXPECT_EQ(f.VerticalForce(Variability(o)), Force());
}

TEST(ActionCopying, CopySwapCloneAndCopyFromItem) {
  ForceAction a("A", "first");
  a.SetF(kN(1), kN(2), kN(3));
  a.SetVariability(Variability(Variability::Seismic));
  a.SetDepth(Length(2.0));

  ForceAction b(a);
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.Notes(), "first");
  EXPECT_DOUBLE_EQ(b.F_y().SIValue(), 2e3);
  EXPECT_EQ(b.GetVariability(), Variability(Variability::Seismic));
  EXPECT_EQ(b.GetDepth(), Length(2.0));
  b.SetF_y(kN(9));
  EXPECT_DOUBLE_EQ(a.F_y().SIValue(), 2e3);  // independent

  ForceAction c("C", "");
  c.Swap(a);
  EXPECT_EQ(c.Name(), "A");
  EXPECT_EQ(a.Name(), "C");
  EXPECT_DOUBLE_EQ(a.F_z().SIValue(), 100e3);
  EXPECT_EQ(c.GetVariability(), Variability(Variability::Seismic));

  std::unique_ptr<Item> clone(c.Clone());
  EXPECT_EQ(typeid(*clone), typeid(ForceAction));
  EXPECT_DOUBLE_EQ(dynamic_cast<ForceAction&>(*clone).F_x().SIValue(), 1e3);

  a.Copy(c);
  EXPECT_EQ(a.Name(), "A");
  EXPECT_DOUBLE_EQ(a.F_x().SIValue(), 1e3);

  MomentAction m("M", "");
  EXPECT_THROW(a.Copy(m), std::bad_cast);
  EXPECT_EQ(a.Name(), "A");
  EXPECT_THROW(m.Copy(a), std::bad_cast);

  MomentAction n("N", "");
  n.SetM(kNm(7), kNm(8), kNm(9));
  m = n;
  EXPECT_EQ(m.Name(), "N");
  EXPECT_DOUBLE_EQ(m.M_z().SIValue(), 9e3);
}

TEST(ActionTexts, TypesKindsCategoriesAndPictures) {
  ForceAction f("F", "");
  MomentAction m("M", "");
  CombinationOfActions c("C", "");
  EXPECT_EQ(f.Type(), "Force");
  EXPECT_EQ(m.Type(), "Moment");
  EXPECT_EQ(c.Type(), "Combination of Actions");
  EXPECT_EQ(f.DefaultName(), "Force");
  EXPECT_EQ(f.Kind(), "Concentrated Actions");
  EXPECT_EQ(m.Kind(), "Concentrated Actions");
  EXPECT_EQ(c.Kind(), "Combinations of Actions");
  for (const Item* item : {static_cast<const Item*>(&f), static_cast<const Item*>(&m), static_cast<const Item*>(&c)}) {
    EXPECT_EQ(item->Category(), "Actions");
    EXPECT_TRUE(item->IsValid());
    for (bool large : {false, true}) {
      EXPECT_TRUE(item->TypeImage(large).Load().has_value()) << item->Type() << " large " << large;
      EXPECT_TRUE(item->KindImage(large).Load().has_value()) << item->Type();
      EXPECT_TRUE(item->CategoryImage(large).Load().has_value()) << item->Type();
    }
    EXPECT_TRUE(item->DroppingCursor().Load().has_value());
    EXPECT_TRUE(item->CopyingCursor().Load().has_value());
  }
  EXPECT_EQ(f.TypeImage(true).Id(), f.TypeImage(false).Id() + 16);
}

TEST(ActionTexts, EveryTextTheCallersNameIsPresent) {
  const ActionsDLL& module = ActionsDLL::Instance();
  for (int id : {6000, 6001, 6003, 6004, 6005, 6006, 6007, 6009, 6010, 6016, 6017, 6018, 6019, 6020,
                 6021, 6024, 6025, 6042, 6063, 6064, 6065, 6066, 6067, 6068, 6070, 6071, 6080})
    EXPECT_TRUE(module.HasString(id)) << id;
  EXPECT_NE(module.LoadString(6070).find("<Symbol/>"), std::string::npos);
  EXPECT_NE(module.LoadString(6071).find("<Value/>"), std::string::npos);
}
