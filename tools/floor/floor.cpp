// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the game's start and memory are measured against: the least a
// program can do to show the game's window and play its title music. It
// opens the same 800x600 borderless window the same way (its own pixels put
// straight, no OpenGL), opens the sound device as the game does, streams the
// given Ogg track in a loop, shows one frame and writes the moment it showed
// into the file PELNORAT_FIRST_FRAME names (nanoseconds since the epoch, as
// the game writes it). It runs until it is closed or killed.
//   floor MUSIC.ogg
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void MarkFirstFrame() {
  const char* path = std::getenv("PELNORAT_FIRST_FRAME");
  if (!path || !*path) return;
  const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  if (std::FILE* file = std::fopen(path, "w")) {
    std::fprintf(file, "%lld\n", now);
    std::fclose(file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor MUSIC.ogg\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Pelnorat", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE);
  if (!window) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && SDL_strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }

  Mix_Music* music = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) {
    Mix_Init(MIX_INIT_OGG);
    music = Mix_LoadMUS(argv[1]);
    if (music) Mix_PlayMusic(music, -1);
    else std::fprintf(stderr, "floor: %s\n", Mix_GetError());
  } else {
    std::fprintf(stderr, "floor: no sound (%s)\n", SDL_GetError());
  }

  // One frame: the window filled with the grey of a picture, then shown.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 96, 96, 96));
  SDL_UpdateWindowSurface(window);
  MarkFirstFrame();

  for (bool running = true; running;) {
    SDL_Event event;
    while (SDL_WaitEventTimeout(&event, 40))
      if (event.type == SDL_QUIT) running = false;
  }
  if (music) Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
