#pragma once
// How the object that owns a setting takes and gives its option keys.
#include <functional>
#include <string>

namespace fh {

struct OptionHandler {
  // Called with a value that is not empty; null for a key that can only be read.
  std::function<void(const std::string& value)> write;
  // The current value as text.
  std::function<std::string()> read;
};

}  // namespace fh
