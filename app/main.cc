/*
 * Hands the command line to runLexorn through the platform's entry wrapper.
 */
#include "app/text_checker.h"
#include "platform/program_entry.h"

int main(int argc, char** argv) { return lexorn::runProgram(argc, argv, lexorn::runLexorn); }
