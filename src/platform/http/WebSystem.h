#pragma once
// The engine's HTTP client, polled in the web phase of every frame (step 7, before sequences), so
// answers reach callbacks and waiting sequences on the main thread in the frame they arrive.
// Belongs to the engine: Engine::Reset drops it, which cancels every request in flight.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "platform/http/HttpClient.h"

namespace platform {

class WebSystem : public engine::EngineSystem {
 public:
  WebSystem();
  unsigned Phases() const override { return engine::PhaseBit(engine::FramePhase::Web); }
  void Step(engine::FramePhase phase) override;

  HttpClient& Client() { return *client; }
  // For awaiters that may outlive the engine's systems (they cancel through it when alive).
  std::weak_ptr<HttpClient> ClientLink() const { return client; }

 private:
  std::shared_ptr<HttpClient> client;
};

}  // namespace platform
