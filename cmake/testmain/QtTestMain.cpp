// The main of every GUI test binary: a private home, then one QApplication on the offscreen platform.
#include "PrivateHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  const auto home = mf_test::MakePrivateHome(argv[0]);
  int result = 0;
  {
    QApplication application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  mf_test::RemovePrivateHome(home);
  return result;
}
