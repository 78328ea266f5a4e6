#pragma once
// Helpers of the plug-in manager's tests: a loopback port where nothing
// listens (the add-on server of a test without network), skin files and
// packages.
#include <QHostAddress>
#include <QTcpServer>
#include <filesystem>
#include <sstream>
#include <string>

#include "media/SkinPackage.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "net/ServerAddresses.h"

namespace fh::test {

// A port on 127.0.0.1 that was free a moment ago: a connection to it is refused.
inline int ClosedLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const int port = probe.serverPort();
  probe.close();
  return port;
}

// Points the add-on server at `host:port`.
inline void UseAddinServer(SettingsStore& settings, int port) {
  settings.SaveSetting(kServerSection, kAddinServerKey, "127.0.0.1:" + std::to_string(port));
}

// A skin file that keeps every picture and sound of the program.
inline std::string PlainSkinFile(const std::string& name) {
  std::ostringstream thm;
  thm << "; " << name << "\r\n" << name << " skin version 1 built using Five Hundred 1.0\r\n";
  constexpr int kLinesAfterVersion = 8 + 16 + 18;  // names, pictures and files, sounds
  for (int i = 0; i < kLinesAfterVersion; ++i) thm << "<default>\r\n";
  return thm.str();
}

// A skin package holding its skin file and one picture.
inline bool MakeSkinPackage(const std::filesystem::path& zip, const std::string& name,
                            const std::filesystem::path& scratch) {
  const std::filesystem::path folder = scratch / name;
  std::filesystem::create_directories(folder / "Skins");
  std::filesystem::create_directories(folder / "Images");
  WriteTextFile(folder / "Skins" / (name + ".thm"), PlainSkinFile(name));
  WriteTextFile(folder / "Images" / "Note.txt", "ocean");
  return PackFolder(folder, zip).ok;
}

}  // namespace fh::test
