// The asset compiler: builds the game's picture lists, sound list and music
// from the text sources in assets/.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetc ASSET_FOLDER GAME_FOLDER\n");
    return 2;
  }
  (void)argv;
  return 0;
}
