#pragma once
// The computer player: bids, kitty discards and card play.
namespace fh {

class Core;

class clsAIEuchre {
 public:
  explicit clsAIEuchre(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
