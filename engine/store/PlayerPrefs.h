#pragma once
// The persistent key-value store of ints and strings: one SQLite file.
// Every set is committed before it returns. Process-wide, main thread only.
// A key holds an int or a string; reading it as the other type gives the fallback, and a
// set of the other type replaces it.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PlayerPrefs {
 public:
  using Value = std::variant<int, std::string>;

  // Open (or create) the store file. A file that is not a readable store is moved aside
  // under a dated name, an error is logged and a fresh store starts. When the folder cannot
  // be written, the store runs in memory with a warning. Returns true when saving to disk.
  static bool Open(const std::filesystem::path& file);
  // A store that lives only in memory (tests, tools). Also the state before any Open.
  static void OpenInMemory();
  static void Close();
  // True while sets go to a file; false in memory (by choice or because the file failed).
  static bool IsSavingToDisk();

  static bool HasKey(std::string_view key);
  // The value under key as stored, of either type; null when there is none.
  static const Value* Find(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);

  // Make everything written so far durable on disk (checkpoint and sync).
  static void Flush();
  // Called after every set that reached the file and after every Flush: a host whose files
  // need copying to lasting storage (the browser's) copies them then. Null for none.
  static void SetSavedObserver(void (*observer)());
  // Every key with its value, for `store dump`.
  static std::map<std::string, Value> All();
};

}  // namespace engine
