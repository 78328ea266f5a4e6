#include "rules/Playfield.h"

namespace fh {

clsPlayfield::clsPlayfield(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
