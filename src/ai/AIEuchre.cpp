#include "ai/AIEuchre.h"

namespace fh {

clsAIEuchre::clsAIEuchre(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
