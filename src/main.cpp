/*
 * Hands the game's settings and the command line to the engine.
 */
#include "engine/app/App.h"
#include "game/gameflow/GameApp.h"

int main(int argc, char** argv) { return engine::App::Run(hollowmere::GameAppSettings(), {argv, argv + argc}); }
