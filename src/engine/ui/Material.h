#pragma once
// A named look that an image is drawn with. Materials are shared and compared by identity: the
// hub's grey look is Material::Gray(). An image without a material uses the default look.
#include <string>
#include <utility>

namespace engine {

class Material {
 public:
  explicit Material(std::string name) : name(std::move(name)) {}
  Material(const Material&) = delete;
  Material& operator=(const Material&) = delete;

  const std::string& Name() const { return name; }
  // The shared grey material (dead heroes' skill buttons, locked items); lives for the program.
  static const Material& Gray();

 private:
  std::string name;
};

}  // namespace engine
