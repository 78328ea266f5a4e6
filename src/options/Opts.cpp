#include "options/Opts.h"

namespace fh {

clsOpts::clsOpts(Core& core) : m_core(core) { (void)m_core; }

}  // namespace fh
