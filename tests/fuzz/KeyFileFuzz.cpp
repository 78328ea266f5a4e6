// Key files come from plug-ins and skins: any text must read safely.
#include <cstddef>
#include <cstdint>
#include <string>

#include "records/KeyFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first line of the input is the key asked for, the rest the file.
  const size_t end = text.find('\n');
  const std::string key = end == std::string::npos ? text : text.substr(0, end);
  const std::string body = end == std::string::npos ? "" : text.substr(end + 1);
  fh::ReadKeyValueFromText(body, key);
  fh::ReadKeyValueFromText(body, key + "*");
  return 0;
}
