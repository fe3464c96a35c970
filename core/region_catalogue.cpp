#include "core/region_catalogue.h"

#include <cstddef>
#include <iterator>

#include "res/texts.h"

namespace pelmora {
namespace {

// A new region is one more row here, and its texts in the texts table.
constexpr ServerRegion kRegions[] = {
    {0, TEXT_REGION_CN, TEXT_REGION_CN_SHORTCUT, TEXT_REGION_CN_DESCRIPTION, "--setregion=CN"},
    {1, TEXT_REGION_KR, TEXT_REGION_KR_SHORTCUT, TEXT_REGION_KR_DESCRIPTION, "--setregion=KR"},
    {2, TEXT_REGION_US, TEXT_REGION_US_SHORTCUT, TEXT_REGION_US_DESCRIPTION, "--setregion=US"},
    {3, TEXT_REGION_EU, TEXT_REGION_EU_SHORTCUT, TEXT_REGION_EU_DESCRIPTION, "--setregion=EU"},
};

constexpr bool eachIndexIsItsPosition() {
  for (std::size_t i = 0; i < std::size(kRegions); ++i) {
    if (kRegions[i].index != static_cast<std::int32_t>(i)) return false;
  }
  return true;
}
static_assert(eachIndexIsItsPosition(), "a region's index is its row's position, and its item's in the list");

}  // namespace

std::span<const ServerRegion> RegionCatalogue::rows() {
  return kRegions;
}

const ServerRegion* RegionCatalogue::find(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kRegions))) return nullptr;
  return &kRegions[static_cast<std::size_t>(index)];
}

}  // namespace pelmora
