#pragma once

namespace suporte {

// The program's start-up and life, shared by the program and by the start-up benchmark.
struct ClientRunOptions {
    // Ends the program as soon as the window has been painted once (start-up measurement).
    bool exitAfterFirstPaint = false;
};

int RunClient(int argc, char** argv, const ClientRunOptions& options);

} // namespace suporte
