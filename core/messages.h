#pragma once
// Texts that both commands show.

#include "res/texts.h"

namespace pelmora::messages {

inline constexpr char errorTitle[] = TEXT_ERROR_TITLE;
inline constexpr char noticeTitle[] = TEXT_NOTICE_TITLE;
inline constexpr char invalidLocation[] = TEXT_INVALID_LOCATION;
inline constexpr char invalidSelection[] = TEXT_INVALID_SELECTION;

}  // namespace pelmora::messages
