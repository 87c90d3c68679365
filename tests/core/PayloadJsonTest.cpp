/*
 * Turns messages with different payloads into JSON and compares the results: plain values keep
 * their type, an object becomes its type name, and a callable inside a table becomes the word
 * "function".
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/EventMessage.h"
#include "core/PayloadJson.h"

namespace {
struct SampleObject {
  virtual ~SampleObject() = default;
};
// Second is 3 and not 1, so the test tells the enumerator's value from its position.
enum class SampleReason { First = 0, Second = 3 };
}  // namespace

TEST(PayloadJsonTest, ValuesTablesObjectsAndEnumerations) {
  // The enumeration is registered before any of its values is converted.
  PayloadJson::RegisterEnum<SampleReason>();
  SampleObject object;
  struct Case {
    EventMessage msg;
    nlohmann::json expected;
  };
  const Case cases[] = {
      {EventMessage(true), true},
      {EventMessage(7), 7},
      {EventMessage(0.5f), 0.5},
      {EventMessage("Hi"), "Hi"},
      {EventMessage(&object), "(anonymous namespace)::SampleObject"},
      {EventMessage(SampleReason::Second), 3},
      {EventMessage(PayloadTable{{"ContinueCount", 2}, {"OnFinish", std::function<void()>([] {})}}),
       nlohmann::json{{"ContinueCount", 2}, {"OnFinish", "function"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(PayloadJson::ToJson(&c.msg), c.expected) << c.expected.dump();
  EXPECT_EQ(PayloadJson::ToJson(nullptr), nullptr);
}
