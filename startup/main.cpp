/*
 * Passes the command line on and returns runVornhelm's result as exit status.
 */
#include "startup/program.h"

int main(int argc, char** argv) {
  return vh::runVornhelm(argc, argv);
}
