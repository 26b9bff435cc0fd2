/*
 * Hands the command line to qdx_main and returns its result as the process exit code.
 */
#include "main/app/program_start.h"

int main(int argc, char** argv) { return qdx::app::qdx_main(argc, argv); }
