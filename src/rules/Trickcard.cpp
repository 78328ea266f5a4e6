#include "rules/Trickcard.h"

namespace fh {

clsTrickcard::clsTrickcard(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
