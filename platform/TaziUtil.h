#pragma once
// The host's device utility class, beside the message channel: vibration.
#include <string>

class TaziUtil {
 public:
  // The host's own name for its utility class; the default of HostSettings::UtilClassName.
  static constexpr const char* AndroidClassName = "com.tazi.util.Util";

  // Vibrate for this long, if the player has vibration switched on (the setting is honoured
  // here, so no caller can forget it). A length that is not positive is logged and ignored.
  static void Vibrator(int milliseconds);

  // The utility class this run talks to: the setting, taken once on first use.
  static const std::string& utilAndroidClass();
};
