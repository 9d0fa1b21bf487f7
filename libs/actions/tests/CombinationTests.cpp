#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>

#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Morrowfell;

namespace {

using Force = Action::Force;
using Moment = Action::Moment;
using Length = Quantity<0, 1, 0>;

Force kN(double v) { return Force(v, SIUnits::kN); }
Moment kNm(double v) { return Moment(v, SIUnits::kNm); }

std::shared_ptr<ForceAction> MakeForce(double x, double y, double z, Variability::OptionType v) {
  auto f = std::make_shared<ForceAction>("F", "");
  f->SetF(kN(x), kN(y), kN(z));
  f->SetVariability(Variability(v));
  return f;
}

}  // namespace

TEST(CombinationOfActions, MembershipInOrderWithoutDuplicates) {
  CombinationOfActions c("C", "");
  EXPECT_TRUE(c.Actions().empty());
  auto a = MakeForce(0, 0, 10, Variability::Permanent);
  auto b = std::make_shared<MomentAction>("M", "");
  c.AddAction(a);
  c.AddAction(b);
  c.AddAction(a);        // already held
  c.AddAction(nullptr);  // nothing to add
  ASSERT_EQ(c.Actions().size(), 2u);
  EXPECT_EQ(c.Actions()[0], a);
  EXPECT_EQ(c.Actions()[1], b);

  // A different object with equal values is a different member.
  auto twin = std::make_shared<ForceAction>(*a);
  c.AddAction(twin);
  EXPECT_EQ(c.Actions().size(), 3u);

  EXPECT_TRUE(c.RemoveAction(a));
  EXPECT_FALSE(c.RemoveAction(a));
  EXPECT_FALSE(c.RemoveAction(nullptr));
  ASSERT_EQ(c.Actions().size(), 2u);
  EXPECT_EQ(c.Actions()[0], b);
  EXPECT_EQ(c.Actions()[1], twin);
}

TEST(CombinationOfActions, ForcesSumAndVerticalForcesSplitByVariability) {
  CombinationOfActions c("C", "");
  c.AddAction(MakeForce(10, 0, 100, Variability::Permanent));
  c.AddAction(MakeForce(-4, 3, 50, Variability::Variable));
  c.AddAction(MakeForce(0, 0, 20, Variability::Variable));
  c.AddAction(MakeForce(0, 0, 7, Variability::Accidental));
  c.AddAction(std::make_shared<MomentAction>("M", ""));

  EXPECT_DOUBLE_EQ(c.F_x().SIValue(), 6e3);
  EXPECT_DOUBLE_EQ(c.F_y().SIValue(), 3e3);
  EXPECT_DOUBLE_EQ(c.F_z().SIValue(), 177e3);
  EXPECT_DOUBLE_EQ(c.RepresentativeVerticalForce().SIValue(), 177e3);
  EXPECT_DOUBLE_EQ(c.VerticalForce(Variability(Variability::Permanent)).SIValue(), 100e3);
  EXPECT_DOUBLE_EQ(c.VerticalForce(Variability(Variability::Variable)).SIValue(), 70e3);
  EXPECT_DOUBLE_EQ(c.VerticalForce(Variability(Variability::Accidental)).SIValue(), 7e3);
  EXPECT_EQ(c.VerticalForce(Variability(Variability::Seismic)), Force());
}

TEST(CombinationOfActions, MomentsAreTakenAboutItsOwnPoint) {
  CombinationOfActions c("C", "");
  c.SetX(Length(1.0));
  c.SetDepth(Length(0.5));

  // 100 kN down at x = 3 m, y = -2 m, depth 0.5 m: lever (2, -2, 0) about the combination's point.
  auto f = MakeForce(0, 0, 100, Variability::Permanent);
  f->SetX(Length(3.0));
  f->SetY(Length(-2.0));
  f->SetDepth(Length(0.5));
  c.AddAction(f);
  // Mx = dy Fz - dz Fy = -2 * 100 = -200; My = dz Fx - dx Fz = -2 * 100 = -200; Mz = dx Fy - dy Fx = 0.
  EXPECT_DOUBLE_EQ(c.M_x().SIValue(), -200e3);
  EXPECT_DOUBLE_EQ(c.M_y().SIValue(), -200e3);
  EXPECT_DOUBLE_EQ(c.M_z().SIValue(), 0.0);

  // 10 kN along x applied 2 m deeper than the point, plus a moment of its own.
  auto h = MakeForce(10, 0, 0, Variability::Variable);
  h->SetX(Length(1.0));
  h->SetDepth(Length(2.5));
  c.AddAction(h);
  auto m = std::make_shared<MomentAction>("M", "");
  m->SetM(kNm(5), kNm(-30), kNm(1));
  c.AddAction(m);
  // h adds My = dz Fx = 2 * 10 = 20; m adds (5, -30, 1).
  EXPECT_DOUBLE_EQ(c.M_x().SIValue(), -195e3);
  EXPECT_DOUBLE_EQ(c.M_y().SIValue(), -210e3);
  EXPECT_DOUBLE_EQ(c.M_z().SIValue(), 1e3);
  EXPECT_DOUBLE_EQ(c.M().SIValue(), std::sqrt(195.0 * 195.0 + 210.0 * 210.0 + 1.0) * 1e3);
}

TEST(CombinationOfActions, CopiesShareMembersAndSwapExchangesThem) {
  CombinationOfActions c("C", "n");
  auto a = MakeForce(0, 0, 1, Variability::Permanent);
  c.AddAction(a);
  CombinationOfActions copy(c);
  ASSERT_EQ(copy.Actions().size(), 1u);
  EXPECT_EQ(copy.Actions()[0], a);  // the same object
  copy.RemoveAction(a);
  EXPECT_EQ(c.Actions().size(), 1u);

  std::unique_ptr<CombinationOfActions> clone(dynamic_cast<CombinationOfActions*>(c.Clone()));
  EXPECT_EQ(clone->Actions()[0], a);

  CombinationOfActions d("D", "");
  d.Swap(c);
  EXPECT_EQ(d.Name(), "C");
  EXPECT_EQ(d.Actions().size(), 1u);
  EXPECT_TRUE(c.Actions().empty());

  c.Copy(d);
  EXPECT_EQ(c.Name(), "C");
  EXPECT_EQ(c.Actions()[0], a);
  ForceAction f("F", "");
  EXPECT_THROW(c.Copy(f), std::bad_cast);
}

TEST(CombinationOfActions, DestroyedMembersLeaveEveryCombinationAndCopy) {
  auto c = std::make_shared<CombinationOfActions>("C", "");
  auto a = MakeForce(0, 0, 1, Variability::Permanent);
  auto b = MakeForce(0, 0, 2, Variability::Permanent);
  c->AddAction(a);
  c->AddAction(b);
  CombinationOfActions copy(*c);
  CombinationOfActions assigned("X", "");
  assigned = *c;

  for (Item* holder : {static_cast<Item*>(c.get()), static_cast<Item*>(&copy), static_cast<Item*>(&assigned)})
    holder->DropReferencesTo(*a);
  ASSERT_EQ(c->Actions().size(), 1u);
  EXPECT_EQ(c->Actions()[0], b);
  EXPECT_EQ(copy.Actions().size(), 1u);
  EXPECT_EQ(assigned.Actions().size(), 1u);

  // Another item's removal changes nothing.
  c->DropReferencesTo(ForceAction("other", ""));
  ASSERT_EQ(c->Actions().size(), 1u);
  c->DropReferencesTo(*b);
  EXPECT_TRUE(c->Actions().empty());
}
