/*
 * Leaves the splash scene for the first loading scene on start.
 */
#include "hub/SplashScreen.h"

#include "engine/core/Engine.h"
#include "hub/HubContent.h"

void SplashScreen::Start() { engine::Engine::Get().LoadScene(hub_content::kFirstLoading); }
