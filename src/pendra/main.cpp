/*
 * Builds the application object and returns its result as exit code.
 */
#include "pendra/CPendraApp.h"

int main(int argc, char** argv) {
    return pendra::CPendraApp(argc, argv).Run();
}
