# What `cmake --install` puts where: the program in bin, its sound module in
# lib/fivehundred, its pictures (and the other data made at build time) in
# share/fivehundred, and the desktop entry, the AppStream metainfo, the icons
# and the manual page where a Linux desktop looks for them. The installed
# program finds its data and its module from its own folder, so the install
# can be moved to any prefix.
include(GNUInstallDirs)

set(FH_APP_ID org.fivehundred.FiveHundred)
set(FH_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/fivehundred)
file(RELATIVE_PATH FH_RELATIVE_DATA_DIR /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${FH_DATA_INSTALL_DIR})
target_compile_definitions(fivehundred PRIVATE FH_RELATIVE_DATA_DIR="${FH_RELATIVE_DATA_DIR}"
                                                  FH_APP_ID="${FH_APP_ID}")

install(TARGETS fivehundred RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sound module goes to the program's own library folder, which the
# program finds from its own folder.
set(FH_SOUND_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/fivehundred)
file(RELATIVE_PATH FH_RELATIVE_SOUND_MODULE_DIR /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${FH_SOUND_MODULE_INSTALL_DIR})
set_property(SOURCE src/media/SoundModule.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  FH_RELATIVE_SOUND_MODULE_DIR="${FH_RELATIVE_SOUND_MODULE_DIR}")
install(TARGETS fh_sound LIBRARY DESTINATION ${FH_SOUND_MODULE_INSTALL_DIR})

# The folders of the program's data that the build makes in the build folder:
# the painted pictures, the synthesized sounds and music, the taunt texts.
set(FH_DATA_FOLDERS Cards Decks Faces Images Tables Sounds Music Taunts)
foreach(folder IN LISTS FH_DATA_FOLDERS)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${folder} DESTINATION ${FH_DATA_INSTALL_DIR})
endforeach()

# The tutorial's lessons and prepared hands (the build tree's SaveGame folder
# also holds the player's own saved games, which stay out of the install).
install(FILES ${CMAKE_SOURCE_DIR}/assets/SaveGame/X101Lessons.txt ${CMAKE_SOURCE_DIR}/assets/SaveGame/X101Hand.txt
              ${CMAKE_SOURCE_DIR}/assets/SaveGame/X101Hand2.txt
        DESTINATION ${FH_DATA_INSTALL_DIR}/SaveGame)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Help DESTINATION ${FH_DATA_INSTALL_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${FH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/${FH_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${FH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${FH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/fivehundred.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
