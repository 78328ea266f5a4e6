#include "rules/Scorecard.h"

namespace fh {

clsScorecard::clsScorecard(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
