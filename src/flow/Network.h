#pragma once
// The session: every session of this program is a solo game.
namespace fh {

class Core;

class clsNetwork {
 public:
  explicit clsNetwork(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
