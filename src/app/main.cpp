/*
 * Plays the game in a window, with the data folder named Raxen.
 */
#include "app/game.h"

int main() { return raxen::PlayInWindow("Raxen"); }
