/*
 * Holds the shared grey material, built on first use.
 */
#include "engine/ui/Material.h"

namespace engine {

const Material& Material::Gray() {
  static const Material gray("Gray");
  return gray;
}

}  // namespace engine
