#pragma once
// The contract record: bids, the bid history, trump, maker and tricks taken.
namespace fh {

class Core;

class clsTrickcard {
 public:
  explicit clsTrickcard(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
