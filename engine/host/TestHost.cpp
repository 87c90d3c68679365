#include "engine/host/TestHost.h"

#include <utility>

namespace engine {

void TestHost::CallStatic(std::string_view className, std::string_view method, const std::vector<HostArg>& args) {
  calls_.push_back({std::string(className), std::string(method), args});
  if (!responder_) return;
  // Copies: the responder may replace itself, or call again and grow the record.
  const Responder responder = responder_;
  const Call call = calls_.back();
  responder(call, *this);
}

std::vector<TestHost::Call> TestHost::TakeCalls() {
  std::vector<Call> calls;
  calls.swap(calls_);
  return calls;
}

}  // namespace engine
