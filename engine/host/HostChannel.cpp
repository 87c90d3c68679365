#include "engine/host/HostChannel.h"

#include <exception>
#include <utility>

#include "engine/system/Log.h"

namespace engine {
std::string DescribeArg(const HostArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return "\"" + *text + "\"";
  return std::to_string(std::get<int>(arg));
}

namespace {

std::string Describe(std::string_view className, std::string_view method, const std::vector<HostArg>& args) {
  std::string text = std::string(className) + "." + std::string(method) + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i == 0 ? "" : ", ") + DescribeArg(args[i]);
  return text + ")";
}

// Before a host is installed (tools, early start-up) calls go nowhere, visibly.
class AbsentHost final : public HostChannel {
 public:
  void CallStatic(std::string_view className, std::string_view method, const std::vector<HostArg>& args) override {
    log::Info("No host to receive " + Describe(className, method, args));
  }
};

std::unique_ptr<HostChannel>& Installed() {
  static std::unique_ptr<HostChannel> channel = std::make_unique<AbsentHost>();
  return channel;
}

}  // namespace

HostChannel& HostChannel::Current() { return *Installed(); }

void HostChannel::Install(std::unique_ptr<HostChannel> channel) {
  Installed() = channel != nullptr ? std::move(channel) : std::make_unique<AbsentHost>();
}

void HostChannel::SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

void HostChannel::Post(std::string text) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(text));
}

std::size_t HostChannel::PendingCount() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

void HostChannel::Deliver() {
  // A receiver that pumps the channel itself must not pull the batch from under this loop.
  if (delivering_now_) return;
  BeforeDeliver();
  {
    const std::lock_guard lock(mutex_);
    if (pending_.empty() && !filter_) return;
    delivering_.swap(pending_);
  }
  if (filter_) filter_(delivering_);
  if (delivering_.empty()) return;
  delivering_now_ = true;
  // A copy, so a receiver may replace itself while it runs.
  const Receiver receiver = receiver_;
  for (const std::string& text : delivering_) {
    if (!receiver) {
      log::Warn("Host message dropped, nobody receives yet: " + text);
      continue;
    }
    // One bad message must not cost the ones behind it, nor the game.
    try {
      receiver(text);
    } catch (const std::exception& failure) {
      log::Error("Host message \"" + text + "\" failed in the game: " + failure.what());
    }
  }
  delivering_.clear();
  delivering_now_ = false;
}

}  // namespace engine
