#pragma once
// The SQLite file behind PlayerPrefs: opening and checking it, loading every row, writing
// one key at a time and checkpointing. Knows nothing of fallbacks or moving files aside.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore {
 public:
  using Values = std::map<std::string, PlayerPrefs::Value, std::less<>>;

  enum class Outcome {
    Ready,       // open for writing, values loaded
    NotAStore,   // the file is damaged or holds something else: set it aside
    Unwritable,  // the file or its folder cannot be written (or is locked by another process)
  };
  struct OpenResult {
    Outcome outcome = Outcome::Ready;
    std::string reason;  // why, for the log, when not Ready
  };

  SqliteStore() = default;
  ~SqliteStore();
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Opens the file (creating it), checks it and fills values with every row.
  OpenResult Open(const std::filesystem::path& file, Values& values);
  // Reads every row of a store that cannot be written, without changing anything on disk.
  static bool LoadReadOnly(const std::filesystem::path& file, Values& values);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Committed when it returns true; an error message otherwise.
  bool Write(std::string_view key, const PlayerPrefs::Value& value, std::string& error);
  // Moves the write-ahead log into the file and syncs it.
  bool Checkpoint(std::string& error);

 private:
  OpenResult Prepare(Values& values);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
