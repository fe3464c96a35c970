#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>

namespace {

class DriverSession : public ::testing::Environment {
 public:
  void SetUp() override {
    // The shell's link object reads shortcuts back.
    OleInitialize(nullptr);
  }
  void TearDown() override { OleUninitialize(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new DriverSession);  // GoogleTest owns it
  return RUN_ALL_TESTS();
}
