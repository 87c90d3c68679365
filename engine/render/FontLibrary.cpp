/*
 * Turns a font name and a pixel size into an open SDL_ttf font, and tells whether a font has the
 * glyphs a text needs. Get asks Locate for the file; Locate follows a known family through its own
 * file, the system's copy and fontconfig, and treats another name as a file. Search results and
 * opened fonts, failures included, stay in one process-wide registry, so a repeated request does
 * not go back to the disk. SetFamilyFile and SetSystemLookup drop the search results they make
 * stale. The registry has no lock of its own, so calls must not overlap between threads.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// The maps and the set keyed by a plain string use std::less<>, so a string_view can be looked up
// without building a std::string first.
struct Registry {
  std::map<std::string, std::filesystem::path, std::less<>> families;
  // Where the system keeps a built-in family's file, tried when the game's own copy is missing
  // (a developer's build, whose resources have no Fonts folder).
  std::map<std::string, std::filesystem::path, std::less<>> systemFiles;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;  // by file and size
  // Search results by the name asked for. An empty optional is a result too: it records that the
  // search failed, and no new search is made until the entry is dropped.
  std::map<std::string, std::optional<std::filesystem::path>, std::less<>> located;
  // Keys of problems already logged: family or file names, paths of files that would not open, and
  // "TTF_Init".
  std::set<std::string, std::less<>> reported;
  std::string fallback;
  bool systemLookup = true;
  // Counts successful opens only, and Reset leaves it as it is, unlike the rest of the registry.
  std::size_t openedTotal = 0;
};

// Takes the registry as a parameter because it also runs inside registry()'s initialiser, where
// calling registry() again would re-enter a static still being built.
void SetDefaults(Registry& r) {
  // The installed game ships these files in its resources (cmake/Install.cmake copies them).
  r.families = {
      {std::string(FontLibrary::kSans), "Fonts/DejaVuSans.ttf"},
      {std::string(FontLibrary::kSansBold), "Fonts/DejaVuSans-Bold.ttf"},
      {std::string(FontLibrary::kChinese), "Fonts/wqy-microhei.ttc"},
  };
  r.systemFiles = {
      {std::string(FontLibrary::kSans), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {std::string(FontLibrary::kSansBold), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
      {std::string(FontLibrary::kChinese), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
  };
  r.fallback = std::string(FontLibrary::kChinese);
  r.systemLookup = true;
}

// Never destroyed: text freed by static destructors at exit may still ask for its font.
Registry& registry() {
  static Registry* instance = [] {
    auto* r = new Registry();
    SetDefaults(*r);
    return r;
  }();
  return *instance;
}

// The error_code overload makes an unreadable or malformed path count as "no file" instead of
// throwing.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The insert both tests and marks the key, so the second call with the same key logs nothing, even
// if its message differs.
void ReportOnce(const std::string& key, const std::string& message) {
  if (registry().reported.insert(key).second) log::Error(message);
}

// fontconfig's best file for a family, or nothing. Family names are ours, but a quote in
// one must not reach the shell.
std::optional<std::filesystem::path> AskFontconfig(std::string_view family) {
#if defined(__unix__) || defined(__APPLE__)
  // The name goes between single quotes in a shell command, so a name with a quote, backslash,
  // backtick or dollar sign is turned away before the command is built.
  if (family.find_first_of("'\\\"`$") != std::string_view::npos) return std::nullopt;
  const std::string command = "fc-match -f '%{file}' '" + std::string(family) + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  // Output is gathered in pieces, so a path longer than the buffer still arrives whole. The line
  // end is trimmed afterwards, since it would make the file test fail.
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  pclose(pipe);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  if (!output.empty() && IsFile(output)) return std::filesystem::path(output);
#else
  (void)family;
#endif
  return std::nullopt;
}

// A name is tried as given first, which for a relative one means from the working directory. An
// absolute path ends there; only relative names go on to the resources, with the font suffixes
// offered.
std::optional<std::filesystem::path> LocateFile(std::string_view name) {
  const std::filesystem::path path{std::string(name)};
  if (IsFile(path)) return path;
  if (path.is_absolute()) return std::nullopt;
  return Resources::FindFile(name, {"", ".ttf", ".ttc", ".otf"});
}

// The family's own file (a path or a resource path), the system's copy of a built-in family,
// then fontconfig.
std::optional<std::filesystem::path> LocateFamily(std::string_view family, const std::filesystem::path& file) {
  if (auto own = LocateFile(file.string())) return own;
  const auto& systemFiles = registry().systemFiles;
  if (const auto system = systemFiles.find(family); system != systemFiles.end() && IsFile(system->second)) {
    return system->second;
  }
  // With the lookup off, no process is started and only the fixed paths count.
  if (!registry().systemLookup) return std::nullopt;
  auto found = AskFontconfig(family);
  if (found) {
    log::Warn("font file " + file.string() + " of \"" + std::string(family) + "\" is missing; using " +
              found->string() + " from fontconfig");
  }
  return found;
}

// The Debian package that brings a built-in family's file; empty for other families.
std::string_view PackageOf(std::string_view family) {
  if (family == FontLibrary::kSans || family == FontLibrary::kSansBold) return "fonts-dejavu-core";
  if (family == FontLibrary::kChinese) return "fonts-wqy-microhei";
  return {};
}

// Begins with a space and is empty for families without a known package, so callers can append it
// to a message unconditionally.
std::string InstallHint(std::string_view family) {
  const std::string_view package = PackageOf(family);
  return package.empty() ? std::string() : " (install the package " + std::string(package) + ")";
}

// The files a family was looked for in: its own, and the system's copy of a built-in one.
std::string FilesOf(std::string_view family, const std::filesystem::path& file) {
  const auto& systemFiles = registry().systemFiles;
  const auto system = systemFiles.find(family);
  return file.string() + (system != systemFiles.end() ? " or " + system->second.string() : std::string());
}

// The name is the key, so a font requested at many sizes is logged once. SetFamilyFile and Reset
// clear the key, and a later failure is then logged again.
void MissingReport(std::string_view name) {
  const auto& families = registry().families;
  const auto family = families.find(name);
  if (family != families.end()) {
    ReportOnce(std::string(name), "font file " + FilesOf(name, family->second) + " of \"" + std::string(name) +
                                      "\" not found; its text is not drawn" + InstallHint(name));
  } else {
    ReportOnce(std::string(name), "font file " + std::string(name) + " not found; its text is not drawn");
  }
}

// Calls fn for every code point; false at the first byte that does not belong.
template <class Fn>
bool ForEachCodePoint(std::string_view text, Fn&& fn) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length. Zero marks a stray continuation byte or
    // a lead that UTF-8 does not have.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The shift leaves just the lead's payload bits. For C3 A9 the length is 2, the mask 0x1F and
    // cp 3; the next byte adds 0x29, giving 3 * 64 + 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A value below the smallest for its length is an overlong form: C0 80 decodes to 0, under
    // 0x80, and is refused. Surrogates and values past 0x10FFFF are refused as well.
    const char32_t smallest = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // A callback that returns false ends the walk early, which still counts as success; false from
    // this function is kept for malformed text.
    if (!fn(cp)) return true;
    i += length;
  }
  return true;
}

}  // namespace

// The erasures need the name intact, so it is moved from only in the last statement. Clearing the
// report key lets a missing new file be logged.
void FontLibrary::SetFamilyFile(std::string family, std::filesystem::path file) {
  Registry& r = registry();
  r.located.erase(family);
  r.reported.erase(family);
  r.systemFiles.erase(family);  // the file asked for, not a stand-in
  r.families[std::move(family)] = std::move(file);
}

void FontLibrary::SetSystemLookup(bool on) {
  registry().systemLookup = on;
  // Both hits and misses may depend on the switch, so all results are dropped. Fonts already open
  // stay open.
  registry().located.clear();
}

std::optional<std::filesystem::path> FontLibrary::Locate(std::string_view familyOrFile) {
  Registry& r = registry();
  const auto known = r.located.find(familyOrFile);
  if (known != r.located.end()) return known->second;
  const auto family = r.families.find(familyOrFile);
  auto found = family != r.families.end() ? LocateFamily(familyOrFile, family->second) : LocateFile(familyOrFile);
  // A miss is stored as well, which keeps fc-match from being started on every request for a
  // missing family.
  r.located.emplace(std::string(familyOrFile), found);
  return found;
}

TTF_Font* FontLibrary::Get(std::string_view familyOrFile, int pixelSize) {
  if (pixelSize <= 0) return nullptr;
  // SDL_ttf is started on first need. If that fails, each later call tries again, but the error is
  // logged once.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    ReportOnce("TTF_Init", std::string("the font renderer does not start: ") + TTF_GetError());
    return nullptr;
  }
  const auto file = Locate(familyOrFile);
  if (!file) {
    MissingReport(familyOrFile);
    return nullptr;
  }
  Registry& r = registry();
  // The key is the located file, not the name asked for, so two families leading to the same file
  // share one font per size.
  const auto key = std::make_pair(file->string(), pixelSize);
  const auto open = r.fonts.find(key);
  if (open != r.fonts.end()) return open->second;
  TTF_Font* font = TTF_OpenFont(key.first.c_str(), pixelSize);
  if (!font) {
    // Keyed by path without the size, so a broken file requested at several sizes is logged once.
    ReportOnce(key.first, "font file " + key.first + " cannot be opened: " + TTF_GetError());
  } else {
    ++r.openedTotal;
  }
  // A failure is kept too, so a broken file is not read again every frame.
  r.fonts.emplace(key, font);
  return font;
}

void FontLibrary::SetFallbackFamily(std::string family) { registry().fallback = std::move(family); }

const std::string& FontLibrary::FallbackFamily() { return registry().fallback; }

bool FontLibrary::Provides(TTF_Font* font, std::string_view utf8) {
  if (!font) return false;
  bool all = true;
  ForEachCodePoint(utf8, [&](char32_t cp) {
    // Control characters are skipped because they are not drawn as glyphs; a text made only of
    // them is provided by any non-null font.
    if (cp < 0x20 || cp == 0x7F) return true;
    all = TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
    return all;
  });
  return all;
}

bool FontLibrary::ProvidesAll(std::string_view familyOrFile, std::string_view utf8, std::u32string* missing) {
  // The size does not change which glyphs a face has; any opened size answers.
  TTF_Font* font = Get(familyOrFile, 16);
  bool all = true;
  ForEachCodePoint(utf8, [&](char32_t cp) {
    if (cp < 0x20 || cp == 0x7F) return true;
    // With no font, each printable character falls through to the missing branch.
    if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0) return true;
    all = false;
    // Without a list the first gap settles the answer. With one the walk goes on, and the search
    // before adding keeps entries unique: "abca" with no font adds a, b and c to an empty list.
    if (!missing) return false;
    if (missing->find(cp) == std::u32string::npos) missing->push_back(cp);
    return true;
  });
  return all;
}

std::string FontLibrary::CheckInstalled() {
  std::string problems;
  for (std::string_view family : {kSans, kSansBold, kChinese}) {
    // Any place Locate accepts will do, so a family supplied by fontconfig is not listed as
    // missing.
    if (Locate(family)) continue;
    const auto& families = registry().families;
    const auto known = families.find(family);
    const std::string file = known != families.end() ? FilesOf(family, known->second) : std::string(family);
    problems += "font file " + file + " of \"" + std::string(family) + "\" is missing" + InstallHint(family) + "\n";
  }
  return problems;
}

bool FontLibrary::IsValidUtf8(std::string_view text) {
  return ForEachCodePoint(text, [](char32_t) { return true; });
}

std::size_t FontLibrary::OpenCount() {
  std::size_t count = 0;
  // Null entries are remembered failures, not open fonts.
  for (const auto& [key, font] : registry().fonts) count += font != nullptr ? 1 : 0;
  return count;
}

std::size_t FontLibrary::OpenedTotal() { return registry().openedTotal; }

// Font pointers handed out earlier are dangling after this, so holders must drop theirs and call
// Get again. Restoring the defaults also turns the fontconfig lookup back on.
void FontLibrary::Reset() {
  Registry& r = registry();
  for (auto& [key, font] : r.fonts) {
    if (font) TTF_CloseFont(font);
  }
  r.fonts.clear();
  r.located.clear();
  r.reported.clear();
  SetDefaults(r);
}

}  // namespace engine
