#pragma once
// Whoever mirrors a transform elsewhere (a physics body, a collider's shape) hears of each
// change of it, or of an ancestor, as it happens, so that it can bring its copy up to date
// later without looking at every transform it mirrors.
namespace engine {

class Transform;

class TransformWatcher {
 public:
  TransformWatcher() = default;
  virtual ~TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) {}  // a copy watches nothing yet
  // The links belong to the transform's list: assignment keeps them, itself included.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  TransformWatcher& operator=(const TransformWatcher&) { return *this; }

  virtual void TransformChanged() = 0;

 private:
  friend class Transform;
  TransformWatcher* nextWatcher_ = nullptr;  // the transform's list of watchers
};

}  // namespace engine
