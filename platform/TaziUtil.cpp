/*
 * Asks the host to vibrate the device, once the length and the player's setting have been checked.
 */
#include "platform/TaziUtil.h"

#include "core/Log.h"
#include "data/GameDataManager.h"
#include "engine/host/HostChannel.h"
#include "platform/HostSettings.h"

const std::string& TaziUtil::utilAndroidClass() {
  // A copy made once: a later HostSettings::Use no longer changes the class name used here.
  static const std::string name = HostSettings::Current().UtilClassName;
  return name;
}

void TaziUtil::Vibrator(int milliseconds) {
  if (milliseconds <= 0) {
    Log::e("TaziUtil.Vibrator: " + std::to_string(milliseconds) + " ms is not a vibration time; ignored");
    return;
  }
  if (!GameDataManager::Instance().GetBoolValue(GameDataManager::DataKey::IsVibratorOn)) return;
  engine::HostChannel::Current().CallStatic(utilAndroidClass(), "vibrator", {milliseconds});  // one int
}
