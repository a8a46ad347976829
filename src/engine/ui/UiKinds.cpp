#include "engine/ui/UiKinds.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

std::uint32_t Bit(UiKind kind) { return static_cast<std::uint32_t>(kind); }

std::uint32_t Classify(const Component& c) {
  std::uint32_t kinds = 0;
  if (dynamic_cast<const UiElement*>(&c)) kinds |= Bit(UiKind::Element);
  if (dynamic_cast<const Canvas*>(&c)) kinds |= Bit(UiKind::Canvas);
  if (dynamic_cast<const Graphic*>(&c)) kinds |= Bit(UiKind::Graphic);
  if (dynamic_cast<const ScrollView*>(&c)) kinds |= Bit(UiKind::ScrollView);
  if (dynamic_cast<const Selectable*>(&c)) kinds |= Bit(UiKind::Selectable);
  if (dynamic_cast<const BlockingPanel*>(&c)) kinds |= Bit(UiKind::BlockingPanel);
  if (dynamic_cast<const InputField*>(&c)) kinds |= Bit(UiKind::InputField);
  if (dynamic_cast<const Button*>(&c)) kinds |= Bit(UiKind::Button);
  return kinds;
}

}  // namespace

std::uint32_t UiKinds::Of(const Component& component) {
  // A game has a few dozen component types: a short list searched by type_info address beats a
  // hash of the type's name. The same type seen under a second type_info (a shared library) just
  // takes a second row.
  static std::vector<std::pair<const std::type_info*, std::uint32_t>> table;
  const std::type_info* type = &typeid(component);
  for (const auto& [known, kinds] : table) {
    if (known == type) return kinds;
  }
  std::uint32_t kinds = Classify(component);
  table.emplace_back(type, kinds);
  return kinds;
}

}  // namespace engine
