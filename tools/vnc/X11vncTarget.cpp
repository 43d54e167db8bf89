#include "X11vncTarget.h"

namespace suporte {

std::string X11vncConnectTarget(const ViewerAddress& address) {
    return address.host + ":-" + std::to_string(address.port);
}

} // namespace suporte
