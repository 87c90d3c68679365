/*
 * Supplies the names shared with the host from one process-wide slot. The first call of Current
 * fills it from the JSON resource through LoadResource and FromJson, unless Use has filled it
 * already; both hand the identifier to the engine. FromJson starts from the struct's defaults and
 * overwrites just the keys that hold usable text, so a bad file still yields complete settings.
 */
#include "platform/HostSettings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/system/Application.h"

namespace {

std::optional<HostSettings>& Slot() {
  static std::optional<HostSettings> settings;
  return settings;
}

void ApplyIdentifier(const HostSettings& settings) {
  if (!settings.ApplicationIdentifier.empty()) engine::Application::SetIdentifier(settings.ApplicationIdentifier);
}

// A setting is a non-empty text; anything else is reported and the default stays.
void ReadText(const nlohmann::json& doc, const char* key, std::string& into, std::string_view where) {
  const auto it = doc.find(key);
  if (it == doc.end()) return;
  // The type test comes first because get_ref throws on a value that is not a string.
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    Log::e(std::string(where) + ": \"" + key + "\" must be a non-empty text; keeping \"" + into + "\"");
    return;
  }
  into = it->get<std::string>();
}

HostSettings LoadResource() {
  const auto file = engine::Resources::FindText(HostSettings::ResourcePath);
  if (!file) return HostSettings{};
  const auto text = engine::Resources::LoadText(HostSettings::ResourcePath);
  return text ? HostSettings::FromJson(*text, file->string()) : HostSettings{};
}

}  // namespace

HostSettings HostSettings::FromJson(std::string_view text, std::string_view where) {
  HostSettings settings;
  // The last argument turns exceptions off, so garbled text comes back as a discarded value for
  // the next test to catch.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::e(std::string(where) + ": not a JSON object; the host settings keep their defaults");
    return settings;
  }
  // Has to list the same keys as the ReadText calls below, or a valid key would be reported as
  // unknown. The match is exact: "BridgeClass" is ignored.
  static constexpr const char* kKnown[] = {"bridgeClass", "receiverName", "utilClass", "applicationIdentifier"};
  for (const auto& [key, value] : doc.items()) {
    bool known = false;
    for (const char* k : kKnown) known = known || key == k;
    if (!known) Log::e(std::string(where) + ": unknown setting \"" + key + "\" ignored");
  }
  ReadText(doc, "bridgeClass", settings.BridgeClassName, where);
  ReadText(doc, "receiverName", settings.ReceiverName, where);
  ReadText(doc, "utilClass", settings.UtilClassName, where);
  ReadText(doc, "applicationIdentifier", settings.ApplicationIdentifier, where);
  return settings;
}

const HostSettings& HostSettings::Current() {
  std::optional<HostSettings>& slot = Slot();
  if (!slot) {
    slot = LoadResource();
    ApplyIdentifier(*slot);
  }
  // A reference into the slot, so a later Use changes what its holders see.
  return *slot;
}

void HostSettings::Use(HostSettings settings) {
  Slot() = std::move(settings);
  ApplyIdentifier(*Slot());
}
