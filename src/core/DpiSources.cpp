/*
 * Asks the queries best first, passing over an empty one and an answer of 0 alike.
 */
#include "core/DpiSources.h"

#include "core/Geometry.h"

int ChooseDpi(const DpiSources& sources) {
  for (const DpiQuery* query : {&sources.window, &sources.monitor, &sources.system, &sources.screen}) {
    if (!*query) continue;
    if (const unsigned dpi = (*query)()) return static_cast<int>(dpi);
  }
  return kDefaultDpi;
}
