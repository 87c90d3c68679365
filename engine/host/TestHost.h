#pragma once
// A scripted host for tests: records every call the game makes and sends what the test says.
#include <functional>
#include <string>
#include <vector>

#include "engine/host/HostChannel.h"

namespace engine {

class TestHost final : public HostChannel {
 public:
  struct Call {
    std::string className;
    std::string method;
    std::vector<HostArg> args;
    bool operator==(const Call&) const = default;
  };
  // Runs on every call after it is recorded, to answer it (host.Push(...)) as a host would.
  using Responder = std::function<void(const Call& call, TestHost& host)>;

  void CallStatic(std::string_view className, std::string_view method, const std::vector<HostArg>& args) override;

  const std::vector<Call>& Calls() const { return calls_; }
  // The calls so far; the record starts again empty.
  std::vector<Call> TakeCalls();
  // A message from the host, delivered at the next Deliver, after those pushed before it.
  void Push(std::string text) { Post(std::move(text)); }
  void SetResponder(Responder responder) { responder_ = std::move(responder); }

 private:
  std::vector<Call> calls_;
  Responder responder_;
};

}  // namespace engine
