// The main of every non-GUI test binary.
#include "PrivateHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  const auto home = mf_test::MakePrivateHome(argv[0]);
  ::testing::InitGoogleMock(&argc, argv);
  const int result = RUN_ALL_TESTS();
  mf_test::RemovePrivateHome(home);
  return result;
}
