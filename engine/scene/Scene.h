#pragma once
// A set of root objects with a name: the loaded scene, or the objects kept across loads.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  std::size_t rootCount() const { return roots_.size(); }
  // Root objects in creation order, templates included, destroyed ones until the frame ends.
  std::vector<GameObject*> GetRootGameObjects() const;
  // One of them, without the copy (index below rootCount()).
  GameObject& GetRoot(std::size_t index) const { return *roots_[index]; }

 private:
  friend class SceneRuntime;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
