// The main menu at the end of startup and what its choices do.
#include <filesystem>
#include <system_error>

#include "app/App.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Tutorial.h"
#include "media/SkinManager.h"
#include "view/TableControls.h"

namespace fh {

void App::ShowMainMenu() {
  TableControls* controls = m_window->Controls();
  if (!controls) {
    ShowTableWindow();
    return;
  }
  // The menu is made of brass buttons, which a start without pictures
  // ("nopics") has not loaded yet.
  if (SkinManager* skins = m_window->Skins()) skins->LoadPics(true);
  frmMainMenu menu(controls->Look(), m_window);
  // The table shows dimmed under the menu from its first paint on.
  m_mainMenu = &menu;
  ShowTableWindow();
  m_host->RefreshView();
  const MainMenuChoice choice = menu.Run(m_window);
  m_mainMenu = nullptr;
  m_host->RefreshView();
  clsEngine& engine = *m_core->engine;
  switch (choice) {
    case MainMenuChoice::kContinue: {
      // Nothing to continue: a newcomer is offered the introductory tutorial.
      const std::string saved = fh::AutoSavePath(*m_core);
      std::error_code ec;
      if (saved.empty() || !std::filesystem::exists(saved, ec)) RequestTutorial(*m_core);
      break;
    }
    case MainMenuChoice::kNewGame:
      engine.m_flgMenuNewGame = true;
      break;
    case MainMenuChoice::kExit:
      Shutdown();
      break;
    case MainMenuChoice::kNone:
      // Closed by the program itself (a shutdown under way).
      break;
  }
}

}  // namespace fh
