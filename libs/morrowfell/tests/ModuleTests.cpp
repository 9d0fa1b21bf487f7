#include <morrowfell/Address.h>
#include <morrowfell/KeyboardPress.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SoundBlaster.h>

#include <platform/Resource.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <set>
#include <vector>

namespace Morrowfell {
namespace {

TEST(MorrowfellDLL, OneModuleOfTheCoreLibrary) {
  auto& module = MorrowfellDLL::Instance();
  EXPECT_EQ(&module, &MorrowfellDLL::Instance());
  EXPECT_EQ(module.Resources().module, "morrowfell");
  // The handle is the core library's own.
  void* own = ::dlopen("libmorrowfell.so", RTLD_LAZY | RTLD_NOLOAD);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(module.Handle(), own);
  ::dlclose(own);
}

TEST(MorrowfellDLL, TextsByNumberAndNothingForAMissingNumber) {
  const auto& module = MorrowfellDLL::Instance();
  EXPECT_EQ(module.LoadString(1504), "Common");
  EXPECT_EQ(module.LoadString(1506), "http://www.w3.org/2001/XMLSchema-instance");
  EXPECT_EQ(module.LoadString(1679), "n/a");
  EXPECT_EQ(module.LoadString(1698), "Units");
  EXPECT_EQ(module.LoadString(1757), "Cross-Section");
  EXPECT_EQ(module.LoadString(1656), "Saved '<Path/>'");
  EXPECT_EQ(module.LoadString(1599), "");
  EXPECT_EQ(module.LoadString(-1), "");
  for (const int id : {1500, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509, 1510, 1511, 1512, 1513, 1514,
                       1515, 1516, 1519, 1520, 1521, 1522, 1581, 1656, 1657, 1659, 1660, 1668, 1669, 1670, 1671,
                       1672, 1673, 1679, 1683, 1689, 1696, 1697, 1698, 1739, 1757, 1758, 1759, 1788}) {
    EXPECT_TRUE(module.HasString(id)) << id;
    EXPECT_FALSE(module.LoadString(id).empty()) << id;
  }
}

TEST(MorrowfellDLL, PicturesCursorsAndIcon) {
  const auto& module = MorrowfellDLL::Instance();
  for (const int id : {1500, 1501, 1502, 1503, 1504, 1505, 1506}) {
    EXPECT_TRUE(BitmapResource(id, module).Load().has_value()) << id;
    EXPECT_TRUE(BitmapResource(id, module, true).Load().has_value()) << id + 16;
  }
  EXPECT_FALSE(BitmapResource(1507, module).Load().has_value());
  for (const int id : {1500, 1501, 1502}) {
    const auto cursor = CursorResource(id, module).Load();
    ASSERT_TRUE(cursor.has_value()) << id;
    EXPECT_EQ(cursor->hot_x, 3);
    EXPECT_EQ(cursor->hot_y, 2);
    EXPECT_GT(cursor->data.size(), 8u);
  }
  EXPECT_TRUE(IconResource(1500, module).Load().has_value());
}

TEST(SoundBlaster, PlaysThroughTheInstalledPlayer) {
  auto& blaster = SoundBlaster::Instance();
  blaster.Play(1);  // none installed: nothing
  std::vector<int> played;
  blaster.SetPlayer([&](int sound) { played.push_back(sound); });
  blaster.Play(0);
  blaster.Play(2);
  blaster.SetPlayer(nullptr);
  blaster.Play(3);
  EXPECT_EQ(played, (std::vector<int>{0, 2}));
}

TEST(Address, LineEndsAreNormalised) {
  const Address address("Morrowfell Ltd\r\n1 High Street\rTown\n");
  EXPECT_EQ(address.str(), "Morrowfell Ltd\n1 High Street\nTown\n");
  EXPECT_EQ(address.Lines(), (std::vector<std::string>{"Morrowfell Ltd", "1 High Street", "Town"}));
  EXPECT_EQ(Address().str(), "");
  EXPECT_TRUE(Address().Lines().empty());
}

TEST(KeyboardPress, FieldOrderAndBits) {
  const KeyboardPress press{187, '+', KeyboardPress::shift_key | KeyboardPress::ctrl_key, KeyboardPress::key_down};
  EXPECT_EQ(press.key, 187);
  EXPECT_EQ(press.character, '+');
  EXPECT_EQ(press.shift, 5);
  EXPECT_EQ(press.kind, 0);
}

}  // namespace
}  // namespace Morrowfell
