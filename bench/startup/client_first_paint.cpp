// The client exactly as it starts, ending once its window has been painted: what start-up costs.
#include "app/ClientMain.h"

using namespace suporte;

int main(int argc, char** argv) {
    return RunClient(argc, argv, {.exitAfterFirstPaint = true});
}
