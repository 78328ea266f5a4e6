#include "ai/AIShared.h"

namespace fh {

clsAIShared::clsAIShared(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
