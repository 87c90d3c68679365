/*
 * Joins the build's version and commit macros into one line.
 */
#include "app/cli/Version.h"

#include "app/BuildVersion.h"

std::string Version::Text() {
  return std::string("hookline ") + HOOKLINE_VERSION + " (commit " + HOOKLINE_COMMIT + ")";
}
