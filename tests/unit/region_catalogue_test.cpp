#include "core/region_catalogue.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/expected_texts.h"

namespace pelmora {
namespace {

using testkit::kRegions;

TEST(RegionCatalogue, FourRowsInListOrder) {
  const auto rows = RegionCatalogue::rows();
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].index, kRegions[i].index);
    EXPECT_EQ(rows[i].listText, kRegions[i].listText);
    EXPECT_EQ(rows[i].shortcutName, kRegions[i].shortcutName);
    EXPECT_EQ(rows[i].shortcutDescription, kRegions[i].shortcutDescription);
    EXPECT_STREQ(rows[i].launchSwitch, kRegions[i].launchSwitch);
    // CP936: four two-byte characters, one ASCII space, two two-byte characters.
    EXPECT_EQ(std::strlen(rows[i].shortcutName), 13u);
    EXPECT_EQ(rows[i].shortcutName[8], ' ');
    EXPECT_EQ(std::strlen(rows[i].launchSwitch), 14u);
  }
}

TEST(RegionCatalogue, TheTextsAreCodePage936Bytes) {
  // "国" is B9 FA in CP936 (E5 9B BD in UTF-8): the build must have converted every literal.
  const std::string china = RegionCatalogue::rows()[0].listText;
  EXPECT_EQ(china, "\xB9\xFA\xB7\xFE");
}

TEST(RegionCatalogue, FindByIndex) {
  EXPECT_STREQ(RegionCatalogue::find(1)->launchSwitch, "--setregion=KR");
  EXPECT_STREQ(RegionCatalogue::find(1)->shortcutName, kRegions[1].shortcutName.c_str());
  EXPECT_EQ(RegionCatalogue::find(3), &RegionCatalogue::rows()[3]);
  for (const std::int32_t none : {-1, 4, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(RegionCatalogue::find(none), nullptr) << none;
  }
}

}  // namespace
}  // namespace pelmora
