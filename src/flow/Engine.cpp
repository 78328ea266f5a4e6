#include "flow/Engine.h"

namespace fh {

clsEngine::clsEngine(Core& core) : m_core(core) {}

}  // namespace fh
