#include "core/region_catalogue.h"

#include <array>

#include "res/texts.h"

namespace pelmora {
namespace {

constexpr std::array<ServerRegion, 4> kRegions{{
    {0, TEXT_REGION_CN, TEXT_REGION_CN_SHORTCUT, TEXT_REGION_CN_DESCRIPTION, "--setregion=CN"},
    {1, TEXT_REGION_KR, TEXT_REGION_KR_SHORTCUT, TEXT_REGION_KR_DESCRIPTION, "--setregion=KR"},
    {2, TEXT_REGION_US, TEXT_REGION_US_SHORTCUT, TEXT_REGION_US_DESCRIPTION, "--setregion=US"},
    {3, TEXT_REGION_EU, TEXT_REGION_EU_SHORTCUT, TEXT_REGION_EU_DESCRIPTION, "--setregion=EU"},
}};

}  // namespace

std::span<const ServerRegion> RegionCatalogue::rows() {
  return kRegions;
}

const ServerRegion* RegionCatalogue::find(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(kRegions.size())) return nullptr;
  return &kRegions[static_cast<std::size_t>(index)];
}

}  // namespace pelmora
