# Installation as desktop users expect: the program in bin/, its assets under
# share/eggclimb/, a menu entry and an icon under share/.
include(GNUInstallDirs)

if(TARGET eggclimb)
  install(TARGETS eggclimb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The program looks for ../share/eggclimb/assets next to itself. Test scenes stay out.
set(eggclimb_assets_dir ${CMAKE_INSTALL_DATADIR}/eggclimb/assets)
# PATTERN matches a file's own name, not its full path, so the folder the checkout lies in cannot
# exclude anything by chance.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${eggclimb_assets_dir} PATTERN scenes EXCLUDE
        PATTERN test EXCLUDE) # templates/test: fixtures of the tests
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/scenes/ DESTINATION ${eggclimb_assets_dir}/scenes
        PATTERN test EXCLUDE)
# Sounds are generated into the build tree: the manifest's files only, so a file an earlier
# manifest named (say a WAV now made as Ogg) stays out. A cross build without them takes the folder.
get_property(eggclimb_sound_files GLOBAL PROPERTY EGGCLIMB_SOUND_FILES)
if(eggclimb_sound_files)
  install(FILES ${eggclimb_sound_files} DESTINATION ${eggclimb_assets_dir}/sounds)
else()
  install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/sounds/ DESTINATION ${eggclimb_assets_dir}/sounds OPTIONAL)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/eggclimb.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/eggclimb.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
