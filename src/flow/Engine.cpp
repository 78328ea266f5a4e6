/*
 * Builds the engine around its Core and makes the Champion only on first request, reusing it
 * afterwards.
 */
#include "flow/Engine.h"

#include "flow/Champion.h"

namespace fh {

clsEngine::clsEngine(Core& core) : m_core(core) {}

clsEngine::~clsEngine() = default;

Champion& clsEngine::TheChampion() {
  if (!m_champion) m_champion = std::make_unique<Champion>(m_core);
  return *m_champion;
}

}  // namespace fh
