/*
 * Keeps one list of live game statics, joined in the base constructor and left in the base
 * destructor, and a list of reset hooks that ResetAll runs after restoring the values.
 */
#include "engine/core/GameStatic.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Registry {
  std::vector<GameStaticBase*> statics;
  std::vector<std::function<void()>> hooks;
};

// Never destroyed: statics of other translation units unregister during exit in any order.
Registry& TheRegistry() {
  // Created on first use, so a static can register however early in start-up it is constructed.
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

GameStaticBase::GameStaticBase() { TheRegistry().statics.push_back(this); }

GameStaticBase::~GameStaticBase() {
  auto& list = TheRegistry().statics;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void GameStatics::ResetAll() {
  for (GameStaticBase* s : TheRegistry().statics) s->ResetToInitial();
  for (auto& hook : TheRegistry().hooks) hook();
}

void GameStatics::AddResetHook(std::function<void()> hook) { TheRegistry().hooks.push_back(std::move(hook)); }

}  // namespace engine
