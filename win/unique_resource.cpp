#include "win/unique_resource.h"

#include <objbase.h>

namespace pelmora::win {

void ItemListTraits::close(Type list) {
  CoTaskMemFree(list);
}

}  // namespace pelmora::win
