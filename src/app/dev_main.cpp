#include "app/game.h"
#include "devtools/dev_tools.h"

// Another name gives it another data folder, so that no tool touches the player's own progress.
int main() { return raxen::PlayInWindow("RaxenDev", raxen::InstallDevTools); }
