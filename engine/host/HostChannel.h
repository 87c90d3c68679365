#pragma once
// The one way to the application around the game. Out: a static method of a host class,
// called with typed arguments (text or a whole number, as the host method declares them),
// never waiting for an answer. In: text messages, queued as
// they arrive (from any thread) and handed to the game's receiver between frames, in order.
//
// Implementations: TestHost (tests) here; the desktop simulation and the Android transport
// derive from this class the same way, so nothing above it changes with the platform.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One argument of a host method, in the host's own type: a Java String or int.
using HostArg = std::variant<std::string, int>;
// "text" in quotes, a number as it is: for logs and messages.
std::string DescribeArg(const HostArg& arg);

class HostChannel {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  HostChannel() = default;
  virtual ~HostChannel() = default;
  HostChannel(const HostChannel&) = delete;
  HostChannel& operator=(const HostChannel&) = delete;

  // The channel the game talks through. A silent stand-in that only logs until one is installed.
  static HostChannel& Current();
  // Install before the game sets its receiver; null puts the stand-in back.
  static void Install(std::unique_ptr<HostChannel> channel);

  virtual void CallStatic(std::string_view className, std::string_view method, const std::vector<HostArg>& args) = 0;

  // Where incoming messages go; without a receiver they are dropped at delivery.
  void SetReceiver(Receiver receiver);
  // A message from the host, for the next delivery. Safe from any thread.
  void Post(std::string text);
  // Called by the main loop at the beginning of a frame: every message posted before this
  // call reaches the receiver, in order; messages posted meanwhile wait for the next frame.
  void Deliver();
  std::size_t PendingCount() const;
  // Sees each delivery's messages before the receiver does and may change them: a recording
  // of a run keeps them, a replay puts the recorded ones in their place. Empty: none.
  using DeliveryFilter = std::function<void(std::vector<std::string>& messages)>;
  void SetDeliveryFilter(DeliveryFilter filter) { filter_ = std::move(filter); }

 protected:
  // A simulated host acts here once a frame, just before delivery (replies that are due).
  virtual void BeforeDeliver() {}

 private:
  Receiver receiver_;
  DeliveryFilter filter_;
  mutable std::mutex mutex_;
  std::vector<std::string> pending_;
  std::vector<std::string> delivering_;  // kept between frames so delivery does not allocate
  bool delivering_now_ = false;
};

}  // namespace engine
