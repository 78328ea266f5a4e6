/*
 * Holds a reference to Core for a session object that does nothing else.
 */
#include "flow/Network.h"

namespace fh {

clsNetwork::clsNetwork(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
