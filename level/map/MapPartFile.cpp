/*
 * Turns a part's resource path, id or text into either a complete part or a list of problems.
 * LoadId leads to Load, which finds and reads the file, and Load to Parse, which hands the JSON to
 * TiledMapReader. The lookups at the end search the objects of a finished part.
 */
#include "level/map/MapPartFile.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "level/map/TiledMapReader.h"

namespace {

// nlohmann's messages start with an internal tag ("[json.exception.parse_error.101] ").
std::string WithoutTag(const std::string& message) {
  const std::size_t close = message.find("] ");
  return close == std::string::npos ? message : message.substr(close + 2);
}

}  // namespace

MapPartFile::Result MapPartFile::Load(std::string_view resourcePath) {
  Result result;
  const std::string path(resourcePath);
  // Finding and reading are separate steps so that an absent file and an unreadable one get
  // different messages.
  const auto file = engine::Resources::FindFile(path, {".json"});
  const auto text = file ? engine::Resources::LoadText(path + ".json") : std::nullopt;
  if (!text) {
    result.Problems.push_back(
        {path + ".json", 0, file ? "cannot be read" : "no such map part in the resource folders"});
    return result;
  }
  return Parse(*text, file->string());
}

MapPartFile::Result MapPartFile::LoadId(std::string_view id) { return Load(std::string(Folder) + std::string(id)); }

MapPartFile::Result MapPartFile::Parse(std::string_view text, std::string_view fileName) {
  Result result;
  MapPartReport report(std::string(fileName), result.Problems);
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // Not only syntax: a number beyond a double ("1e999") is an out_of_range error.
    report.Map("not JSON: " + WithoutTag(error.what()));
    return result;
  }
  result.Part = TiledMapReader(report).Read(document);
  // One problem is enough to drop the part, so callers never get a half-right one.
  if (!result.Problems.empty()) result.Part.reset();
  return result;
}

// The pointer leads into Objects, so it lasts only until that vector changes or the part goes.
const MapPartObject* MapPartFile::FindObject(int id) const {
  for (const MapPartObject& object : Objects) {
    if (object.Id == id) return &object;
  }
  return nullptr;
}

std::vector<const MapPartObject*> MapPartFile::OfClass(std::string_view className) const {
  std::vector<const MapPartObject*> found;
  for (const MapPartObject& object : Objects) {
    if (object.Class == className) found.push_back(&object);
  }
  return found;
}
