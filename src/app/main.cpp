/*
 * Hands the arguments to vornakit_app_main and returns its result.
 */
#include "app/startup/entry_point.h"

int main(int argc, char** argv) { return vornakit_app_main(argc, argv, nullptr); }
