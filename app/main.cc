#include "app/driver.h"

int main(int argc, char** argv) { return lexorn::runLexorn(argc, argv); }
