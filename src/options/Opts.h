#pragma once
// The options: option strings applied to the objects that own each setting.
namespace fh {

class Core;

class clsOpts {
 public:
  explicit clsOpts(Core& core);

 private:
  Core& m_core;
};

}  // namespace fh
