#pragma once
// Every seat's cards: as dealt, held and hidden; the kitty; the human's selection.
namespace fh {

class Core;

class clsHand {
 public:
  explicit clsHand(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
