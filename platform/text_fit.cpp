// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_fit.h"

#include <algorithm>

#include "platform/messages.h"
#include "platform/platform.h"

int32_t FittedTextSize(int32_t x, const std::string& utf8, int32_t size, int32_t frameWidth) {
  if (!CatalogueInUse() || !Platform) return size;
  // As wide a margin on the right as the text has on the left.
  const int32_t room = frameWidth - x - std::max(x, 0);
  constexpr int32_t kSmallest = 6;
  while (size > kSmallest && Platform->TextWidth(utf8, size) > room) --size;
  return size;
}
