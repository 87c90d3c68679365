/*
 * Picks the path for a new run's recording and makes room for it among the earlier ones; the file
 * itself is not created here.
 */
#include "app/cli/RecentRuns.h"

#include <algorithm>
#include <vector>

#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace fs = std::filesystem;

fs::path RecentRuns::Next(const fs::path& dataFolder, std::string& problem) {
  const fs::path folder = dataFolder / kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    problem = folder.string() + ": cannot make the folder: " + ec.message();
    return {};
  }
  // "2027-01-03 14:05:09.123" -> "2027-01-03_14-05-09": names sort as the runs began.
  std::string stamp = engine::Clock::LocalStampText().substr(0, 19);
  std::replace(stamp.begin(), stamp.end(), ' ', '_');
  std::replace(stamp.begin(), stamp.end(), ':', '-');
  std::vector<fs::path> kept;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && name.rfind("run-", 0) == 0 && it->path().extension() == kExtension)
      kept.push_back(it->path());
  }
  std::sort(kept.begin(), kept.end());
  // Removes from the oldest until four are left beside the new one: with 7 files kept, i = 0, 1
  // and 2 pass (2 + 5 <= 7) and 3 does not. A failed removal is only logged, so it does not stop
  // the new run.
  for (std::size_t i = 0; i + kKept <= kept.size(); ++i) {
    if (!fs::remove(kept[i], ec))
      engine::log::Warn(kept[i].string() + ": an old run cannot be removed: " + ec.message());
  }
  return folder / ("run-" + stamp + kExtension);
}
