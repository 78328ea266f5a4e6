#include "cards/Hand.h"

namespace fh {

clsHand::clsHand(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
