#include "morvane/Morvane.h"

int main(int argc, char** argv) {
    return morvane::Main(argc, argv);
}
