// Start-up: hand over from an instance already running, then run the one window until the
// program is told to end.
#include "ClientMain.h"

using namespace suporte;

int main(int argc, char** argv) {
    return RunClient(argc, argv, {});
}
