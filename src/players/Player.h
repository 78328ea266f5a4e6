#pragma once
// The seat register: who sits where, the dealer, who plays this hand.
namespace fh {

class Core;

class clsPlayer {
 public:
  explicit clsPlayer(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
